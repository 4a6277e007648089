// Homage batch 9, show time 325 to 334: two comic-book emblems and a game
// hero's helmet, the last vignettes before the closing screen.

#if PLAYS(325, 328)
vec3 scene_batman(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.08);
    for (int i = ZERO; i < 5; i++)
        if (vigBox(uv, vec2(-0.5 + 0.25 * float(i) + 0.02 * x, 0.25), vec2(0.15, 0.05))) col = vec3(0.15, 0.15, 0.20);
    float r = length(uv), ax = abs(uv.x);
    if (r < 0.30) col = vec3(1.0, 0.85, 0.10) * (0.7 + 0.3 * sin(2.0 * x));
    // the bat: body, two rising wings, their scalloped lower edges, the ears
    // (the two ear boxes overlap, so one mirrored test covers both)
    if (r < 0.28 && (vigBox(uv, vec2(0.0), vec2(0.020, 0.08))
        || (ax < 0.20 && uv.x != 0.0 && abs(uv.y - 0.5 * ax) < 0.05 && uv.y < 0.05)
        || (ax > 0.05 && ax < 0.20 && abs(uv.y + 0.08 + 0.015 * sin(40.0 * uv.x)) < 0.02)
        || vigBox(vec2(ax, uv.y), vec2(0.010, 0.08), vec2(0.015, 0.02))))
        col = vec3(0.05);
    VIG_TITLE(col, "BATMAN", fc, 0.10, 45.0, vec3(1.0, 0.85, 0.10))
    return col;
}
#endif

#if PLAYS(328, 331)
vec3 scene_superman(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.05, 0.15, 0.55), red = vec3(0.85, 0.10, 0.10);
    float r = length(uv);
    // rays; the centre pixel of an odd-sized window is under the emblem
    if (r > 0.0 && mod(10.0 * atan(uv.y, uv.x) + x, 3.14159) < 0.15) col += exp(-2.0 * r) * 0.3;
    float s = abs(uv.x) + 0.9 * abs(uv.y);
    if (s < 0.30) col = red;
    if (s < 0.28) col = vec3(1.0, 0.85, 0.10);
    if (s < 0.28 && (vigBox(vec2(uv.x, abs(uv.y)), vec2(0.0, 0.10), vec2(0.12, 0.03)) || vigBox(uv, vec2(0.0), vec2(0.03, 0.10))))
        col = red;
    for (int i = ZERO; i < 10; i++)   // the cape
        if (vigBox(uv, vec2(-0.20 + 0.045 * float(i), -0.35 + 0.05 * sin(float(i) + 2.0 * x)), vec2(0.020))) col = red;
    return col;
}
#endif

#if PLAYS(331, 334)
vec3 scene_masterchief(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.05, 0.10);
    if (starCell(fc) > 0.0) col += 0.9;
    if (abs(uv.y + 0.15) < 0.054)   // the ring's band; no dot reaches beyond it
        for (int i = ZERO; i < 100; i++) {
            float a = 0.0628 * float(i);
            if (length(uv - vec2(0.7 * cos(a), -0.15 + 0.05 * sin(a))) < 0.003) col = vec3(0.75, 0.85, 1.0);
        }
    vec2 p = uv - vec2(0.0, 0.05);   // the helmet's frame
    float e = length(vec2(0.9 * p.x, 1.2 * p.y)), ax = abs(p.x);
    if (e < 0.25) col = vec3(0.20, 0.40, 0.15);
    if (e < 0.23) col = vec3(0.30, 0.55, 0.20);
    if (p.y > -0.05 && p.y < 0.10 && ax < 0.15) col = p.x > -0.10 && p.x < -0.05 ? vec3(1.0, 0.95, 0.55) : vec3(0.85, 0.65, 0.15);
    if (ax < 0.15 && abs(p.y + 0.03) < 0.003) col = vec3(0.15);
    if (abs(ax - 0.20) < 0.020 && abs(p.y + 0.02) < 0.05) col = vec3(0.55, 0.55, 0.60);
    if (ax < 0.12 && p.y > -0.25 && p.y < -0.15) col = vec3(0.15, 0.30, 0.10);
    VIG_TITLE(col, "HALO", fc, 0.87, 55.0, vec3(0.30, 0.90, 0.30))
    return col;
}
#endif

#if PLAYS(325, 334)
vec3 scene_extras9(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 1020.0);
    float x = vigTime(ft_out, 1020.0);
    vec3 col = vec3(0.0);
#if PLAYS(325, 328)
    if (k == 0) col = scene_batman(fc, x);
#endif
#if PLAYS(328, 331)
    if (k == 1) col = scene_superman(fc, x);
#endif
#if PLAYS(331, 334)
    if (k == 2) col = scene_masterchief(fc, x);
#endif
    return col * vigFade(x);
}
#endif
