vec3 scene_startrek(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    // Warp streaks: streak i lies along direction 0.1 i (i < 60), centred at
    // distance s from the centre and 0.3 s long, 0.002 wide. Beyond 0.0045 of
    // the centre (where the hull covers all) only the seven streaks whose
    // directions lie nearest the pixel's can reach it, so only they are tested;
    // beyond 0.03 a streak reaching it lies within 0.034 of its direction, so
    // only the nearest one.
    int i0 = int(round(mod(atan(uv.y, uv.x), 6.2832) / 0.1)), n = length(uv) < 0.03 ? 7 : 1;
    for (int m = ZERO; m < n; m++) {
        int i = int(mod(float(i0 + m - n / 2), 63.0));
        vec2 u = vec2(cos(0.1 * float(i)), sin(0.1 * float(i)));
        float s = fract(0.37 * float(i) + 0.3 * x);
        vec2 d = uv - s * u;
        float a = dot(d, u);
        vec2 c = d - a * u;
        if (i < 60 && abs(a) < 0.15 * s && dot(c, c) < 0.001 * 0.001) col += vec3(0.75, 0.85, 1.0) * (1.0 - s);
    }
    vec2 p = uv - vec2(0.0, 0.02), m = vec2(abs(p.x), p.y);
    const vec3 HULL = vec3(0.55, 0.55, 0.65);
    if (length(vec2(p.x, 2.5 * (p.y - 0.030))) < 0.10) col = vec3(0.65, 0.65, 0.75);
    if (abs(p.x) < 0.015 && p.y > -0.020 && p.y < 0.020) col = HULL;
    if (vigBox(p, vec2(0.0, -0.030), vec2(0.03, 0.020)) || vigBox(m, vec2(0.08, -0.010), vec2(0.005, 0.015))) col = HULL;
    if (vigBox(m, vec2(0.10, 0.020), vec2(0.015, 0.008))) col = vec3(0.85, 0.10, 0.10);
    if (length(m - vec2(0.12, 0.020)) < 0.005) col = vec3(0.30, 0.75, 1.0) * (0.7 + 0.3 * sin(5.0 * x));
    VIG_TITLE(col, "STAR TREK", fc, 0.85, 45.0, vec3(1.0, 0.85, 0.30))
    return col;
}
