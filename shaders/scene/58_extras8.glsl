// Homage batch 8, show time 310 to 325: Pikachu, MTV, Windows 3.1, Mario
// Kart and the Simpsons, one 12-unit window each from ft_out = 960, faded by
// the batch.

#if PLAYS(310, 313)
vec3 scene_pikachu(vec2 fc, float x) {
    vec2 u = vigUv(fc), m = vec2(abs(u.x), u.y);
    const vec3 yellow = vec3(1.0, 0.85, 0.10);
    vec3 col = u.y < -0.30 ? vec3(0.30, 0.75, 0.30) : vec3(0.85, 0.95, 1.0);
    float e = length(vec2(u.x, 1.2 * u.y));
    if (e < 0.20 || (abs(m.x - 0.12) < 0.05 - abs(u.y - 0.25) && u.y > 0.15 && u.y < 0.30)) col = yellow;
    // Everything outside the head above y = 0.25 goes dark, ear tips too.
    if (e > 0.20 && u.y > 0.25) col = vec3(0.10);
    if (length(m - vec2(0.05)) < 0.020) col = vec3(0.10);
    if (length(vec2(abs(u.x - 0.005) - 0.05, u.y - 0.055)) < 0.008) col = vec3(0.98);
    if (length(m - vec2(0.10, -0.02)) < 0.020) col = vec3(0.95, 0.20, 0.20);
    if (vigBox(u, vec2(0.0, -0.020), vec2(0.010, 0.005))) col = vec3(0.10);
    // Lightning for the first 0.3 of every 1.5 units.
    if (mod(x, 1.5) < 0.3)
        for (int i = 0; i < 5; i++) {
            float f = float(i);
            if (vigBox(u, vec2(0.20 + 0.05 * f, 0.10 * sin(5.0 * f + 30.0 * x)), vec2(0.005, 0.05))) col = vec3(1.0, 1.0, 0.20);
        }
    VIG_TITLE(col, "PIKA PIKA", fc, 0.87, 45.0, yellow)
    return col;
}
#endif

#if PLAYS(313, 316)
const vec3 MTV_FLASH[4] = vec3[4](vec3(1.0, 0.15, 0.55), vec3(0.15, 0.85, 1.0), vec3(1.0, 0.85, 0.10), vec3(0.55, 0.20, 0.90));

vec3 scene_mtv(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    float a = abs(u.x);
    // A new colour every half unit; the M is two legs and a V between them.
    vec3 col = MTV_FLASH[int(mod(2.0 * x, 4.0))];
    if ((abs(a - 0.20) < 0.05 && abs(u.y) < 0.25) || (abs(a - 0.8 * u.y) < 0.05 && a > 0.0 && a < 0.20)) col = vec3(0.05);
    VIG_TITLE(col, "TV", fc, 0.20, 90.0, vec3(0.05))
    return col;
}
#endif

#if PLAYS(316, 319)
const vec3 WINDOWS_LOGO[4] = vec3[4](vec3(0.85, 0.10, 0.10), vec3(0.10, 0.85, 0.10), vec3(0.10, 0.30, 0.85), vec3(0.95, 0.85, 0.10));

vec3 scene_windows(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    vec3 col = u.y > 0.30 ? vec3(0.05, 0.15, 0.55) : vec3(0.15, 0.55, 0.55);
    // Four squares around (0, 0.10) with a gap of 0.01, by quadrant.
    vec2 p = u - vec2(0.0, 0.10), m = abs(p);
    if (m.x > 0.005 && m.x < 0.10 && m.y > 0.005 && m.y < 0.10) col = WINDOWS_LOGO[int(p.x > 0.0) + 2 * int(p.y < 0.0)];
    VIG_TITLE(col, "MICROSOFT", fc, 0.35, 30.0, vec3(0.98))
    VIG_TITLE(col, "WINDOWS", fc, 0.15, 55.0, vec3(0.98))
    return col;
}
#endif

