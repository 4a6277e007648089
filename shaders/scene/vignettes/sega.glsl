// The word pulsing between 180 and 220 px, centred both ways on a blue
// gradient; thirty sparkles twinkle over it.
vec2 segaSparkle(float fi) {
    return vec2(fract(sin(7.0 * fi) * 43.0) * 1.4 - 0.7, fract(sin(13.0 * fi) * 17.0) * 0.9 - 0.45);
}

vec3 scene_sega(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = mix(vec3(0.10, 0.15, 0.55), vec3(0.75, 0.85, 1.0), 0.5 * (p.y + 0.5));
    float h = 200.0 * (1.0 + 0.1 * sin(4.0 * x));
    TEXT_CENTRED(col, "SEGA", fc, 0.5 * (R.y - h), h, vec3(0.05, 0.20, 0.75))
    // The sparkles sit at fixed points: the unrolled first loop finds the
    // blocks near one, and only they pay the exact tests.
    bool near = false;
    for (int i = 0; i < 30; i++) near = near || distance(p, segaSparkle(float(i))) < 0.015;
    for (int i = ZERO; i < 30 && near; i++) {
        float fi = float(i);
        if (distance(p, segaSparkle(fi)) < 0.005 * (0.5 + 0.5 * sin(5.0 * x + fi))) col = vec3(1.0);
    }
    return col;
}
