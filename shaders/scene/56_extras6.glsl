// Homage batch 6, show time 265 to 289: Alien, Space Invaders, Amiga
// Workbench, KITT, voxel landscape, Dragon Ball, Predator and Q*bert, one
// 12-unit window each from ft_out = 780, faded by the batch.

// A mirrored pair of boxes is one vigBox test on vec2(abs(p.x), p.y).

#if PLAYS(265, 268)
vec3 scene_alien(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    vec3 col = vec3(0.02, 0.03, 0.02);
    for (int i = 0; i < 15; i++) {
        float f = float(i);
        vec2 c = vec2(fract(sin(7.0 * f) * 43.0) * 1.2 - 0.6, mod(fract(sin(3.0 * f) * 17.0) - 0.4 * x, 1.0) - 0.5);
        if (vigBox(u, c, vec2(0.003, 0.03))) col = vec3(0.30, 0.85, 0.55);
    }
    float e = length(vec2(0.7 * u.x, 1.5 * u.y));
    if (e < 0.30) col = vec3(0.08, 0.10, 0.10);
    if (e < 0.28) col = vec3(0.15, 0.15, 0.18);
    if (u.x < -0.10 && abs(u.y + 0.5 * u.x) < 0.08) col = vec3(0.12);
    if (u.y > -0.10 && u.y < -0.05 && abs(u.x) < 0.20 && mod(40.0 * u.x, 1.5) < 0.7) col = vec3(0.85, 0.85, 0.75);
    // The inner jaw strikes for the last 1.5 of every 2.5 units: a small
    // diamond with a row of teeth at its tip.
    vec2 p = u - vec2(0.0, -0.03);
    if (mod(x, 2.5) > 1.0 && abs(p.x) < 0.03 - 0.5 * abs(p.y) && p.y < 0.02) {
        col = vec3(0.75, 0.70, 0.55);
        if (mod(100.0 * p.x, 1.5) < 0.6 && p.y < -0.03) col = vec3(0.95, 0.90, 0.75);
    }
    p = u - vec2(0.05, 0.10);
    if (dot(p, p) < 0.001) col = vec3(0.30, 0.85, 0.30);
    VIG_TITLE(col, "ALIEN", fc, 0.87, 55.0, vec3(0.30, 0.85, 0.30))
    return col;
}
#endif

#if PLAYS(268, 271)
const vec3 INVADER_ROWS[4] = vec3[4](vec3(1.0, 0.20, 0.20), vec3(0.30, 0.90, 0.30), vec3(1.0, 0.85, 0.20), vec3(0.30, 0.55, 1.0));

vec3 scene_invaders(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    vec3 col = vec3(0.0);
    float h = 0.1 * sin(0.8 * x);
    for (int i = 0; i < 8; i++)
        for (int j = 0; j < 4; j++) {
            vec2 p = u - vec2(-0.35 + 0.10 * float(i) + h, 0.32 - 0.08 * float(j));
            if (vigBox(p, vec2(0.0), vec2(0.030, 0.020))) col = INVADER_ROWS[j];
            if (vigBox(vec2(abs(p.x), p.y), vec2(0.008, 0.005), vec2(0.005))) col = vec3(0.05);
        }
    // The cannon and its shots, then the bombs, which sway with the block.
    float g = 0.4 * sin(0.7 * x);
    if (vigBox(u, vec2(g, -0.35), vec2(0.035, 0.010)) || vigBox(u, vec2(g, -0.335), vec2(0.010))) col = vec3(0.30, 0.90, 0.30);
    for (int i = 0; i < 3; i++)
        if (vigBox(u, vec2(g, mod(-0.30 + 1.5 * x + 0.4 * float(i), 1.2) - 0.30), vec2(0.003, 0.015))) col = vec3(0.30, 1.0, 0.30);
    for (int i = 0; i < 5; i++) {
        float f = float(i);
        if (vigBox(u, vec2(fract(sin(13.0 * f) * 43.0) * 0.8 - 0.4 + h, mod(0.25 - 0.4 * x - 0.1 * f, 1.0) - 0.4), vec2(0.003, 0.010))) col = vec3(1.0, 0.15, 0.15);
    }
    VIG_TITLE(col, "INVADERS", fc, 0.10, 40.0, vec3(0.30, 0.90, 0.30))
    return col;
}
#endif

