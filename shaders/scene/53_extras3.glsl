// Homage batch 3, show time 220 to 238: Bomberman, Minecraft, Star Trek, then
// the first classic demo effects: plasma, Kefrens bars, the rotozoomer. Each
// vignette draws in uv with its local time x; the batch applies the fade.
#if PLAYS(220, 223)
vec3 scene_bomberman(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.15, 0.55, 0.15);
    // Cells 0.1 wide; the indices go negative, so parity takes a floor-based mod.
    vec2 g = floor((uv + vec2(0.55, 0.35)) * 10.0);
    if (mod(g.x, 2.0) == 0.0 && mod(g.y, 2.0) == 0.0) col = vec3(0.55, 0.55, 0.60);
    else if (fract(sin(41.0 * g.x + 89.0 * g.y) * 43.0) > 0.7) col = vec3(0.75, 0.45, 0.20);
    if (vigBox(uv, vec2(0.0), vec2(0.025, 0.030))) col = vec3(0.95);
    if (abs(uv.x) < 0.025 && uv.y > 0.030 && uv.y < 0.055) col = vec3(0.95, 0.75, 0.55);
    if (abs(uv.x) < 0.030 && uv.y > 0.055 && uv.y < 0.080) col = vec3(0.15, 0.55, 0.95);
    float b = mod(x, 2.0);
    vec2 p = uv - vec2(0.15, -0.05), a = abs(p);
    if (length(p) < 0.03 * (0.8 + 0.2 * sin(10.0 * b))) col = vec3(0.10);
    if (p.x > 0.02 && p.x < 0.05 && p.y > 0.02 && p.y < 0.05) col = vec3(0.85, 0.40, 0.10);
    // The blast grows over the last quarter of every two units.
    float e = (b - 1.5) / 0.5;
    if (b > 1.5 && ((a.x < 0.15 * e && a.y < 0.020) || (a.y < 0.15 * e && a.x < 0.020))) col = vec3(1.0, 0.55 + 0.4 * sin(10.0 * e), 0.05);
    VIG_TITLE(col, "BOMBERMAN", fc, 0.88, 38.0, vec3(1.0, 0.85, 0.10))
    return col;
}
#endif

#if PLAYS(223, 226)
vec3 scene_minecraft(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.55, 0.75, 0.95);
    if (vigBox(uv, vec2(0.35, 0.30), vec2(0.06))) col = vec3(1.0, 0.95, 0.60);
    for (int i = 0; i < 3; i++) {
        float c = -0.5 + 0.35 * float(i) + 0.05 * x;
        if (vigBox(uv, vec2(c, 0.28), vec2(0.10, 0.03)) || vigBox(uv, vec2(c + 0.05, 0.31), vec2(0.06, 0.02))) col = vec3(0.98);
    }
    // The slab: eight rows of twelve blocks 0.095 apart, a grass row, two dirt
    // rows, stone; each block darkened along its seams. Lower rows overlap the
    // row above by 0.005. Blocks are 0.09 wide, so only the column nearest
    // the pixel can hold it.
    float fx = -0.55 + 0.095 * clamp(round((uv.x + 0.55) / 0.095), 0.0, 11.0);
    for (int j = 0; j < 8; j++) {
        float fy = -0.05 - 0.085 * float(j);
        if (uv.y > fy - 0.04 && uv.y < fy + 0.05 && abs(uv.x - fx) < 0.045) {
            col = j == 0 ? vec3(0.30, 0.75, 0.20) : j < 3 ? vec3(0.55, 0.35, 0.20) : vec3(0.45, 0.45, 0.48);
            if (fract((uv.x - fx + 0.045) / 0.09) < 0.05 || fract((uv.y - fy + 0.045) / 0.09) < 0.05) col *= 0.75;
        }
    }
    vec2 p = uv - vec2(mod(0.1 * x, 0.5) - 0.25, 0.10);
    if (vigBox(p, vec2(0.0), vec2(0.020, 0.040))) col = vec3(0.15, 0.55, 0.75);
    if (abs(p.x) < 0.025 && p.y > 0.040 && p.y < 0.080) col = vec3(0.85, 0.65, 0.45);
    if (abs(p.x) < 0.025 && p.y > 0.080 && p.y < 0.100) col = vec3(0.15, 0.10, 0.05);
    p = uv - vec2(0.30, 0.10);
    vec2 a = abs(p - vec2(0.0, 0.010));
    if (vigBox(p, vec2(0.0), vec2(0.025, 0.050))) col = vec3(0.30, 0.75, 0.30);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.010, 0.030), vec2(0.006, 0.008)) || (a.x < 0.006 && a.y < 0.015) || (a.x < 0.015 && a.y < 0.006))
        col = vec3(0.05);
    VIG_TITLE(col, "MINECRAFT", fc, 0.88, 38.0, vec3(0.30, 0.75, 0.20))
    return col;
}
#endif

