// Homage batch 7, show time 289 to 310: MS-DOS prompt, SEGA, Portal, Rocky,
// Matrix pill, Game Boy boot, Rambo. Each vignette draws at its local time x
// (0 <= x < 12) in p = vigUv(fc); the batch applies the fade.

#if PLAYS(289, 292)
// A DOS listing typed line by line, then a blinking block cursor that moves
// to a fresh line at x = 2. Rows left-aligned at 20 px, cells 24 x 30 px.
#define DOS_ROW(S, yf, c) TEXT_ROW(col, S, fc, 20.0, 0.0, (yf) * R.y, 24.0, 30.0, c, 1.0)
vec3 scene_msdos(vec2 fc, float x) {
    vec3 col = vec3(0.02 * (0.85 + 0.15 * sin(3.14159 * fc.y)));
    const vec3 G = vec3(0.85);
    DOS_ROW("C./ DIR", 0.75, G)
    if (x > 0.5) DOS_ROW("COMMAND COM", 0.60, G)
    if (x > 1.0) DOS_ROW("IO SYS", 0.45, G)
    if (x > 1.5) DOS_ROW("ZEPHOL EXE", 0.30, vec3(1.0, 0.85, 0.30))
    vec2 c = x <= 2.0 ? vec2(188.0, 0.75 * R.y) : vec2(20.0, 0.15 * R.y);
    if (mod(2.0 * x, 1.0) < 0.5 && all(greaterThanEqual(fc, c)) && all(lessThan(fc, c + vec2(24.0, 6.0))))
        col = G;
    return col;
}
#endif

#if PLAYS(292, 295)
// The word pulsing between 180 and 220 px, centred both ways on a blue
// gradient; thirty sparkles twinkle over it.
vec3 scene_sega(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = mix(vec3(0.10, 0.15, 0.55), vec3(0.75, 0.85, 1.0), 0.5 * (p.y + 0.5));
    float h = 200.0 * (1.0 + 0.1 * sin(4.0 * x));
    TEXT_CENTRED(col, "SEGA", fc, 0.5 * (R.y - h), h, vec3(0.05, 0.20, 0.75))
    for (int i = ZERO; i < 30; i++) {
        float fi = float(i);
        vec2 c = vec2(fract(sin(7.0 * fi) * 43.0) * 1.4 - 0.7, fract(sin(13.0 * fi) * 17.0) * 0.9 - 0.45);
        if (distance(p, c) < 0.005 * (0.5 + 0.5 * sin(5.0 * x + fi))) col = vec3(1.0);
    }
    return col;
}
#endif

#if PLAYS(295, 298)
// One oval portal, b its scaled distance from the centre: fill, dark
// centre, bright rim.
vec3 portalRing(vec3 col, float b, vec3 fill, vec3 core, vec3 rim) {
    if (b < 0.13) col = fill;
    if (b < 0.11) col = core;
    if (b > 0.13 && b < 0.15) col = rim;
    return col;
}

// A panelled wall, a blue and an orange portal, a Companion Cube between.
vec3 scene_portal(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.15, 0.15, 0.18);
    if (mod(8.0 * p.x, 1.0) < 0.05 || mod(8.0 * p.y, 1.0) < 0.05) col = vec3(0.05);
    col = portalRing(col, length(vec2(p.x + 0.30, 1.6 * p.y)), vec3(0.30, 0.75, 1.0), vec3(0.08, 0.15, 0.25),
                     vec3(0.55, 0.90, 1.0));
    col = portalRing(col, length(vec2(p.x - 0.30, 1.6 * p.y)), vec3(1.0, 0.75, 0.15), vec3(0.25, 0.15, 0.08),
                     vec3(1.0, 0.85, 0.30));
    vec2 q = p - vec2(0.0, -0.15);
    if (vigBox(q, vec2(0.0), vec2(0.06))) {
        col = vec3(0.55, 0.45, 0.35);
        if (abs(q.x) > 0.055 || abs(q.y) > 0.055) col = vec3(0.35);
        // the heart: its two lobes (mirrored in x), then its body
        if (vigDisc(vec2(abs(q.x), q.y), vec2(0.015, 0.010), 0.0004) || (abs(q.x) < 0.7 * abs(q.y) + 0.03 && q.y > -0.020 && q.y < 0.015))
            col = vec3(1.0, 0.30, 0.55);
    }
    VIG_TITLE(col, "PORTAL", fc, 0.87, 45.0, vec3(1.0, 0.55, 0.10))
    return col;
}
#endif