#if PLAYS(271, 274)
vec3 scene_workbench(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 orange = vec3(0.85, 0.55, 0.10);
    // Backdrop dithered on framebuffer pixels, menu bar with its rule.
    vec3 col = mod(floor(fc.x) + floor(fc.y), 2.0) < 0.5 ? vec3(0.05, 0.30, 0.50) : vec3(0.10, 0.35, 0.55);
    if (u.y > 0.42) col = u.y < 0.44 ? orange : vec3(0.98);
    // The window: striped title bar and four disk icons.
    if (abs(u.x) < 0.4 && u.y > -0.20 && u.y < 0.30) {
        col = vec3(0.30, 0.55, 0.85);
        if (u.y > 0.24) col = mod(0.5 * fc.x, 4.0) < 2.0 ? orange : vec3(0.98);
        for (int i = 0; i < 4; i++) {
            vec2 p = u - vec2(-0.30 + 0.20 * float(i), 0.10);
            if (vigBox(p, vec2(0.0), vec2(0.04))) col = vec3(0.10);
            if (vigBox(p, vec2(0.0, 0.005), vec2(0.02, 0.025))) col = vec3(0.75);
            if (vigBox(p, vec2(0.0, -0.02), vec2(0.035, 0.01))) col = vec3(0.98);
        }
    }
    vec2 p = u - vec2(0.15 + 0.05 * sin(x), 0.05 + 0.03 * cos(1.3 * x));
    if (p.x > 0.0 && p.x < 0.03 && p.y > -0.04 && p.y < 0.0 && (p.x < 0.015 || p.x < -0.5 * p.y)) col = vec3(0.05);
    VIG_TITLE(col, "AMIGA", fc, 0.93, 32.0, orange)
    return col;
}
#endif

#if PLAYS(274, 277)
vec3 scene_kitt(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 red = vec3(1.0, 0.10, 0.05);
    vec3 col = vec3(0.02);
    // The road, its streaming centre dashes and edge lines.
    if (u.y < -0.10) {
        col = vec3(0.10);
        if (abs(u.x) < 0.005 && mod(15.0 * u.y + 20.0 * x, 2.0) < 1.0) col = vec3(1.0, 0.85, 0.10);
        if (abs(abs(u.x) - 0.60 * (u.y + 0.5)) < 0.005) col = vec3(0.75);
    }
    if (abs(u.y + 0.10) < 0.005) col = mix(col, vec3(0.30, 0.10, 0.05), 0.5);
    // The car, and its lamp sweeping in a triangle wave over +-0.20.
    vec2 p = u - vec2(0.0, -0.20);
    if (vigBox(p, vec2(0.0), vec2(0.25, 0.05))) col = vec3(0.05);
    if (vigBox(p, vec2(0.0, 0.07), vec2(0.22, 0.02))) col = vec3(0.08);
    if (vigBox(p, vec2(0.0, 0.07), vec2(0.15, 0.015))) col = vec3(0.15, 0.20, 0.25);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.17, -0.030), vec2(0.03, 0.020))) col = vec3(0.02);
    float c = mod(1.5 * x, 2.0);
    float s = 0.20 * (2.0 * (c < 1.0 ? c : 2.0 - c) - 1.0);
    if (vigBox(p, vec2(s, 0.030), vec2(0.015, 0.005))) col = red;
    if (abs(p.y - 0.030) < 0.005 && abs(p.x) < 0.20) col += red * 0.5 * exp(-20.0 * abs(p.x - s));
    VIG_TITLE(col, "KITT", fc, 0.85, 50.0, red)
    return col;
}
#endif

