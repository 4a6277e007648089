// Asteroid k drifts right and up, wrapping.
vec2 rockCentre(int k, float x) {
    float fk = float(k);
    return vec2(mod(0.4 * fk + x * (0.10 + 0.04 * fk), 2.0) - 1.0, mod(0.31 * fk + x * (0.07 + 0.03 * fk), 1.6) - 0.8);
}

vec3 scene_asteroids(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.08);
    float st = starCell(fc);
    if (st > 0.0) col += vec3(0.85, 0.85, 1.0) * 0.7 * (0.5 + 0.5 * sin(100.0 * st + 5.0 * x));
    // The ship, in its own frame s: uv turned back by its heading a.
    float a = 0.5 * x, ca = cos(a), sa = sin(a);
    vec2 s = vec2(uv.x * ca + uv.y * sa, -uv.x * sa + uv.y * ca);
    if ((s.y > -0.03 && s.y < 0.06 && abs(s.x) < 0.035 - 0.5 * s.y)
        || (s.y > -0.03 && s.y < -0.01 && abs(s.x) < 0.045)) col = vec3(0.85, 0.90, 1.0);
    if (dot(s - vec2(0.0, 0.02), s - vec2(0.0, 0.02)) < 0.00025) col = vec3(0.4, 0.85, 1.0);
    if (s.y > -0.055 && s.y < -0.03 && abs(s.x) < 0.010)
        col = mix(vec3(1.0, 0.95, 0.30), vec3(1.0, 0.30, 0.10), 40.0 * (-0.030 - s.y)) * (0.6 + 0.4 * sin(40.0 * x));
    // Asteroids: a cheap pass marks the ones whose reach (base radius plus
    // the outline's 0.015) holds the pixel, the second draws only those.
    int near = 0;
    for (int k = 0; k < 6; k++)
        if (length(uv - rockCentre(k, x)) < 0.075 + 0.04 * fract(7.13 * float(k))) near |= 1 << k;
    for (int k = ZERO; (near >> k) != 0; k++) {
        if (((near >> k) & 1) == 0) continue;
        float fk = float(k);
        vec2 p = uv - rockCentre(k, x);
        float th = angleOf(p), l = length(p);
        float L = 0.06 + 0.04 * fract(7.13 * fk) + 0.010 * sin(5.0 * th + 3.0 * fk) + 0.005 * sin(11.0 * th);
        if (l < L) {
            col = mix(vec3(0.65, 0.63, 0.60), vec3(0.35, 0.33, 0.30), l / L);
            vec2 c1 = p - vec2(0.010, 0.005), c2 = p + vec2(0.015, 0.010);
            if (dot(c1, c1) < 0.00025 || dot(c2, c2) < 0.00035) col = vec3(0.25, 0.23, 0.20);
            if (l > 0.85 * L) col = mix(col, vec3(0.90, 0.88, 0.85), 0.5);
        }
    }
    vec2 head = vec2(cos(a + 1.5708), sin(a + 1.5708));
    for (int b = 0; b < 6; b++) {
        vec2 p = uv - head * fract(1.5 * x + 0.16 * float(b));
        if (dot(p, p) < 0.0006) col = vec3(1.0, 1.0, 0.4);
    }
    return col * vigFade(x);
}