#if PLAYS(298, 301)
const vec3 ROPES7[3] = vec3[3](vec3(0.85, 0.10, 0.10), vec3(0.98), vec3(0.10, 0.30, 0.85));

// A boxer in the frame q: body box and head disc.
vec3 boxer(vec3 col, vec2 q, vec3 body, vec3 head) {
    if (vigBox(q, vec2(0.0), vec2(0.040, 0.08))) col = body;
    if (vigDisc(q, vec2(0.0, 0.10), 0.0015)) col = head;
    return col;
}

// Three spotlights over a ring; Rocky sways and punches to the right.
vec3 scene_rocky(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.05, 0.03, 0.10);
    for (int i = ZERO; i < 3; i++) {
        vec2 q = p - vec2(-0.30 + 0.30 * float(i), 0.45);
        col += vec3(1.0, 0.85, 0.20) * exp(-4.0 * length(q)) * 0.5;
        float k = 0.10 + 0.5 * abs(q.y);   // the cone's half-width below the lamp
        if (q.y < 0.0 && abs(q.x) < k && q.y > -0.6) col += vec3(1.0, 0.85, 0.30) * 0.15 * (1.0 - abs(q.x) / k);
    }
    if (p.y < -0.20) col = vec3(0.75, 0.70, 0.60);
    for (int i = ZERO; i < 3; i++)
        if (abs(p.y - (-0.15 + 0.05 * float(i))) < 0.005 && abs(p.x) < 0.5) col = ROPES7[i];
    const vec3 SKIN = vec3(0.85, 0.65, 0.45), RED = vec3(0.85, 0.10, 0.10);
    vec2 q = p - vec2(-0.15 + 0.03 * sin(4.0 * x), -0.05);
    col = boxer(col, q, SKIN, SKIN);
    if (abs(q.x) < 0.040 && q.y > -0.09 && q.y < -0.04) col = vec3(0.85);   // shorts
    if (q.x > 0.03 && q.x < 0.08 && abs(q.y) < 0.020) col = RED;             // gloves
    col = boxer(col, p - vec2(0.15, -0.05), vec3(0.30, 0.20, 0.15), vec3(0.55, 0.40, 0.30));
    VIG_TITLE(col, "ROCKY", fc, 0.85, 55.0, vec3(1.0, 0.85, 0.20))
    return col;
}
#endif

#if PLAYS(301, 304)
// A pill lying at (cx, -0.05), its upper half lighter.
vec3 pill(vec3 col, vec2 p, float cx, vec3 c, vec3 top) {
    if (vigBox(p, vec2(cx, -0.05), vec2(0.05, 0.015))) col = p.y > -0.05 ? top : c;
    return col;
}

// Green code rain behind an open hand holding a red and a blue pill.
vec3 scene_pill(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.02);
    // Code rain: 40 columns 0.035 apart, each 0.01 wide, so only the
    // nearest one can hold the pixel; eight fading dashes fall in it.
    float fi = floor((p.x + 0.7) / 0.035 + 0.5);
    if (fi >= 0.0 && fi < 40.0 && abs(p.x - (-0.7 + 0.035 * fi)) < 0.005) {
        float y0 = mod(0.5 - 0.3 * x - 0.5 * fract(sin(fi) * 43.0), 1.0) - 0.5;
        for (int k = ZERO; k < 8; k++)
            if (abs(p.y - (y0 - 0.06 * float(k))) < 0.03) col += vec3(0.05, 0.40, 0.10) * (1.0 - float(k) / 8.0);
    }
    vec2 q = p - vec2(0.0, -0.10);
    if (abs(q.x) > 0.14 && abs(q.x) < 0.18 && q.y > -0.15 && q.y < 0.02) col = vec3(0.75, 0.55, 0.40);   // fingers
    if (abs(q.x) < 0.15 && q.y > -0.12 && q.y < -0.02) col = vec3(0.85, 0.65, 0.50);                     // palm
    col = pill(col, p, -0.08, vec3(0.95, 0.10, 0.10), vec3(1.0, 0.30, 0.30));
    col = pill(col, p, 0.08, vec3(0.10, 0.40, 0.95), vec3(0.30, 0.60, 1.0));
    float s = (fc.x - (0.5 * R.x - 160.0)) / 32.0;   // the caption's slot: red, grey, blue words
    vec3 c = s < 3.0 ? vec3(1.0, 0.10, 0.10) : s < 6.0 ? vec3(0.85) : vec3(0.30, 0.60, 1.0);
    VIG_TITLE(col, "RED OR BLU", fc, 0.87, 40.0, c)
    return col;
}
#endif

