// A blue ball rolls along a green hill past gold rings and a loop.
vec3 scene_sonic(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.20, 0.55, 0.95);
    if (uv.y < -0.10 + 0.06 * sin(5.0 * uv.x)) col = vec3(0.20, 0.65, 0.25);
    if (uv.y < -0.30)
        col = mod(40.0 * uv.x - 30.0 * lt, 4.0) < 1.0 ? vec3(0.70, 0.60, 0.25) : vec3(0.85, 0.75, 0.35);
    if (-0.32 < uv.y && uv.y < -0.30) col = vec3(0.10, 0.55, 0.15);
    float r = length(uv - vec2(0.38, 0.0));
    if (0.17 < r && r < 0.20) col = vec3(0.10, 0.50, 0.15);
    for (int i = ZERO; i < 4 && abs(uv.y - 0.05) < 0.11; i++) {   // the rings' band
        float fi = float(i);
        r = length(uv - vec2(mod(0.5 * fi + 0.5 - 0.3 * lt, 2.0) - 1.0, 0.05 + 0.05 * sin(3.0 * lt + fi)));
        if (0.028 < r && r < 0.045) col = vec3(1.0, 0.85, 0.15);
    }
    vec2 p = uv - vec2(-0.4 + mod(0.45 * lt, 1.4), -0.20);
    r = length(p);
    if (r < 0.07) col = vec3(0.15, 0.35, 0.85);
    if (r < 0.06) {
        col = vec3(0.25, 0.55, 0.95);
        if (length(p - 0.025 * vec2(cos(25.0 * lt), sin(25.0 * lt))) < 0.015) col = vec3(1.0);
    }
    VIG_TITLE(col, "SONIC", fc, 0.82, 60.0, vec3(0.15, 0.35, 0.85))
    return col;
}
