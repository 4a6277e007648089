// GAME OVER and a blinking INSERT COIN under still stars.
vec3 scene_insertcoin(vec2 fc, float x) {
    vec3 col = vec3(starCell(fc) > 0.0 ? 0.9 : 0.0);
    VIG_TITLE(col, "GAME OVER", fc, 0.55, 100.0, vec3(1.0, 0.20, 0.20))
    if (fract(1.6 * x) < 0.55) {
        VIG_TITLE(col, "INSERT COIN", fc, 0.30, 55.0, vec3(1.0, 1.0, 0.30))
    }
    return col * vigEnvelope(x, 6.5, 8.0);
}
