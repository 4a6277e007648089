// A storm sky with lightning, palms, a T-rex with a glowing eye, rain.
vec3 scene_jurassic(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.15, 0.20, 0.20);
    if (fract(sin(floor(2.0 * lt)) * 43.0) > 0.85 && fract(2.0 * lt) < 0.15) col += 0.7;
    // Palm i stands at x = 0.2 i - 0.5 and reaches less than 0.158 to either
    // side: only the (at most two) palms whose reach holds the pixel's x are
    // drawn.
    for (int i = max(ZERO, int(5.0 * uv.x + 2.7)); i < 6 && i < int(5.0 * uv.x + 4.3); i++) {
        float t = -0.5 + 0.2 * float(i), h = 0.35 - 3.0 * abs(uv.x - t);   // crown height at the pixel's x
        if (abs(uv.x - t) < 0.02 && -0.4 < uv.y && uv.y < h) col = vec3(0.05, 0.10, 0.05);
        for (int k = 0; k < 5; k++) {   // unrolled: the leaf directions fold
            float a = 1.2 * float(k);
            vec2 d = vec2(uv.x - t - 0.08 * cos(a), uv.y - h - 0.05 * sin(a));
            if (dot(d, d) < 0.006) col = vec3(0.05, 0.15, 0.05);
        }
    }
    if (uv.y < -0.30) col = vec3(0.15, 0.10, 0.05);
    vec2 p = uv - vec2(-0.10 + 0.03 * sin(lt), -0.05);
    const vec3 DARK = vec3(0.10, 0.15, 0.10);
    if (inRect(p, vec4(-0.15, 0.10, -0.20, 0.10)) || inRect(p, vec4(0.05, 0.25, 0.05, 0.20))) col = DARK;
    if (inBox(p - vec2(0.18, 0.12), vec2(0.010))) col = vec3(1.0, 0.30, 0.05);
    if (inRect(p, vec4(0.08, 0.24, 0.03, 0.06)) && mod(40.0 * p.x, 1.5) < 0.6) col = vec3(0.95, 0.95, 0.85);
    if (-0.35 < p.x && p.x < -0.10 && abs(p.y + 0.15 + 0.3 * p.x) < 0.03) col = DARK;
    if ((abs(p.x + 0.05) < 0.03 || abs(p.x - 0.05) < 0.03) && -0.35 < p.y && p.y < -0.20) col = DARK;
    col = rainStreaks(col, uv, lt, 0, 15, 1.2, 0.015, vec3(0.6), 0.6);
    col = rainStreaks(col, uv, lt, 15, 15, 1.2, 0.015, vec3(0.6), 0.6);
    VIG_TITLE(col, "JP", fc, 0.90, 42.0, vec3(1.0, 0.10, 0.05))
    return col;
}
