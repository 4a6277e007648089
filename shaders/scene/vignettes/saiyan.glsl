// Sparks first to first + 14 rising through the band |y| < 0.45 and
// wrapping. The loop unrolls, so that what depends on a spark alone (its x
// and the phase of its rise) folds; Mesa unrolls up to about 20 passes, so
// the thirty sparks come in two runs.
vec3 saiyanSparks(vec3 col, vec2 u, float x, int first, vec3 gold) {
    for (int i = first; i < first + 15; i++) {
        float fi = float(i);
        vec2 c = vec2(fract(sin(7.0 * fi) * 43.0) * 1.4 - 0.7, fract(sin(13.0 * fi) * 17.0 + 0.5 * x) * 0.9 - 0.45);
        if (length(u - c) < 0.005) col += gold;
    }
    return col;
}

vec3 scene_saiyan(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 gold = vec3(1.0, 0.85, 0.20);
    // Pulsing aura and turning rays (atan at the centre is covered by the gi).
    float r = length(u);
    vec3 col = vec3(0.10, 0.15, 0.30) + gold * exp(-3.0 * r) * (0.6 + 0.4 * sin(8.0 * x)) * 0.8;
    if (mod(12.0 * atan(u.y, u.x) + x, 3.14159) < 0.3) col += vec3(0.85, 0.75, 0.20) * (1.0 - r);
    if (vigBox(u, vec2(0.0), vec2(0.04, 0.08))) col = vec3(0.95, 0.55, 0.15);
    if (vigBox(u, vec2(0.0, -0.030), vec2(0.045, 0.010))) col = vec3(0.15, 0.30, 0.75);
    if (vigBox(u, vec2(0.0, 0.10), vec2(0.030, 0.02))) col = vec3(0.95, 0.75, 0.55);
    if (vigBox(vec2(abs(u.x), u.y), vec2(0.010, 0.10), vec2(0.005))) col = vec3(0.30, 0.95, 0.30);
    // Hair: the strands keep to the box |x| < 0.065, 0.11 < y < 0.22, and only
    // the blocks that meet it run the (rolled) loop.
    for (int i = ZERO; i < 8 && abs(u.x) < 0.08 && abs(u.y - 0.17) < 0.06; i++) {
        float f = float(i);
        float t = 0.12 + 0.08 * fract(sin(3.0 * f) * 43.0) + 0.02 * sin(15.0 * x + f);
        if (abs(u.x - (-0.05 + 0.015 * f)) < 0.010 && u.y > 0.11 && u.y < t) col = vec3(1.0, 0.90, 0.20);
    }
    col = saiyanSparks(saiyanSparks(col, u, x, 0, gold), u, x, 15, gold);
    VIG_TITLE(col, "SUPER SAIYAN", fc, 0.90, 32.0, gold)
    return col;
}
