// A figure in a fedora runs left from a rolling boulder in a cave.
vec3 scene_indiana(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.15, 0.10, 0.05);
    if (max(abs(uv.x) - 0.5, abs(uv.y) - 0.35) > 0.0) col = vec3(0.05, 0.03, 0.02);
    if (uv.y < -0.25) col = vec3(0.25, 0.18, 0.10);
    for (int i = 0; i < 5; i++) {
        vec2 p = uv - vec2(-0.4 + 0.2 * float(i), -0.20);
        if (length(vec2(p.x, 2.0 * p.y)) < 0.04) col = vec3(0.30, 0.22, 0.15);
    }
    float run = mod(0.2 * lt, 1.6);
    vec2 p = uv - vec2(0.7 - run, -0.05);
    float r = length(p);
    if (r < 0.28) col = vec3(0.28, 0.20, 0.12);
    if (r < 0.27) {
        col = vec3(0.38, 0.28, 0.18);
        float a = (r > 0.0 ? atan(p.y, p.x) : 0.0) + 3.0 * lt;   // no angle at the very centre
        if (sin(6.0 * a) > 0.6) col *= 0.7;
        if (cos(4.0 * a + 15.0 * r) > 0.7) col *= 0.85;
    }
    p = uv - vec2(0.35 - run, -0.15);
    if (inBox(p, vec2(0.025, 0.08))) col = vec3(0.35, 0.25, 0.15);
    if (inRect(p, vec4(-0.05, 0.05, 0.07, 0.09)) || inRect(p, vec4(-0.025, 0.025, 0.09, 0.12)))
        col = vec3(0.20, 0.12, 0.05);
    float s = 0.02 * sin(20.0 * lt);
    if ((abs(p.x - s) < 0.010 || abs(p.x + s) < 0.010) && -0.13 < p.y && p.y < -0.08) col = vec3(0.40, 0.30, 0.20);
    if (0.02 < p.x && p.x < 0.06 && abs(p.y - 0.02 * sin(30.0 * p.x)) < 0.005) col = vec3(0.40, 0.25, 0.15);
    VIG_TITLE(col, "INDIANA", fc, 0.85, 44.0, vec3(1.0, 0.80, 0.20))
    return col;
}
