// Homage batch 1, show time 148 to 193 (ft_out 312 to 492): fifteen
// vignettes from Sonic to Back to the Future, each a function of the pixel
// and its local time lt (0 <= lt < 12), drawn in uv = vigUv(fc) in the order
// of its figures, title last; the batch applies the fade.

#if PLAYS(148, 193)
// The box |q| < h about q's origin, and the open rectangle r.x < p.x < r.y,
// r.z < p.y < r.w.
bool b1Box(vec2 q, vec2 h) {
    return abs(q.x) < h.x && abs(q.y) < h.y;
}

bool b1Rect(vec2 p, vec4 r) {
    return r.x < p.x && p.x < r.y && r.z < p.y && p.y < r.w;
}
#endif

#if PLAYS(160, 184)
// Rain: streaks first to first + n - 1, each a box of half-height len falling
// at speed through the window and wrapping; col is mixed towards c by a on
// every streak it is in. The loop is left to unroll so that each streak's
// hashes fold to constants; Mesa unrolls up to about 20 passes, so longer
// rain comes in several runs.
vec3 b1Rain(vec3 col, vec2 uv, float lt, int first, int n, float speed, float len, vec3 c, float a) {
    for (int i = first; i < first + n; i++) {
        float fi = float(i);
        vec2 q = uv - vec2(fract(sin(91.0 * fi) * 41.0) * 2.0 - 1.0, mod(fract(sin(17.0 * fi) * 33.0) - speed * lt, 1.0) - 0.5);
        if (b1Box(q, vec2(0.001, len))) col = mix(col, c, a);
    }
    return col;
}
#endif

#if PLAYS(148, 151)
// A blue ball rolls along a green hill past gold rings and a loop.
vec3 scene_sonic(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.20, 0.55, 0.95);
    if (uv.y < -0.10 + 0.06 * sin(5.0 * uv.x)) col = vec3(0.20, 0.65, 0.25);
    if (uv.y < -0.30)
        col = mod(40.0 * uv.x - 30.0 * lt, 4.0) < 1.0 ? vec3(0.70, 0.60, 0.25) : vec3(0.85, 0.75, 0.35);
    if (-0.32 < uv.y && uv.y < -0.30) col = vec3(0.10, 0.55, 0.15);
    float r = length(uv - vec2(0.38, 0.0));
    if (0.17 < r && r < 0.20) col = vec3(0.10, 0.50, 0.15);
    for (int i = ZERO; i < 4; i++) {
        float fi = float(i);
        r = length(uv - vec2(mod(0.5 * fi + 0.5 - 0.3 * lt, 2.0) - 1.0, 0.05 + 0.05 * sin(3.0 * lt + fi)));
        if (0.028 < r && r < 0.045) col = vec3(1.0, 0.85, 0.15);
    }
    vec2 p = uv - vec2(-0.4 + mod(0.45 * lt, 1.4), -0.20);
    r = length(p);
    if (r < 0.07) col = vec3(0.15, 0.35, 0.85);
    if (r < 0.06) {
        col = vec3(0.25, 0.55, 0.95);
        if (length(p - 0.025 * vec2(cos(25.0 * lt), sin(25.0 * lt))) < 0.015) col = vec3(1.0);
    }
    VIG_TITLE(col, "SONIC", fc, 0.82, 60.0, vec3(0.15, 0.35, 0.85))
    return col;
}
#endif

#if PLAYS(151, 154)
// A red camera eye with a pulsing pupil on a grey grille panel.
vec3 scene_hal(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.03);
    if (b1Box(uv, vec2(0.4, 0.3)))
        col = mod(30.0 * uv.x, 2.0) < 0.2 || mod(30.0 * uv.y, 2.0) < 0.2 ? vec3(0.08) : vec3(0.15, 0.15, 0.16);
    float r = length(uv), p = 0.6 + 0.4 * sin(4.0 * lt);
    if (r < 0.18) col = vec3(0.08);
    if (r < 0.16) col = vec3(0.85, 0.10, 0.05);
    if (r < 0.14) col = vec3(0.95, 0.20, 0.05);
    if (r < 0.05 + 0.015 * p) col = vec3(1.0, 0.85 * p, 0.15 * p);
    if (r < 0.02) col = vec3(1.0, 1.0, 0.7);
    if (length(uv - vec2(-0.04, 0.05)) < 0.02) col = mix(col, vec3(1.0), 0.6);
    // three 40-px cells, three cell widths left of the centred place
    TEXT_ROW(col, "HAL", fc, 0.5 * R.x - 180.0, 0.0, 0.85 * R.y, 40.0, 50.0, vec3(0.95, 0.20, 0.05), 1.0)
    return col;
}
#endif

