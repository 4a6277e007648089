vec3 scene_predator(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 green = vec3(0.30, 0.85, 0.15), yellow = vec3(1.0, 0.85, 0.10);
    float n = fract(sin(dot(floor(fc / 4.0), vec2(41.0, 289.0))) * 43.0);
    vec3 col = vec3(0.05, 0.20, 0.10) + vec3(0.05, 0.15, 0.10) * n;
    // Two heat shapes graded by their heat k, hottest at the core.
    for (int i = 0; i < 2; i++) {
        float f = float(i);
        vec2 p = u - vec2(-0.25 + 0.30 * f + 0.05 * sin(x * (1.0 + f)), -0.10);
        float e = length(vec2(1.2 * p.x, 0.7 * p.y));
        if (e < 0.10) {
            float k = 1.0 - e / 0.10;
            col = mix(vec3(0.05, 0.55, 0.10), green, k);
            if (k > 0.4) col = mix(green, yellow, 2.0 * (k - 0.4));
            if (k > 0.7) col = mix(yellow, vec3(1.0, 0.15, 0.10), 3.0 * (k - 0.7));
            if (k > 0.9) col = vec3(1.0, 0.95, 0.80);
        }
    }
    // Three dots circling the first shape, and the fixed crosshair.
    for (int i = 0; i < 3; i++) {
        float a = 2.09 * float(i) + x;
        if (length(u - vec2(-0.25 + 0.05 * sin(x) + 0.02 * cos(a), -0.10 + 0.02 * sin(a))) < 0.005) col = vec3(1.0, 0.10, 0.05);
    }
    if (vigBox(u, vec2(-0.25, -0.10), vec2(0.003, 0.05)) || vigBox(u, vec2(-0.25, -0.10), vec2(0.05, 0.003))) col = vec3(1.0, 0.15, 0.10);
    VIG_TITLE(col, "PREDATOR", fc, 0.90, 38.0, vec3(1.0, 0.30, 0.10))
    return col;
}