#if PLAYS(304, 307)
// The handheld's boot: the logo slides down to the middle of the green
// screen inside its bezel, then the whole screen flashes.
vec3 scene_gameboy(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.60, 0.75, 0.35);
    float n = 0.35 - 0.35 * min(1.2 * x, 1.0);
    TEXT_CENTRED(col, "NINTENDO", fc, (0.5 + n) * R.y, 45.0, vec3(0.15, 0.30, 0.10))
    if (abs(p.x) > 0.45 || abs(p.y) > 0.42) col = vec3(0.35, 0.40, 0.20);
    if (x > 1.5 && x < 1.8) col += 0.30;
    return col;
}
#endif

#if PLAYS(307, 310)
// In the jungle, a figure with headband and bandolier fires a machine gun:
// the muzzle flashes twice a unit and shell casings fly up.
vec3 scene_rambo(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.10, 0.25, 0.15);
    for (int i = ZERO; i < 12; i++) {   // leaves
        float fi = float(i);
        vec2 d = p - vec2(fract(sin(13.0 * fi) * 43.0) * 1.4 - 0.7, fract(sin(41.0 * fi) * 17.0) * 0.9 - 0.45);
        if (d.x * d.x + (2.0 * d.y) * (2.0 * d.y) < 0.005) col = vec3(0.05, 0.15, 0.05);
    }
    if (p.y < -0.30) col = vec3(0.30, 0.20, 0.10);
    if (vigBox(p, vec2(0.0), vec2(0.06, 0.15))) col = vec3(0.75, 0.55, 0.40);
    if (abs(p.x + 0.5 * p.y) < 0.015 && abs(p.y) < 0.15) col = vec3(0.85, 0.65, 0.20);   // bandolier
    for (int i = ZERO; i < 6; i++)   // rounds along the other diagonal
        if (length(p - vec2(-0.06 + 0.024 * float(i), -0.12 + 0.048 * float(i))) < 0.008) col = vec3(0.95, 0.85, 0.30);
    if (vigDisc(p, vec2(0.0, 0.18), 0.003)) col = vec3(0.85, 0.65, 0.45);
    if (abs(p.x) < 0.055 && abs(p.y - 0.18) < 0.010) col = vec3(0.85, 0.10, 0.10);   // headband
    for (int i = ZERO; i < 5; i++)   // hair
        if (abs(p.x - (-0.06 + 0.005 * float(i))) < 0.008 && p.y > 0.08 && p.y < 0.16) col = vec3(0.15, 0.10, 0.05);
    if (p.x > 0.06 && p.x < 0.30 && abs(p.y + 0.03) < 0.012) col = vec3(0.10);   // gun
    float f = mod(x, 0.5);
    if (f < 0.1 && length(p - vec2(0.30, -0.03)) < 0.08) col += vec3(1.0, 0.75, 0.20) * (1.0 - f / 0.1);
    for (int i = ZERO; i < 5; i++) {   // shells
        float fi = float(i);
        if (vigBox(p, vec2(0.10 + 0.02 * fi, mod(-0.10 + 1.5 * x + 0.2 * fi, 1.0) - 0.5), vec2(0.003, 0.006)))
            col = vec3(1.0, 0.85, 0.30);
    }
    VIG_TITLE(col, "RAMBO", fc, 0.87, 55.0, vec3(1.0, 0.10, 0.10))
    return col;
}
#endif

#if PLAYS(289, 310)
vec3 scene_extras7(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 876.0);
    float x = vigTime(ft_out, 876.0);
    vec3 col = vec3(0.0);
#if PLAYS(289, 292)
    if (k == 0) col = scene_msdos(fc, x);
#endif
#if PLAYS(292, 295)
    if (k == 1) col = scene_sega(fc, x);
#endif
#if PLAYS(295, 298)
    if (k == 2) col = scene_portal(fc, x);
#endif
#if PLAYS(298, 301)
    if (k == 3) col = scene_rocky(fc, x);
#endif
#if PLAYS(301, 304)
    if (k == 4) col = scene_pill(fc, x);
#endif
#if PLAYS(304, 307)
    if (k == 5) col = scene_gameboy(fc, x);
#endif
#if PLAYS(307, 310)
    if (k == 6) col = scene_rambo(fc, x);
#endif
    return col * vigFade(x);
}
#endif