#if PLAYS(154, 157)
// A figure in a fedora runs left from a rolling boulder in a cave.
vec3 scene_indiana(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.15, 0.10, 0.05);
    if (max(abs(uv.x) - 0.5, abs(uv.y) - 0.35) > 0.0) col = vec3(0.05, 0.03, 0.02);
    if (uv.y < -0.25) col = vec3(0.25, 0.18, 0.10);
    for (int i = ZERO; i < 5; i++) {
        vec2 p = uv - vec2(-0.4 + 0.2 * float(i), -0.20);
        if (length(vec2(p.x, 2.0 * p.y)) < 0.04) col = vec3(0.30, 0.22, 0.15);
    }
    float run = mod(0.2 * lt, 1.6);
    vec2 p = uv - vec2(0.7 - run, -0.05);
    float r = length(p);
    if (r < 0.28) col = vec3(0.28, 0.20, 0.12);
    if (r < 0.27) {
        col = vec3(0.38, 0.28, 0.18);
        float a = (r > 0.0 ? atan(p.y, p.x) : 0.0) + 3.0 * lt;   // no angle at the very centre
        if (sin(6.0 * a) > 0.6) col *= 0.7;
        if (cos(4.0 * a + 15.0 * r) > 0.7) col *= 0.85;
    }
    p = uv - vec2(0.35 - run, -0.15);
    if (b1Box(p, vec2(0.025, 0.08))) col = vec3(0.35, 0.25, 0.15);
    if (b1Rect(p, vec4(-0.05, 0.05, 0.07, 0.09)) || b1Rect(p, vec4(-0.025, 0.025, 0.09, 0.12)))
        col = vec3(0.20, 0.12, 0.05);
    float s = 0.02 * sin(20.0 * lt);
    if ((abs(p.x - s) < 0.010 || abs(p.x + s) < 0.010) && -0.13 < p.y && p.y < -0.08) col = vec3(0.40, 0.30, 0.20);
    if (0.02 < p.x && p.x < 0.06 && abs(p.y - 0.02 * sin(30.0 * p.x)) < 0.005) col = vec3(0.40, 0.25, 0.15);
    VIG_TITLE(col, "INDIANA", fc, 0.85, 44.0, vec3(1.0, 0.80, 0.20))
    return col;
}
#endif

#if PLAYS(157, 160)
// A metal skull with pulsing red eyes over a red grid, a blinking caption.
vec3 scene_terminator(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    float g = uv.y + 0.5;
    if (g > 0.0 && (mod(8.0 * uv.x / g, 2.0) < 0.05 || mod(5.0 * g, 1.0) < 0.05)) col = vec3(0.35, 0.05, 0.05);
    vec2 p = uv - vec2(0.0, 0.05);
    float s = length(vec2(1.2 * p.x, p.y));
    if (s < 0.28) {
        col = vec3(0.55, 0.55, 0.60);
        if (p.y > 0.0) col += 0.15 * p.y / 0.28;
        if (s > 0.25) col *= 0.5;
    }
    // the two eyes at (-0.10, 0.05) and (0.10, 0.05) are mirror images
    float e = length(vec2(abs(p.x), p.y) - vec2(0.10, 0.05)), q = 0.7 + 0.3 * sin(8.0 * lt);
    if (e < 0.04) col = vec3(0.10);
    if (e < 0.030) col = vec3(1.0, 0.10, 0.05) * q;
    if (e < 0.010) col = vec3(1.0, 0.7, 0.5) * q;
    if (-0.16 < p.y && p.y < -0.10 && mod(30.0 * p.x, 1.5) < 0.7) col = vec3(0.75, 0.75, 0.80);   // full width
    if (-0.22 < p.y && p.y < -0.16 && abs(p.x) < 0.18) col = vec3(0.55, 0.55, 0.60);
    if (mod(lt, 1.0) < 0.7) VIG_TITLE(col, "ILL BE BAC", fc, 0.10, 40.0, vec3(1.0, 0.10, 0.05))
    return col;
}
#endif