#if PLAYS(277, 280)
vec3 scene_voxel(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 sky = vec3(0.55, 0.75, 0.95);
    vec3 col = length(u - vec2(0.30)) < 0.06 ? vec3(1.0, 0.95, 0.55) : sky;
    // Heights on rows of depth d scrolling toward and across the view. The
    // row where d is 0 (y = 1/30) has no ground line and shows sky.
    if (u.y < 0.10) {
        float q = -2.0 * u.y, d = 1.0 + 15.0 * q;
        float a = u.x * d + 3.0 * x, w = 3.0 * d + 2.0 * x;
        float e = 0.5 * sin(0.3 * a) * cos(0.2 * w) + 0.3 * sin(0.8 * a) * cos(0.7 * w) + 0.3;
        if (d != 0.0 && u.y < 0.10 - 0.15 * e / d) {
            col = e > 0.7 ? vec3(0.98) : mix(vec3(0.35, 0.55, 0.30), vec3(0.85, 0.75, 0.55), (e + 1.0) / 2.0);
            col = mix(col, sky, q);
        }
    }
    VIG_TITLE(col, "VOXEL", fc, 0.85, 45.0, vec3(0.05, 0.10, 0.15))
    return col;
}
#endif

#if PLAYS(280, 283)
// The sparks' hashes depend on the spark alone, so the compiler folds them:
// x of spark i, and the phase of its rise before the time is added.
#define SPARK(i) vec2(fract(sin(7.0 * i) * 43.0) * 1.4 - 0.7, sin(13.0 * i) * 17.0)
const vec2 SPARKS[30] = vec2[30](SPARK(0.0), SPARK(1.0), SPARK(2.0), SPARK(3.0), SPARK(4.0), SPARK(5.0), SPARK(6.0), SPARK(7.0), SPARK(8.0), SPARK(9.0), SPARK(10.0), SPARK(11.0), SPARK(12.0), SPARK(13.0), SPARK(14.0), SPARK(15.0), SPARK(16.0), SPARK(17.0), SPARK(18.0), SPARK(19.0), SPARK(20.0), SPARK(21.0), SPARK(22.0), SPARK(23.0), SPARK(24.0), SPARK(25.0), SPARK(26.0), SPARK(27.0), SPARK(28.0), SPARK(29.0));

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
    for (int i = 0; i < 8; i++) {
        float f = float(i);
        float t = 0.12 + 0.08 * fract(sin(3.0 * f) * 43.0) + 0.02 * sin(15.0 * x + f);
        if (abs(u.x - (-0.05 + 0.015 * f)) < 0.010 && u.y > 0.11 && u.y < t) col = vec3(1.0, 0.90, 0.20);
    }
    // Sparks rising through the band |y| < 0.45 and wrapping.
    for (int i = 0; i < 30; i++) {
        vec2 h = SPARKS[i];
        vec2 c = vec2(h.x, fract(h.y + 0.5 * x) * 0.9 - 0.45);
        if (length(u - c) < 0.005) col += gold;
    }
    VIG_TITLE(col, "SUPER SAIYAN", fc, 0.90, 32.0, gold)
    return col;
}
#endif

#if PLAYS(283, 286)
vec3 scene_predator(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 green = vec3(0.30, 0.85, 0.15), yellow = vec3(1.0, 0.85, 0.10);
    float n = fract(sin(dot(floor(fc / 4.0), vec2(41.0, 289.0))) * 43.0);
    vec3 col = vec3(0.05, 0.20, 0.10) + vec3(0.05, 0.15, 0.10) * n;
    // Two heat shapes graded by their heat k, hottest at the core.
    for (int i = 0; i < 2; i++) {
        float f = float(i);
        vec2 p = u - vec2(-0.25 + 0.30 * f + 0.05 * sin(x * (1.0 + f)), -0.10);
        float e = length(vec2(1.2 * p.x, 0.7 * p.y));
        if (e < 0.10) {
            float k = 1.0 - e / 0.10;
            col = mix(vec3(0.05, 0.55, 0.10), green, k);
            if (k > 0.4) col = mix(green, yellow, 2.0 * (k - 0.4));
            if (k > 0.7) col = mix(yellow, vec3(1.0, 0.15, 0.10), 3.0 * (k - 0.7));
            if (k > 0.9) col = vec3(1.0, 0.95, 0.80);
        }
    }
    // Three dots circling the first shape, and the fixed crosshair.
    for (int i = 0; i < 3; i++) {
        float a = 2.09 * float(i) + x;
        if (length(u - vec2(-0.25 + 0.05 * sin(x) + 0.02 * cos(a), -0.10 + 0.02 * sin(a))) < 0.005) col = vec3(1.0, 0.10, 0.05);
    }
    if (vigBox(u, vec2(-0.25, -0.10), vec2(0.003, 0.05)) || vigBox(u, vec2(-0.25, -0.10), vec2(0.05, 0.003))) col = vec3(1.0, 0.15, 0.10);
    VIG_TITLE(col, "PREDATOR", fc, 0.90, 38.0, vec3(1.0, 0.30, 0.10))
    return col;
}
#endif

