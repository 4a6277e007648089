vec3 scene_stranger(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02);
    // Twelve curling strands of ten dots each, all starting at the centre:
    // dot k of strand i is (cos(a + 3 f), sin(1.3 a + 2 f)) * 0.5 f with
    // a = 0.5 i + 0.3 x and f = k / 10, the sums of angles expanded so that
    // the unrolled dots share the strand's sines and cosines; each dot under
    // the pixel adds the same red, so they are counted first. The dots keep
    // to |x| <= 0.5 f <= 0.45 and reach 0.002 past it, so the pixels beyond
    // 0.46 skip the strands.
    float n = 0.0;
    for (int i = ZERO; i < 12 && abs(uv.x) < 0.46; i++) {
        float a = 0.5 * float(i) + 0.3 * x;
        vec4 cs = vec4(cos(a), sin(a), cos(1.3 * a), sin(1.3 * a));
        for (int k = 0; k < 10; k++) {
            float f = float(k) / 10.0;
            vec2 d = uv - vec2(cs.x * cos(3.0 * f) - cs.y * sin(3.0 * f), cs.w * cos(2.0 * f) + cs.z * sin(2.0 * f)) * 0.5 * f;
            n += float(dot(d, d) < 0.002 * 0.002);
        }
    }
    col += vec3(0.55, 0.05, 0.10) * n;
    col += vec3(0.55, 0.10, 0.15) * exp(-3.0 * length(uv)) * (0.5 + 0.3 * sin(2.5 * x));
    VIG_TITLE(col, "STRANGER THINGS", fc, 0.55, 55.0, vec3(1.0, 0.10, 0.10))
    // The Demogorgon stands in front of the title.
    vec2 p = uv - vec2(-0.35 + 0.03 * sin(2.0 * x), -0.10);
    if (vigBox(p, vec2(0.0), vec2(0.06, 0.15))) col = vec3(0.15, 0.05, 0.05);
    for (int i = 0; i < 5; i++) {
        float a = 1.26 * float(i) + 1.57;
        if (length(p - vec2(0.05 * cos(a), 0.15 + 0.05 * sin(a))) < 0.020) col = vec3(0.75, 0.10, 0.10);
    }
    return col;
}