#if PLAYS(160, 163)
// A night skyline with lit windows, rain, a wet street, a flying car and a
// flickering neon sign.
vec3 scene_bladerunner(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.08);
    float n = fract(sin(5.0 * floor(30.0 * uv.x) + 7.0 * floor(30.0 * uv.y)) * 43.0);   // the window's light
    vec3 lit = mix(vec3(1.0, 0.85, 0.30), vec3(0.30, 0.60, 1.0), n) * (0.7 + 0.3 * sin(3.0 * lt + 10.0 * n));
    for (int i = 0; i < 8; i++) {   // unrolled: the tower heights fold to constants
        float fi = float(i), f = 0.15 * fi - 0.6;
        if (f < uv.x && uv.x < f + 0.13 && uv.y < -0.30 + 0.3 * fract(sin(13.0 * fi) * 43.0))
            col = mod(40.0 * (uv.x - f), 3.0) < 1.5 && mod(40.0 * uv.y, 3.0) < 1.5 && n > 0.5 ? lit : vec3(0.06, 0.05, 0.12);
    }
    if (uv.y < -0.20)   // violet streaks fading down to black at y = -0.40
        col = vec3(0.03, 0.02, 0.05)
            + vec3(0.30, 0.15, 0.60) * (1.0 - 5.0 * abs(uv.y + 0.20)) * fract(sin(5.0 * floor(30.0 * uv.x)) * 43.0) * 0.3;
    col = b1Rain(col, uv, lt, 0, 20, 0.8, 0.02, vec3(0.5, 0.5, 0.7), 1.0);
    vec2 p = uv - vec2(-0.5 + mod(0.25 * lt, 1.5), 0.20 + 0.03 * sin(2.0 * lt));
    if (b1Box(p, vec2(0.06, 0.015))) col = vec3(0.75, 0.20, 0.10);
    if (b1Rect(p, vec4(-0.05, 0.05, 0.010, 0.025))) col = vec3(0.90, 0.85, 0.60);
    if (b1Box(p - vec2(0.06, 0.0), vec2(0.010))) col = vec3(1.0, 0.95, 0.5);
    if (b1Box(p + vec2(0.06, 0.0), vec2(0.010))) col = vec3(1.0, 0.3, 0.2);
    if (mod(0.8 * lt, 1.0) < 0.85) VIG_TITLE(col, "TDK", fc, 0.55, 50.0, vec3(1.0, 0.20, 0.55))
    return col;
}
#endif

#if PLAYS(163, 166)
// A red flag with a green saltire and a white cross, rippling on black.
vec3 scene_ikurrina(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02);
    vec2 f = uv + vec2(0.03 * sin(8.0 * uv.y + 3.0 * lt), 0.02 * sin(6.0 * uv.x + 2.0 * lt));
    if (b1Box(f, vec2(0.45, 0.30))) {
        col = vec3(0.75, 0.05, 0.10);
        if (min(abs(f.x - 1.5 * f.y), abs(f.x + 1.5 * f.y)) < 0.04) col = vec3(0.05, 0.55, 0.15);
        if (abs(f.x) < 0.035 || abs(f.y) < 0.023) col = vec3(0.98);
        if (abs(f.x) > 0.44 || abs(f.y) > 0.29) col = vec3(0.1);
    }
    VIG_TITLE(col, "IKURRINA", fc, 0.87, 38.0, vec3(0.75, 0.05, 0.10))
    return col;
}
#endif

