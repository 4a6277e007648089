vec3 scene_ghostbusters(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.10);
    float r = length(uv);
    if (r < 0.30) col = vec3(0.10);
    if (r < 0.28) col = vec3(0.98);
    if (r < 0.24 && (vigBox(vec2(abs(uv.x), uv.y), vec2(0.030, 0.08), vec2(0.010, 0.015)) || vigBox(uv, vec2(0.0, 0.02), vec2(0.020, 0.015))))
        col = vec3(0.05);
    if (abs(0.7 * uv.x + 0.7 * uv.y) < 0.025 && r < 0.28) col = vec3(0.85, 0.10, 0.10);
    VIG_TITLE(col, "GHOSTBUSTERS", fc, 0.10, 34.0, vec3(0.98))
    return col;
}
