// The handheld's boot: the logo slides down to the middle of the green
// screen inside its bezel, then the whole screen flashes.
vec3 scene_gameboy(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.60, 0.75, 0.35);
    float n = 0.35 - 0.35 * min(1.2 * x, 1.0);
    TEXT_CENTRED(col, "NINTENDO", fc, (0.5 + n) * R.y, 45.0, vec3(0.15, 0.30, 0.10))
    if (abs(p.x) > 0.45 || abs(p.y) > 0.42) col = vec3(0.35, 0.40, 0.20);
    if (x > 1.5 && x < 1.8) col += 0.30;
    return col;
}