#if PLAYS(166, 169)
// The event's name, pulsing, over red, yellow and green particles circling
// the centre in a violet glow.
vec3 scene_morvat(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.05, 0.10) + vec3(0.15, 0.10, 0.30) * (1.0 - length(uv));
    // Particle i lies at angle 0.7 i + 0.5 lt, radius q = 0.15 + 0.15 sin(1.3 i):
    // both angles advance by a fixed turn per particle, with no sine per pass.
    const vec2 TURN_A = vec2(cos(0.7), sin(0.7)), TURN_Q = vec2(cos(1.3), sin(1.3));
    // Pixels outside the orbits' box leave the loop at once.
    vec2 e = vec2(cos(0.5 * lt), sin(0.5 * lt)), w = vec2(1.0, 0.0);
    bool near = b1Box(uv, vec2(0.31, 0.19));
    for (int i = ZERO; i < 30 && near; i++) {
        float u = mod(0.3 * float(i), 3.0), d = length(uv - (0.15 + 0.15 * w.y) * vec2(e.x, 0.6 * e.y));
        if (d < 0.008)
            col += (u < 1.0 ? vec3(1.0, 0.20, 0.20) : u < 2.0 ? vec3(1.0, 0.85, 0.05) : vec3(0.10, 0.55, 0.20)) * (1.0 - d / 0.008);
        e = mat2(e.x, e.y, -e.y, e.x) * TURN_A;
        w = mat2(w.x, w.y, -w.y, w.x) * TURN_Q;
    }
    VIG_TITLE(col, "MORVAT", fc, 0.55, 120.0 * (1.0 + 0.05 * sin(3.0 * lt)), vec3(1.0, 0.85, 0.10))
    VIG_TITLE(col, "DRUMVALEK", fc, 0.30, 42.0, vec3(0.75, 0.05, 0.10))
    return col;
}
#endif

#if PLAYS(169, 172)
// Sloping girders and ladders, the ape, a rolling barrel, Mario hopping.
vec3 scene_kong(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02);
    for (int i = ZERO; i < 4; i++) {   // girder i, then its ladder up to girder i + 1
        float f = -0.30 + 0.18 * float(i), s = (i & 1) == 0 ? 0.05 : -0.05;
        if (abs(uv.y - f - s * uv.x) < 0.015)
            col = mod(50.0 * uv.x, 3.0) < 0.5 ? vec3(0.70, 0.05, 0.05) : vec3(0.90, 0.10, 0.10);
        if (i < 3 && abs(uv.x - 6.0 * s) < 0.03   // at x = 0.30, -0.30, 0.30
             && f - 0.005 < uv.y && uv.y < f + 0.19 && mod(40.0 * uv.y, 1.5) < 0.6)
            col = vec3(0.90, 0.85, 0.20);
    }
    vec2 p = uv - vec2(-0.3, 0.30);
    if (dot(p, p) < 0.02) col = vec3(0.55, 0.30, 0.10);
    if (b1Rect(p, vec4(-0.04, 0.04, 0.02, 0.06))) col = vec3(0.45, 0.25, 0.08);
    if (b1Box(vec2(abs(p.x) - 0.02, p.y), vec2(0.008))) col = vec3(1.0);   // both eyes
    float b = mod(lt, 3.0);
    p = uv - vec2(-0.3 + 0.25 * b, 0.25 - 0.15 * b);
    float r = length(p);
    if (r < 0.03) col = abs(p.y) < 0.005 ? vec3(0.40, 0.20, 0.05) : r < 0.028 ? vec3(0.85, 0.50, 0.15) : vec3(0.70, 0.35, 0.10);
    p = uv - vec2(0.30, -0.28 + 0.10 * abs(sin(3.0 * lt)));
    if (b1Box(p, vec2(0.020, 0.030))) col = vec3(0.85, 0.15, 0.10);
    if (b1Rect(p, vec4(-0.020, 0.020, 0.03, 0.055))) col = vec3(0.85, 0.65, 0.45);
    if (b1Rect(p, vec4(-0.025, 0.025, 0.055, 0.075))) col = vec3(0.85, 0.15, 0.10);
    VIG_TITLE(col, "KONG", fc, 0.88, 45.0, vec3(0.90, 0.10, 0.10))
    return col;
}
#endif

