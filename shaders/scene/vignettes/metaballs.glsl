vec3 scene_metaballs(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float f = 0.0;
    for (int i = ZERO; i < 5; i++) {
        float k = float(i);
        vec2 d = uv - vec2(0.35 * sin(x * (0.8 + 0.3 * k) + 1.5 * k), 0.25 * sin(x * (1.1 + 0.2 * k) + 2.5 * k));
        f += 0.020 / (dot(d, d) + 0.001);
    }
    float v = clamp(0.08 * f, 0.0, 1.0);
    vec3 col = mix(vec3(0.02, 0.10, 0.30), vec3(1.0, 0.15, 0.75), v);
    if (v > 0.5) col = mix(col, vec3(1.0, 0.95, 0.65), 2.0 * (v - 0.5));
    if (abs(f - 1.0) < 0.05) col = vec3(1.0);
    VIG_TITLE(col, "METABALLS", fc, 0.10, 40.0, vec3(1.0))
    return col;
}
