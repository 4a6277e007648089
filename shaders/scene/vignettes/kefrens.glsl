vec3 scene_kefrens(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    for (int i = 0; i < 8; i++) {
        float p = 1.5 * x + 0.5 * float(i), d = abs(uv.y - 0.4 * sin(p) - 0.3 * sin(1.3 * p));
        if (d < 0.06) col = mix(col, rainbow(0.7 * float(i)), (1.0 - d / 0.06) * (1.0 - d / 0.06));
    }
    VIG_TITLE(col, "KEFRENS", fc, 0.85, 40.0, vec3(1.0))
    return col;
}
