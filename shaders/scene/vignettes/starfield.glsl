vec3 scene_starfield(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    for (int i = ZERO; i < 80; i++) {
        float s = fract(0.031 * float(i) + 0.4 * x), z = 1.0 - s, b = 0.7 * s;
        vec2 P = (sineScatter(float(i)) * 2.0 - 1.0) / z;
        if (length(uv - P) < 0.003 / z) col += b;
        // the streak runs both ways from the star, cut at the centre line
        if (abs(uv.x - P.x) < 0.02 / z && abs(uv.y - P.y) < 0.001 && P.x * uv.x > 0.0) col += 0.3 * b;
    }
    VIG_TITLE(col, "WARP", fc, 0.85, 60.0, vec3(0.30, 0.85, 1.0))
    return col;
}
