vec3 scene_centipede(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05), green = vec3(0.30, 0.85, 0.30), pink = vec3(1.0, 0.15, 0.55);
    // The mushrooms sit at fixed points: the unrolled first loop finds the
    // blocks near one, and only they run the exact tests. So do the other
    // figures' loops, each within the band or box its figures keep to.
    bool near = false;
    for (int i = 0; i < 15; i++) near = near || distance(uv, sineScatter(float(i)) * vec2(1.4, 0.7) - vec2(0.7, 0.35)) < 0.06;
    for (int i = ZERO; i < 15 && near; i++) {
        vec2 m = sineScatter(float(i)) * vec2(1.4, 0.7) - vec2(0.7, 0.35);
        if (vigDisc(uv, m, 0.0015)) col = green;
        if (vigDisc(uv, m + vec2(0.0, 0.01), 0.001)) col = vec3(0.85, 0.20, 0.20);
    }
    for (int i = ZERO; i < 8 && abs(uv.y - 0.28) < 0.15; i++) {
        float t = 0.7 * x - 0.15 * float(i);
        vec2 c = vec2(-0.5 + mod(0.3 * t, 1.0), 0.30 - 0.005 * float(i) + 0.08 * sin(4.0 * t + float(i)));
        if (vigDisc(uv, c, 0.0015)) col = pink;
        if (vigDisc(uv, c, 0.0010)) col = vec3(1.0, 0.55, 0.75);
    }
    vec3 purple = vec3(0.75, 0.30, 0.85);
    vec2 p = uv - vec2(0.2 * sin(3.0 * x), -0.15 + 0.08 * abs(sin(4.0 * x)));
    if (vigBox(p, vec2(0.0), vec2(0.025, 0.015))) col = purple;
    for (int i = ZERO; i < 4 && vigBox(p, vec2(0.0), vec2(0.05)); i++) {
        float a = 1.57 * float(i);
        if (vigDisc(p, 0.025 * vec2(cos(a), sin(a)), 0.0005)) col = purple;
    }
    float g = 0.3 * sin(1.2 * x);
    if (vigBox(uv, vec2(g, -0.35), vec2(0.030, 0.012))) col = green;
    for (int i = ZERO; i < 3 && abs(uv.x - g) < 0.003; i++)
        if (vigBox(uv, vec2(g, mod(-0.35 + 1.2 * x + 0.3 * float(i), 1.0) - 0.3), vec2(0.003, 0.015))) col = vec3(1.0);
    VIG_TITLE(col, "CENTIPEDE", fc, 0.87, 38.0, pink)
    return col;
}