#if PLAYS(319, 322)
vec3 scene_mariokart(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    vec3 col = vec3(0.55, 0.75, 0.95);
    // The track below the horizon y = 0.10: checker parity by bit test, as
    // cx is negative near the horizon; a start line every 20 units of v.
    if (u.y < 0.10) {
        float q = 0.3 - 3.0 * u.y, v = 1.0 / q + 2.0 * x;
        int c = int(floor(8.0 * (u.x / q) + 100.0)) + int(floor(8.0 * v));
        col = (c & 1) == 0 ? vec3(0.20, 0.75, 0.20) : vec3(0.35, 0.85, 0.30);
        if (mod(v, 20.0) < 0.5) col = vec3(1.0, 0.15, 0.15);
    }
    vec2 p = u - vec2(0.0, -0.30);
    if (vigBox(p, vec2(0.0), vec2(0.08, 0.020))) col = vec3(0.85, 0.10, 0.10);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.06, -0.015), vec2(0.020, 0.015))) col = vec3(0.05);
    if (vigBox(p, vec2(0.0, 0.035), vec2(0.020, 0.015))) col = vec3(0.85, 0.65, 0.45);
    if (vigBox(p, vec2(0.0, 0.0625), vec2(0.025, 0.0125))) col = vec3(0.85, 0.15, 0.10);
    VIG_TITLE(col, "MARIOKART", fc, 0.85, 45.0, vec3(0.85, 0.10, 0.10))
    return col;
}
#endif

#if PLAYS(322, 325)
vec3 scene_simpsons(vec2 fc, float x) {
    vec2 u = vigUv(fc), m = vec2(abs(u.x), u.y);
    vec3 col = length(vec2(0.9 * u.x, 1.1 * u.y)) < 0.20 ? vec3(1.0, 0.85, 0.30) : vec3(1.0, 0.85, 0.20);
    float r = length(m - vec2(0.05, 0.08));
    if (r < 0.045) col = vec3(r < 0.010 ? 0.05 : 0.98);
    if (vigBox(u, vec2(0.0, -0.10), vec2(0.05, 0.015))) col = vec3(0.30, 0.20, 0.10);
    for (int i = 0; i < 6; i++)
        if (length(u - vec2(-0.05 + 0.02 * float(i), -0.15)) < 0.005) col = vec3(0.10);
    if (vigBox(u, vec2(0.005, 0.185), vec2(0.01, 0.035)) || vigBox(u, vec2(-0.02, 0.175), vec2(0.01, 0.035))) col = vec3(0.10);
    // The donut bobs; its sprinkles turn with it.
    vec2 p = u - vec2(0.30, 0.05 + 0.05 * sin(3.0 * x));
    r = length(p);
    if (r > 0.03 && r < 0.08) col = vec3(0.95, 0.55, 0.75);
    for (int i = 0; i < 8; i++) {
        float a = 0.78 * float(i) + x;
        if (length(p - 0.055 * vec2(cos(a), sin(a))) < 0.005) col = vec3(0.30, 0.85, 0.30);
    }
    VIG_TITLE(col, "DOH", fc, 0.87, 55.0, vec3(0.05))
    return col;
}
#endif

#if PLAYS(310, 325)
vec3 scene_extras8(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 960.0);
    float x = vigTime(ft_out, 960.0);
    vec3 col = vec3(0.0);
#if PLAYS(310, 313)
    if (k == 0) col = scene_pikachu(fc, x);
#endif
#if PLAYS(313, 316)
    if (k == 1) col = scene_mtv(fc, x);
#endif
#if PLAYS(316, 319)
    if (k == 2) col = scene_windows(fc, x);
#endif
#if PLAYS(319, 322)
    if (k == 3) col = scene_mariokart(fc, x);
#endif
#if PLAYS(322, 325)
    if (k == 4) col = scene_simpsons(fc, x);
#endif
    return col * vigFade(x);
}
#endif
