// Arcade vignettes: platformer, maze chase, Pong and Asteroids, each at its
// local time x (0 <= x < 12). Figures in uv, boxes and ranges strict.

#if PLAYS(109, 112) || PLAYS(139, 141)
// One part of a sprite drawn from a table, at the offset m from the
// sprite's centre. kind 0: the box b.x < m.x < b.z, b.y < m.y < b.w;
// kind 1: the same box and its mirror image (tested on abs(m.x));
// kind 2: the disc at b.xy of squared radius b.z.
bool inPart(vec2 m, vec4 b, int kind) {
    if (kind == 2) return dot(m - b.xy, m - b.xy) < b.z;
    if (kind == 1) m.x = abs(m.x);
    return all(greaterThan(m, b.xy)) && all(lessThan(m, b.zw));
}
#endif

#if PLAYS(109, 112)
// A soft puff: 1 inside radius a, fading out to 0 at b.
float puff(vec2 p, float a, float b) {
    return 1.0 - smoothstep(a, b, length(p));
}

// The hero (offset m from his centre), then the walking mushroom (offset
// k), part by part in drawing order; ink = colour + 16 * kind. The
// overalls are drawn whole before the shirt rather than around it after
// it: the same picture. Entry 19 is the mushroom's cap, cut round on top.
const int PF_PARTS = 25;
const vec4 PF_PART[PF_PARTS] = vec4[PF_PARTS](
    vec4(-0.040, 0.075, 0.045, 0.110), vec4(-0.055, 0.060, 0.060, 0.075),   // cap
    vec4(-0.016, 0.081, -0.006, 0.105), vec4(0.010, 0.081, 0.020, 0.105),   // M
    vec4(-0.003, 0.088, 0.007, 0.101),
    vec4(-0.035, 0.015, 0.040, 0.060), vec4(0.032, 0.020, 0.048, 0.045),    // face, ears
    vec4(0.009, 0.037, 0.021, 0.053), vec4(0.014, 0.040, 0.020, 0.050),     // eye, pupil
    vec4(-0.020, 0.020, 0.035, 0.030),                                       // moustache
    vec4(-0.040, -0.050, 0.045, 0.015), vec4(-0.020, -0.020, 0.025, 0.015), // overalls, shirt
    vec4(-0.055, -0.010, -0.038, 0.010), vec4(0.045, -0.010, 0.062, 0.010), // arms
    vec4(-0.062, -0.020, -0.052, 0.000), vec4(0.058, -0.020, 0.068, 0.000), // gloves
    vec4(0.016, -0.014, 0.024, -0.006),                                      // buttons
    vec4(-0.045, -0.075, 0.048, -0.050), vec4(-0.005, -0.075, 0.005, -0.050), // boots, gap
    vec4(-0.055, -0.005, 0.055, 0.055), vec4(-0.050, -0.055, 0.050, -0.005), // cap, body
    vec4(0.010, -0.075, 0.050, -0.055), vec4(0.006, 0.006, 0.034, 0.034),   // feet, eyes
    vec4(0.013, 0.010, 0.027, 0.024), vec4(0.006, 0.032, 0.034, 0.038));   // pupils, brows
const int PF_INK[PF_PARTS] = int[PF_PARTS](0, 0, 1, 1, 1, 2, 18, 1, 3, 4, 5, 0, 0, 0, 1, 1, 22, 4, 0,
                                           7, 8, 25, 17, 19, 19);
const vec3 PF_COL[10] = vec3[10](vec3(1.0, 0.15, 0.15), vec3(1.0), vec3(1.0, 0.75, 0.55), vec3(0.0),
    vec3(0.35, 0.15, 0.05), vec3(0.20, 0.30, 1.00), vec3(1.0, 1.0, 0.2), vec3(0.65, 0.35, 0.15),
    vec3(0.55, 0.28, 0.10), vec3(0.15, 0.08, 0.05));

