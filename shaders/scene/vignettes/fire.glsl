vec3 scene_fire(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float v = 0.0;
    for (int i = ZERO; i < 5; i++) {   // layer n: cells 1/(30 n) wide sliding down
        float n = float(i + 1);
        v += 0.5 / n * fract(sin(dot(floor(vec2(30.0 * n * uv.x, 30.0 * n * uv.y + 6.0 * n * x)), vec2(41.0, 289.0))) * 43.0);
    }
    float h = clamp(1.5 - 2.5 * uv.y, 0.0, 2.0) * v;
    vec3 col = vec3(0.05);
    if (h > 0.3) col = vec3(0.75, 0.05, 0.02);
    if (h > 0.5) col = vec3(1.0, 0.35, 0.05);
    if (h > 0.8) col = vec3(1.0, 0.85, 0.20);
    if (h > 1.2) col = vec3(1.0, 1.0, 0.85);
    VIG_TITLE(col, "FIRE", fc, 0.55, 100.0, vec3(0.05))
    return col;
}
