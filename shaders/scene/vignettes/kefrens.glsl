vec3 scene_kefrens(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    // Bar i's two phases are bar 0's turned by 0.5 i and 0.65 i: by the
    // angle sums, four sines for all eight bars.
    vec2 p = 1.5 * x * vec2(1.0, 1.3), s = sin(p), c = cos(p);
    for (int i = 0; i < 8; i++) {
        vec2 a = vec2(0.5, 0.65) * float(i);
        float d = abs(uv.y - dot(vec2(0.4, 0.3), s * cos(a) + c * sin(a)));
        if (d < 0.06) col = mix(col, rainbow(0.7 * float(i)), (1.0 - d / 0.06) * (1.0 - d / 0.06));
    }
    VIG_TITLE(col, "KEFRENS", fc, 0.85, 40.0, vec3(1.0))
    return col;
}