#if PLAYS(172, 175)
// Link walks right across a checkered meadow; three golden triangles.
vec3 scene_zelda(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = (mod(20.0 * uv.x, 2.0) < 1.0) != (mod(20.0 * uv.y, 2.0) < 1.0) ? vec3(0.18, 0.50, 0.18) : vec3(0.20, 0.55, 0.20);
    vec2 p = uv - vec2(-0.3 + mod(0.25 * lt, 0.7), 0.0);
    const vec3 TUNIC = vec3(0.15, 0.55, 0.15);
    if (b1Box(p, vec2(0.025, 0.04))) col = TUNIC;
    if (b1Rect(p, vec4(-0.020, 0.020, 0.04, 0.075))) col = vec3(0.95, 0.75, 0.55);
    if (b1Rect(p, vec4(-0.025, 0.025, 0.075, 0.100)) || b1Rect(p, vec4(-0.010, 0.010, 0.100, 0.120))) col = TUNIC;
    if (0.025 < p.x && p.x < 0.08 && abs(p.y - 0.02 - 0.03 * sin(3.5 * lt)) < 0.004) col = vec3(0.90, 0.90, 0.98);
    if (b1Rect(p, vec4(-0.045, -0.025, -0.025, 0.025))) col = vec3(0.15, 0.35, 0.85);
    p = uv - vec2(0.35, 0.30);
    for (int i = ZERO; i < 3; i++) {   // each widest along its top edge, pointing down
        vec2 d = p - (i == 0 ? vec2(0.0, 0.035) : vec2(i == 1 ? -0.04 : 0.04, -0.035));
        if (-0.017 < d.y && d.y < 0.017 && abs(d.x) < 0.035 - abs(d.y - 0.017))
            col = vec3(1.0, 0.85, 0.15) * (0.8 + 0.2 * sin(5.0 * lt + float(i)));
    }
    VIG_TITLE(col, "ZELDA", fc, 0.85, 42.0, vec3(1.0, 0.85, 0.15))
    return col;
}
#endif

#if PLAYS(175, 178)
// A swaying 5 x 3 alien formation over stars; the ship below fires.
const vec3 GALAGA_ROW[3] = vec3[3](vec3(1.0, 0.20, 0.20), vec3(1.0, 0.75, 0.20), vec3(0.30, 0.50, 1.0));

vec3 scene_galaga(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(starCell(fc) > 0.0 ? 0.9 : 0.0);
    vec3 sway = 0.03 * sin(2.0 * lt + vec3(0.0, 1.0, 2.0));   // of each row
    bool near = b1Rect(uv, vec4(-0.38, 0.38, 0.04, 0.28));   // the formation's box
    for (int i = ZERO; i < 5 && near; i++)
        for (int j = 0; j < 3; j++) {   // unrolled: each row's sway and colour fold
            vec2 p = uv - vec2(-0.30 + 0.15 * float(i) + sway[j], 0.25 - 0.09 * float(j));
            if (b1Box(p, vec2(0.030, 0.020))) col = GALAGA_ROW[j];
            if (0.020 < abs(p.x) && abs(p.x) < 0.04 && abs(p.y) < 0.010) col = vec3(0.9);
            if (b1Box(vec2(abs(p.x) - 0.010, p.y + 0.005), vec2(0.006))) col = vec3(0.05);   // both eyes
        }
    float a = -0.2 + 0.4 * sin(1.5 * lt);
    vec2 p = uv - vec2(a, -0.35);
    if (abs(p.x) < 0.03 - 2.0 * abs(p.y) && -0.015 < p.y && p.y < 0.03) col = vec3(0.9);
    if (b1Box(p + vec2(0.0, 0.010), vec2(0.05, 0.008))) col = vec3(0.6, 0.6, 0.7);
    if (b1Rect(p, vec4(-0.010, 0.010, -0.025, -0.015))) col = vec3(1.0, 0.30, 0.10);
    for (int i = ZERO; i < 3; i++)   // the shots share the ship's x
        if (b1Box(uv - vec2(a, mod(-0.30 + 1.5 * lt + 0.3 * float(i), 1.2) - 0.4), vec2(0.003, 0.015)))
            col = vec3(0.30, 1.0, 0.30);
    VIG_TITLE(col, "GALAGA", fc, 0.88, 45.0, vec3(1.0, 0.85, 0.20))
    return col;
}
#endif

