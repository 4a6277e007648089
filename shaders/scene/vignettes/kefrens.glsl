vec3 scene_kefrens(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    // Bar i's phases are bar 0's turned by 0.5 i and 0.65 i: by the angle
    // sums, four sines for all eight bars.
    float p = 1.5 * x, s = sin(p), c = cos(p), s1 = sin(1.3 * p), c1 = cos(1.3 * p);
    for (int i = 0; i < 8; i++) {
        float a = 0.5 * float(i), b = 0.65 * float(i);
        float d = abs(uv.y - 0.4 * (s * cos(a) + c * sin(a)) - 0.3 * (s1 * cos(b) + c1 * sin(b)));
        if (d < 0.06) col = mix(col, rainbow(0.7 * float(i)), (1.0 - d / 0.06) * (1.0 - d / 0.06));
    }
    VIG_TITLE(col, "KEFRENS", fc, 0.85, 40.0, vec3(1.0))
    return col;
}