vec3 scene_platformer(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.42, 0.55, 1.0);
    // Each loop runs only for pixels in the band its figures can reach.
    for (int c = ZERO; c < (uv.y > 0.24 && uv.y < 0.53 ? 3 : 0); c++) {
        float fcv = float(c);
        vec2 p = uv - vec2(mod(0.6 + 0.9 * fcv - 0.08 * x, 2.0) - 1.0, 0.30 + 0.08 * fcv);
        float w = puff(p, 0.04, 0.06) + puff(p - vec2(0.05, 0.0), 0.035, 0.05)
                + puff(p + vec2(0.05, 0.0), 0.035, 0.05) + puff(p - vec2(0.03, 0.02), 0.03, 0.045);
        col = mix(col, vec3(1.0), min(1.0, w));
    }
    for (int c = ZERO; c < (abs(uv.y + 0.24) < 0.05 ? 4 : 0); c++) {
        vec2 p = uv - vec2(mod(0.7 * float(c) - 0.30 * x, 2.5) - 1.25, -0.24);
        float w = puff(p, 0.04, 0.05) + puff(p - vec2(0.05, 0.0), 0.035, 0.045)
                + puff(p + vec2(0.05, 0.0), 0.035, 0.045);
        col = mix(col, vec3(0.10, 0.75, 0.15), min(1.0, w));
    }
    // Pipes (up to y = -0.09) and question blocks (from 0.01) never overlap,
    // so one loop draws both.
    for (int i = ZERO; i < (uv.y < 0.09 ? 2 : 0); i++) {
        float px = mod(1.2 * float(i) + 0.4 - 0.5 * x, 2.5) - 1.25;
        if (vigBox(uv, vec2(px, -0.21), vec2(0.06, 0.11)))
            col = uv.x > px + 0.03 ? vec3(0.06, 0.50, 0.10)
                : uv.x < px - 0.045 ? vec3(0.55, 1.0, 0.55) : vec3(0.10, 0.72, 0.15);
        if (vigBox(uv, vec2(px, -0.105), vec2(0.08, 0.015)))
            col = uv.y > -0.10 ? vec3(0.55, 1.0, 0.55) : vec3(0.10, 0.72, 0.15);
        // Question block, with its white question mark.
        vec2 q = uv - vec2(mod(1.5 * float(i) + 0.85 - 0.5 * x, 2.5) - 1.25, 0.05);
        if (vigBox(q, vec2(0.0), vec2(0.04))) {
            col = any(greaterThan(abs(q), vec2(0.035))) ? vec3(0.55, 0.25, 0.05) : vec3(1.0, 0.75, 0.10);
            if (vigBox(q, vec2(0.0), vec2(0.008, 0.005)) || vigBox(q, vec2(0.008, 0.010), vec2(0.005))
                || (q.y > 0.015 && abs(q.x) < 0.015)) col = vec3(1.0);
        }
    }
    if (uv.y < -0.32) {   // ground bricks, 30 x 20 px in a running bond
        vec2 b = vec2(fc.x + x * 0.5 * R.y, fc.y);
        float u = fract(b.x / 30.0 + ((int(b.y / 20.0) & 1) == 1 ? 0.5 : 0.0));
        float v = fract(b.y / 20.0);
        col = (u < 0.06 || u > 0.94 || v < 0.10 || v > 0.90) ? vec3(0.35, 0.15, 0.05) : vec3(0.85, 0.50, 0.20);
    }
    vec2 d = uv - vec2(1.0 - 1.35 * mod(x, 1.8), -0.29);   // sliding block
    if (vigBox(d, vec2(0.0), vec2(0.045, 0.030))) {
        col = any(greaterThan(abs(d), vec2(0.040, 0.025))) ? vec3(0.30, 0.15, 0.05) : vec3(0.60, 0.30, 0.10);
        if (all(lessThan(abs(abs(d) - vec2(0.035, 0.020)), vec2(0.005)))) col = vec3(1.0, 0.75, 0.10);
    }
    float j = mod(x + 0.35, 1.8);
    vec2 m = uv - vec2(-0.4, -0.245 + (j < 0.8 ? 0.20 * sin(3.927 * j) : 0.0));
    float g = 0.55 - 0.20 * x;
    vec2 k = uv - vec2(g < -0.6 ? 0.6 : g, -0.24);
    // Only pixels near the hero or the mushroom go through the parts.
    int n = all(lessThan(abs(m), vec2(0.07, 0.115))) || all(lessThan(abs(k), vec2(0.06, 0.08))) ? PF_PARTS : 0;
    for (int i = ZERO; i < n; i++) {
        vec2 p = i < 19 ? m : k;
        if (inPart(p, PF_PART[i], PF_INK[i] >> 4)
            && (i != 19 || length(vec2(p.x, 1.4 * max(0.0, p.y - 0.02))) < 0.055))
            col = PF_COL[PF_INK[i] & 15];
    }
    return col * vigFade(x);
}
#endif