#if PLAYS(178, 181)
// A light cycle at (b, y) with its trail from x = b to b + tail: the trail
// glows (a mix towards glow), its core line and the cycle are core-coloured.
vec3 tronCycle(vec3 col, vec2 uv, float b, float y, float tail, vec3 glow, vec3 core) {
    if (abs(uv.y - y) < 0.035 && min(b, b + tail) < uv.x && uv.x < max(b, b + tail)) {
        col = mix(col, glow, 0.6);
        if (abs(uv.y - y) < 0.008) col = core;
    }
    return b1Box(uv - vec2(b, y), vec2(0.030, 0.015)) ? core : col;
}

// A cyan grid converging upward, the horizon, two light cycles racing in
// opposite directions.
vec3 scene_tron(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    float g = 0.5 - uv.y;
    if (g > 0.05 && (mod(10.0 * uv.x / g, 1.0) < 0.05 || mod(3.0 * g + 0.8 * lt, 1.0) < 0.03)) col = vec3(0.10, 0.75, 0.95);
    if (abs(uv.y) < 0.005) col = vec3(0.30, 0.90, 1.0);
    col = tronCycle(col, uv, -0.4 + mod(0.25 * lt, 1.4), -0.015, -0.6, vec3(0.10, 0.85, 1.0), vec3(0.30, 1.0, 1.0));
    col = tronCycle(col, uv, 0.4 - mod(0.20 * lt, 1.4), 0.115, 0.6, vec3(1.0, 0.55, 0.10), vec3(1.0, 0.75, 0.30));
    VIG_TITLE(col, "TRON", fc, 0.85, 60.0, vec3(0.30, 1.0, 1.0))
    return col;
}
#endif

#if PLAYS(181, 184)
// A storm sky with lightning, palms, a T-rex with a glowing eye, rain.
vec3 scene_jurassic(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.15, 0.20, 0.20);
    if (fract(sin(floor(2.0 * lt)) * 43.0) > 0.85 && fract(2.0 * lt) < 0.15) col += 0.7;
    for (int i = ZERO; i < 6; i++) {
        float t = -0.5 + 0.2 * float(i), h = 0.35 - 3.0 * abs(uv.x - t);   // crown height at the pixel's x
        if (abs(uv.x - t) < 0.02 && -0.4 < uv.y && uv.y < h) col = vec3(0.05, 0.10, 0.05);
        for (int k = 0; k < 5; k++) {   // unrolled: the leaf directions fold
            float a = 1.2 * float(k);
            vec2 d = vec2(uv.x - t - 0.08 * cos(a), uv.y - h - 0.05 * sin(a));
            if (dot(d, d) < 0.006) col = vec3(0.05, 0.15, 0.05);
        }
    }
    if (uv.y < -0.30) col = vec3(0.15, 0.10, 0.05);
    vec2 p = uv - vec2(-0.10 + 0.03 * sin(lt), -0.05);
    const vec3 DARK = vec3(0.10, 0.15, 0.10);
    if (b1Rect(p, vec4(-0.15, 0.10, -0.20, 0.10)) || b1Rect(p, vec4(0.05, 0.25, 0.05, 0.20))) col = DARK;
    if (b1Box(p - vec2(0.18, 0.12), vec2(0.010))) col = vec3(1.0, 0.30, 0.05);
    if (b1Rect(p, vec4(0.08, 0.24, 0.03, 0.06)) && mod(40.0 * p.x, 1.5) < 0.6) col = vec3(0.95, 0.95, 0.85);
    if (-0.35 < p.x && p.x < -0.10 && abs(p.y + 0.15 + 0.3 * p.x) < 0.03) col = DARK;
    if ((abs(p.x + 0.05) < 0.03 || abs(p.x - 0.05) < 0.03) && -0.35 < p.y && p.y < -0.20) col = DARK;
    col = b1Rain(col, uv, lt, 0, 15, 1.2, 0.015, vec3(0.6), 0.6);
    col = b1Rain(col, uv, lt, 15, 15, 1.2, 0.015, vec3(0.6), 0.6);
    VIG_TITLE(col, "JP", fc, 0.90, 42.0, vec3(1.0, 0.10, 0.05))
    return col;
}
#endif