#if PLAYS(226, 229)
vec3 scene_startrek(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    // Warp streaks: streak i lies along direction 0.1 i (i < 60), centred at
    // distance s from the centre and 0.3 s long, 0.002 wide. Beyond 0.0045 of
    // the centre (where the hull covers all) only the seven streaks whose
    // directions lie nearest the pixel's can reach it, so only they are tested.
    int i0 = int(round(mod(atan(uv.y, uv.x), 6.2832) / 0.1));
    for (int m = ZERO; m < 7; m++) {
        int i = int(mod(float(i0 + m - 3), 63.0));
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
#endif

#if PLAYS(229, 235)
// The rainbow of the demo effects: three sines a third of a turn apart.
vec3 exRainbow(float k) {
    return 0.5 + 0.5 * sin(k + vec3(0.0, 2.09, 4.18));
}
#endif

#if PLAYS(229, 232)
vec3 scene_plasma(vec2 fc, float x) {
    vec2 w = 10.0 * vigUv(fc);
    float s = sin(w.x + 2.0 * x) + sin(w.y + 1.5 * x) + sin(0.5 * (w.x + w.y + x)) + sin(sqrt(w.x * w.x + w.y * w.y) + x);
    vec3 col = exRainbow(6.28 * (0.25 * s + 0.5));
    // The title breathes between 80 and 120 px, centred both ways.
    float h = 100.0 + 20.0 * sin(3.0 * x);
    TEXT_CENTRED(col, "PLASMA", fc, 0.5 * (R.y - h), h, vec3(0.05))
    return col;
}
#endif

#if PLAYS(232, 235)
vec3 scene_kefrens(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    for (int i = 0; i < 8; i++) {
        float p = 1.5 * x + 0.5 * float(i), d = abs(uv.y - 0.4 * sin(p) - 0.3 * sin(1.3 * p));
        if (d < 0.06) col = mix(col, exRainbow(0.7 * float(i)), (1.0 - d / 0.06) * (1.0 - d / 0.06));
    }
    VIG_TITLE(col, "KEFRENS", fc, 0.85, 40.0, vec3(1.0))
    return col;
}
#endif

#if PLAYS(235, 238)
vec3 scene_rotozoom(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float a = 0.5 * x;
    vec2 w = vec2(uv.x * cos(a) - uv.y * sin(a), uv.x * sin(a) + uv.y * cos(a)) * (5.0 + 3.0 * sin(0.7 * x));
    // The offset of 100 keeps the cell indices positive.
    int n = int(floor(w.x + 100.0)) ^ int(floor(w.y + 100.0));
    vec3 col = vec3(ivec3(n, n >> 2, n >> 4) & 63) / 63.0;
    VIG_TITLE(col, "ROTOZOOM", fc, 0.85, 45.0, vec3(0.05))
    return col;
}
#endif

#if PLAYS(220, 238)
vec3 scene_extras3(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 600.0);
    float x = vigTime(ft_out, 600.0);
    vec3 col = vec3(0.0);
#if PLAYS(220, 223)
    if (k == 0) col = scene_bomberman(fc, x);
#endif
#if PLAYS(223, 226)
    if (k == 1) col = scene_minecraft(fc, x);
#endif
#if PLAYS(226, 229)
    if (k == 2) col = scene_startrek(fc, x);
#endif
#if PLAYS(229, 232)
    if (k == 3) col = scene_plasma(fc, x);
#endif
#if PLAYS(232, 235)
    if (k == 4) col = scene_kefrens(fc, x);
#endif
#if PLAYS(235, 238)
    if (k == 5) col = scene_rotozoom(fc, x);
#endif
    return col * vigFade(x);
}
#endif