#if PLAYS(112, 115) || PLAYS(118, 121)
// The angle of p, with the centre itself (where atan is undefined) at 0.
float angleOf(vec2 p) {
    return p == vec2(0.0) ? 0.0 : atan(p.y, p.x);
}
#endif

#if PLAYS(112, 115)
// The maze walls, mirrored about x = 0, as boxes (centre, half-size) in
// (abs(x), y): the border, then the upper and lower inverted Ts.
const vec4 MZ_WALL[7] = vec4[7](vec4(0.95, 0.0, 0.008, 0.42), vec4(0.0, -0.50, 0.95, 0.008),
    vec4(0.0, 0.35, 0.95, 0.008), vec4(0.55, 0.20, 0.20, 0.010), vec4(0.55, 0.25, 0.010, 0.05),
    vec4(0.55, -0.225, 0.010, 0.075), vec4(0.55, -0.30, 0.15, 0.010));
const vec3 MZ_GHOST[3] = vec3[3](vec3(1.0, 0.2, 0.2), vec3(1.0, 0.6, 1.0), vec3(0.4, 1.0, 1.0));

vec3 scene_maze(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    // The dots do not overlap: only the nearest one can hold the pixel.
    ivec2 n = ivec2(floor((uv - vec2(-0.9, -0.45)) / 0.09 + 0.5));
    vec2 dc = vec2(-0.9, -0.45) + 0.09 * vec2(n);
    if (all(greaterThanEqual(n, ivec2(0))) && all(lessThan(n, ivec2(20, 10))) && length(uv - dc) < 0.008
        && x < 0.15 * float(n.x) + 0.30 * float(n.y)) col = vec3(1.0, 0.85, 0.6);
    float cx = -0.85 + 0.12 * x;
    vec2 p = uv - vec2(cx, -0.05);
    if (length(p) < 0.06 && abs(angleOf(p)) > 0.6 * abs(sin(8.0 * x))) col = vec3(1.0, 1.0, 0.20);
    for (int g = ZERO; g < (abs(uv.y + 0.05) < 0.05 ? 3 : 0); g++) {   // only in the ghosts' band
        float fg = float(g);
        vec2 q = uv - vec2(cx - 0.20 - 0.15 * fg + 0.02 * sin(2.0 * x + fg), -0.05);
        if (length(q) < 0.05) col = MZ_GHOST[g];
        q = vec2(abs(q.x), q.y) - vec2(0.015, 0.010);
        if (vigBox(q, vec2(0.0), vec2(0.010))) col = vec3(1.0);
        if (vigBox(q, vec2(0.0), vec2(0.005, 0.006))) col = vec3(0.1, 0.1, 1.0);
    }
    vec2 a = vec2(abs(uv.x), uv.y);
    bool wall = vigBox(uv, vec2(0.0, 0.02), vec2(0.15, 0.06)) && (a.x > 0.14 || abs(uv.y - 0.02) > 0.055);
    for (int i = 0; i < 7; i++) wall = wall || vigBox(a, MZ_WALL[i].xy, MZ_WALL[i].zw);
    if (wall) col = vec3(0.20, 0.20, 1.0);
    return col * vigFade(x);
}
#endif

#if PLAYS(115, 118)
vec3 scene_pong(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    if (abs(uv.x) < 0.005 && fract(15.0 * uv.y) < 0.5) col = vec3(0.6);
    float b = 0.9 * (0.35 * sin(1.5 * x));
    vec2 h = vec2(0.015, 0.10);
    if (vigBox(uv, vec2(-0.85, b), h) || vigBox(uv, vec2(0.85, -b), h)
        || vigBox(uv, vec2(0.80 * sin(2.5 * x), 0.40 * sin(3.7 * x)), vec2(0.015))) col = vec3(1.0);
    TEXT_ROW(col, int[1](digitG(int(x) % 10)), fc, 0.4 * R.x, 0.5, 0.85 * R.y, 48.0, 60.0, vec3(1.0), 1.0)
    TEXT_ROW(col, int[1](digitG(int(0.7 * x) % 10)), fc, 0.6 * R.x, 0.5, 0.85 * R.y, 48.0, 60.0, vec3(1.0), 1.0)
    return col * vigFade(x);
}
#endif

#if PLAYS(118, 121)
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
    for (int b = ZERO; b < 6; b++) {
        vec2 p = uv - head * fract(1.5 * x + 0.16 * float(b));
        if (dot(p, p) < 0.0006) col = vec3(1.0, 1.0, 0.4);
    }
    return col * vigFade(x);
}
#endif