#if PLAYS(184, 187)
// Neon-striped towers, a road with a moving centre line, a red motorbike
// speeding left with a light trail.
vec3 scene_akira(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    for (int i = ZERO; i < 6; i++) {
        float f = -0.6 + 0.22 * float(i);
        if (b1Rect(uv, vec4(f, f + 0.16, -0.5, 0.4)))
            col = mod(20.0 * uv.y + 1.0, 3.0) < 0.5 ? vec3(0.15, 0.55, 0.85)
                : mod(20.0 * uv.y, 3.0) < 0.5 ? vec3(0.75, 0.15, 0.55) : vec3(0.05, 0.03, 0.10);
    }
    if (uv.y < -0.15)
        col = abs(uv.x) < 0.008 && mod(15.0 * uv.y - 8.0 * lt, 2.0) < 1.0 ? vec3(1.0, 0.85, 0.10) : vec3(0.05);
    float k = 0.4 - mod(0.35 * lt, 1.4);
    if (-0.30 < uv.y && uv.y < -0.20 && k < uv.x && uv.x < k + 0.6) col = mix(vec3(1.0, 0.10, 0.10), col, (uv.x - k) / 0.6);
    vec2 p = uv - vec2(k, -0.25);
    if (b1Box(p, vec2(0.04, 0.020))) col = vec3(0.95, 0.10, 0.10);
    if (length(vec2(abs(p.x) - 0.035, p.y + 0.015)) < 0.015) col = vec3(0.05);   // both wheels
    p = uv - vec2(k, -0.20);
    if (b1Rect(p, vec4(-0.020, 0.020, 0.0, 0.030))) col = vec3(0.90, 0.10, 0.10);
    if (b1Rect(p, vec4(-0.015, 0.015, 0.030, 0.050))) col = vec3(0.95);
    VIG_TITLE(col, "AKIRA", fc, 0.85, 55.0, vec3(1.0, 0.10, 0.10))
    return col;
}
#endif

#if PLAYS(187, 190)
// The blue robot walks right and fires at three helmeted enemies.
vec3 scene_megaman(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.10, 0.10, 0.35);
    if (uv.y < -0.05 + 0.05 * sin(4.0 * uv.x)) col = vec3(0.25, 0.30, 0.55);
    if (uv.y < -0.30)
        col = mod(15.0 * uv.x, 2.0) < 0.1 || mod(15.0 * (uv.y + 0.3), 2.0) < 0.1 ? vec3(0.30) : vec3(0.55, 0.35, 0.25);
    float m = -0.35 + mod(0.25 * lt, 0.6);
    vec2 p = uv - vec2(m, -0.15);
    const vec3 BLUE = vec3(0.15, 0.55, 0.95);
    if (b1Box(p, vec2(0.03, 0.06)) || b1Rect(p, vec4(-0.035, 0.035, 0.06, 0.105))) col = BLUE;
    if (b1Rect(p, vec4(-0.025, 0.025, 0.065, 0.09))) col = vec3(0.95, 0.75, 0.55);
    if (b1Box(vec2(abs(p.x) - 0.010, p.y - 0.075), vec2(0.005))) col = vec3(0.05);   // both eyes
    if (0.03 < p.x && p.x < 0.08 && abs(p.y - 0.02) < 0.012) col = vec3(0.75, 0.75, 0.85);
    float s = mod(1.5 * lt, 1.0);
    p = uv - vec2(m + 0.08 + 1.5 * (s - 0.2), -0.13);
    if (s > 0.2 && dot(p, p) < 0.001) col = vec3(1.0, 1.0, 0.30);
    for (int i = ZERO; i < 3; i++) {
        p = uv - vec2(0.5 - 0.25 * float(i) - mod(0.15 * lt, 1.0), -0.24);
        if (dot(p, p) < 0.0025 && p.y > 0.0) col = vec3(1.0, 0.85, 0.20);
        if (b1Box(p, vec2(0.020, 0.005))) col = vec3(0.10);
    }
    VIG_TITLE(col, "MEGA MAN", fc, 0.87, 40.0, BLUE)
    return col;
}
#endif