#if PLAYS(286, 289)
vec3 scene_qbert(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 orange = vec3(1.0, 0.55, 0.10);
    vec3 col = vec3(0.02);
    // Seven rows of cubes, lower rows over the row above; a top turns green
    // along its diagonal r + c. Cubes of a row are 0.12 wide every 0.13, so
    // only the one whose centre is nearest can hold the pixel.
    for (int r = 0; r < 7; r++) {
        float fr = float(r), c = clamp(floor(u.x / 0.13 + 0.5 * fr + 0.5), 0.0, fr);
        vec2 p = u - vec2((c - 0.5 * fr) * 0.13, 0.30 - 0.09 * fr);
        if (abs(p.x) < 0.06 - 1.5 * abs(p.y) && abs(p.y) < 0.03)
            col = mix(vec3(0.85, 0.20, 0.10), vec3(0.20, 0.85, 0.20), smoothstep(0.0, 1.0, x - 0.3 * (fr + c)));
        if (abs(p.x) < 0.06 && p.y < -0.03 && p.y > -0.12 + 0.5 * abs(p.x) && p.x != 0.0)
            col = p.x < 0.0 ? vec3(0.55, 0.15, 0.08) : vec3(0.30, 0.10, 0.05);
    }
    // The creature hops three cubes along a row, then one row down.
    float q = floor(1.5 * x);
    vec2 p = u - vec2(-0.25 + 0.13 * mod(q, 3.0), 0.30 - 0.09 * floor(q / 3.0) + 0.05 * abs(sin(4.0 * x)));
    vec2 m = vec2(abs(p.x), p.y);
    if (length(p) < 0.03 || vigBox(p, vec2(0.0, -0.0175), vec2(0.015, 0.0075))) col = orange;
    if (vigBox(m, vec2(0.010, 0.005), vec2(0.006))) col = vec3(0.98);
    if (vigBox(m, vec2(0.010, 0.005), vec2(0.003))) col = vec3(0.05);
    VIG_TITLE(col, "QBERT", fc, 0.10, 40.0, orange)
    return col;
}
#endif

#if PLAYS(265, 289)
vec3 scene_extras6(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 780.0);
    float x = vigTime(ft_out, 780.0);
    vec3 col = vec3(0.0);
#if PLAYS(265, 268)
    if (k == 0) col = scene_alien(fc, x);
#endif
#if PLAYS(268, 271)
    if (k == 1) col = scene_invaders(fc, x);
#endif
#if PLAYS(271, 274)
    if (k == 2) col = scene_workbench(fc, x);
#endif
#if PLAYS(274, 277)
    if (k == 3) col = scene_kitt(fc, x);
#endif
#if PLAYS(277, 280)
    if (k == 4) col = scene_voxel(fc, x);
#endif
#if PLAYS(280, 283)
    if (k == 5) col = scene_saiyan(fc, x);
#endif
#if PLAYS(283, 286)
    if (k == 6) col = scene_predator(fc, x);
#endif
#if PLAYS(286, 289)
    if (k == 7) col = scene_qbert(fc, x);
#endif
    return col * vigFade(x);
}
#endif