#if PLAYS(190, 193)
// A silver car bobbing on a night road, a fire trail, the flux capacitor.
vec3 scene_bttf(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.10) + (starCell(fc) > 0.0 ? 0.9 : 0.0);
    float w = 0.35 * (uv.y + 0.5);   // the road's half-width, 0 at the bottom edge
    if (uv.y < -0.05 && abs(uv.x) < w)
        col = abs(uv.x) < 0.03 * w && mod(20.0 * uv.y + 15.0 * lt, 2.0) < 1.0 ? vec3(1.0, 0.85, 0.10) : vec3(0.10, 0.10, 0.12);
    vec2 p = uv - vec2(0.0, -0.15 + 0.02 * sin(4.0 * lt));
    if (b1Box(p, vec2(0.10, 0.025))) col = vec3(0.70, 0.70, 0.75);
    if (b1Rect(p, vec4(-0.06, 0.04, 0.02, 0.05))) col = vec3(0.75, 0.75, 0.80);
    if (b1Rect(p, vec4(-0.05, 0.03, 0.03, 0.045))) col = vec3(0.10, 0.15, 0.25);
    if (b1Box(vec2(abs(p.x) - 0.06, p.y + 0.020), vec2(0.02, 0.015))) col = vec3(0.05);   // both wheels
    // Fire puffs, in screen space: they do not bob. Pixels outside the box
    // that all of them lie in leave the loop at once.
    bool near = b1Rect(uv, vec4(-0.54, -0.06, -0.21, -0.09));
    for (int i = ZERO; i < 20 && near; i++) {
        float fi = float(i);
        vec2 d = uv - vec2(-0.12 - 0.02 * fi + 0.02 * fract(sin(7.0 * fi + lt) * 43.0),
                           -0.15 + 0.05 * fract(sin(3.0 * fi + 2.0 * lt) * 33.0) - 0.025);
        if (dot(d, d) < 0.001) col += vec3(1.0, 0.55, 0.10) * 0.7;
    }
    if (b1Box(p - vec2(0.0, 0.020), vec2(0.012, 0.008))) col = vec3(0.30, 0.85, 1.0) * (0.6 + 0.4 * sin(20.0 * lt));
    VIG_TITLE(col, "MPH", fc, 0.85, 45.0, vec3(1.0, 0.85, 0.15))
    return col;
}
#endif

#if PLAYS(148, 193)
vec3 scene_extras(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 312.0);
    float x = vigTime(ft_out, 312.0);
    vec3 col = vec3(0.0);
#if PLAYS(148, 151)
    if (k == 0) col = scene_sonic(fc, x);
#endif
#if PLAYS(151, 154)
    if (k == 1) col = scene_hal(fc, x);
#endif
#if PLAYS(154, 157)
    if (k == 2) col = scene_indiana(fc, x);
#endif
#if PLAYS(157, 160)
    if (k == 3) col = scene_terminator(fc, x);
#endif
#if PLAYS(160, 163)
    if (k == 4) col = scene_bladerunner(fc, x);
#endif
#if PLAYS(163, 166)
    if (k == 5) col = scene_ikurrina(fc, x);
#endif
#if PLAYS(166, 169)
    if (k == 6) col = scene_morvat(fc, x);
#endif
#if PLAYS(169, 172)
    if (k == 7) col = scene_kong(fc, x);
#endif
#if PLAYS(172, 175)
    if (k == 8) col = scene_zelda(fc, x);
#endif
#if PLAYS(175, 178)
    if (k == 9) col = scene_galaga(fc, x);
#endif
#if PLAYS(178, 181)
    if (k == 10) col = scene_tron(fc, x);
#endif
#if PLAYS(181, 184)
    if (k == 11) col = scene_jurassic(fc, x);
#endif
#if PLAYS(184, 187)
    if (k == 12) col = scene_akira(fc, x);
#endif
#if PLAYS(187, 190)
    if (k == 13) col = scene_megaman(fc, x);
#endif
#if PLAYS(190, 193)
    if (k == 14) col = scene_bttf(fc, x);
#endif
    return col * vigFade(x);
}
#endif
