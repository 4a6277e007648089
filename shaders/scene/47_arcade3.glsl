// Arcade vignettes: DVD logo, corridor, street fighter, flappy bird, blue
// screen and the closing insert-coin screen, each at its local time x. The
// street fighter and the insert-coin screen are only asked for x < 8.

#if PLAYS(133, 136)
const vec3 DVD_COL[6] = vec3[6](vec3(1.0, 0.30, 0.30), vec3(0.30, 1.0, 0.30), vec3(0.30, 0.30, 1.0),
                                vec3(1.0, 1.0, 0.30), vec3(0.30, 1.0, 1.0), vec3(1.0, 0.30, 1.0));

// The logo changes colour each time 1.7 x or 2.3 x passes a whole number.
vec3 scene_dvd(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    vec2 P = vec2(0.60 * sin(1.7 * x), 0.30 * sin(2.3 * x)), d = uv - P;
    if (vigBox(d, vec2(0.0), vec2(0.28, 0.12)))
        col = DVD_COL[int(floor(1.7 * x + 1.0) + floor(2.3 * x + 1.0)) % 6]
            * (abs(d.x) > 0.275 || abs(d.y) > 0.115 ? 0.5 : 1.0);
    P = P * R.y + 0.5 * R;
    TEXT_ROW(col, "DVD", fc, P.x, 0.5, P.y - 65.0, 104.0, 130.0, vec3(0.0), 1.0)
    return col * vigFade(x);
}
#endif

#if PLAYS(136, 139)
// The corridor: walls whose inner edge narrows from 0.5 at the horizon to
// 0.25 at the top and bottom, sliding bricks, an enemy that recedes.
vec3 scene_corridor(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = uv.y < 0.0 ? mix(vec3(0.20, 0.15, 0.10), vec3(0.10, 0.08, 0.06), -2.0 * uv.y) : vec3(0.20, 0.20, 0.28);
    float e = 0.5 - 0.5 * abs(uv.y), ax = abs(uv.x);
    if (ax > e && ax < 1.5) {
        col = mix(vec3(0.55, 0.35, 0.25), vec3(0.20, 0.12, 0.08), 1.0 - ax / (e + 0.001));
        if (mod(floor(12.0 * (uv.x + 0.7 * x)) + floor(10.0 * uv.y), 2.0) < 1.0) col *= 0.85;
    }
    float s = 0.05 + 0.15 * (1.0 - mod(0.1 * x, 1.0));
    vec2 d = uv - vec2(0.05 * sin(2.0 * x), 0.0);
    if (vigBox(d, vec2(0.0), vec2(s, 1.5 * s))) col = vec3(0.15, 0.05, 0.05);
    if (vigBox(vec2(abs(d.x), d.y), vec2(0.4 * s, 0.7 * s), vec2(0.15 * s))) col = vec3(1.0, 0.1, 0.1);
    TEXT_ROW(col, "HP 100", fc, 30.0, 0.0, 30.0, 24.0, 30.0, vec3(1.0, 0.30, 0.30), 1.0)
    return col * vigFade(x);
}
#endif

#if PLAYS(139, 141)
// The fighter, part by part at the offset from his centre (inPart kinds);
// ink = colour + 16 * kind: white gi, belt, skin, headband.
const vec4 SF_PART[7] = vec4[7](vec4(-0.05, -0.10, 0.05, 0.10), vec4(-0.05, -0.20, 0.05, -0.05),
    vec4(-0.05, -0.04, 0.05, -0.02), vec4(0.0, 0.13, 0.0025, 0.0), vec4(-0.05, 0.127, 0.05, 0.143),
    vec4(0.03, 0.005, 0.15, 0.035), vec4(0.15, 0.02, 0.001, 0.0));
const int SF_INK[7] = int[7](0, 0, 1, 34, 3, 0, 34);
const vec3 SF_COL[4] = vec3[4](vec3(0.85), vec3(0.10), vec3(1.0, 0.75, 0.55), vec3(1.0, 0.10, 0.10));

// A fireball every 3 units: half a unit of empty hands, then a growing
// ball flying right.
vec3 scene_fighter(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = uv.y < -0.35 ? vec3(0.35, 0.20, 0.10) : vec3(0.10, 0.05, 0.20);
    vec2 r = uv - vec2(-0.4, -0.15);
    for (int i = 0; i < 7; i++)
        if (inPart(r, SF_PART[i], SF_INK[i] >> 4)) col = SF_COL[SF_INK[i] & 15];
    float g = mod(x, 3.0) - 0.5;
    if (g > 0.0) {
        float q = 0.06 + 0.03 * g, d = length(uv - vec2(-0.20 + 0.6 * g, -0.13));
        if (d < q) col = vec3(0.5, 0.8, 1.0);
        if (d < 0.7 * q) col = vec3(0.85, 0.95, 1.0);
        if (d < 0.4 * q) col = vec3(1.0);
    }
    VIG_TITLE(col, "HADOUKEN?", fc, 0.80, 50.0, vec3(1.0, 1.0, 0.30))
    return col * vigEnvelope(x, 6.5, 8.0);
}
#endif

#if PLAYS(142, 145)
vec3 scene_flappy(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.42, 0.75, 0.85);
    if (uv.y < -0.40) col = mod(fc.x + 100.0 * x, 20.0) < 10.0 ? vec3(0.75, 0.65, 0.30) : vec3(0.85, 0.75, 0.35);
    if (uv.y > -0.42 && uv.y < -0.40) col = vec3(0.30, 0.80, 0.20);
    for (int p = ZERO; p < 3; p++) {
        float px = mod(0.8 * float(p) + 0.5 - 0.35 * x, 2.0) - 1.0, gy = 0.15 * sin(3.0 * float(p));
        vec3 pipe = uv.x > px + 0.05 ? vec3(0.10, 0.55, 0.10) : vec3(0.20, 0.75, 0.20);
        if (abs(uv.x - px) < 0.08 && (uv.y > gy + 0.20 || (uv.y > -0.40 && uv.y < gy - 0.20)))
            col = uv.y > gy + 0.35 && uv.y < gy + 0.40 ? vec3(0.15, 0.65, 0.15) : pipe;
    }
    // The bird: its eye, beak and wing only inside the body's ellipse.
    vec2 b = uv - vec2(-0.35, 0.15 * sin(3.5 * x));
    vec2 e = vec2(1.2 * b.x, b.y);
    if (dot(e, e) < 0.003) {
        col = vec3(1.0, 0.85, 0.20);
        if (vigBox(b, vec2(0.025, 0.008), vec2(0.010, 0.012))) col = vec3(1.0);
        if (vigBox(b, vec2(0.028, 0.010), vec2(0.005, 0.007))) col = vec3(0.0);
        if (b.x > 0.03 && b.x < 0.055 && abs(b.y) < 0.010) col = vec3(1.0, 0.55, 0.10);
        if (vigBox(b, vec2(-0.005, -0.005 - 0.02 * sin(15.0 * x)), vec2(0.020, 0.010))) col = vec3(0.85, 0.60, 0.10);
    }
    return col * vigFade(x);
}
#endif

#if PLAYS(145, 148)
// The crash screen; black from x = 10.
vec3 scene_bluescreen(vec2 fc, float x) {
    vec3 col = vec3(0.05, 0.30, 0.85);
    vec2 p = fc - vec2(0.15 * R.x + 25.6, 0.75 * R.y + 40.0);
    p.y = abs(p.y) - 20.0;
    if (dot(p, p) < 30.0) col = vec3(1.0);
    float x0 = 0.15 * R.x;
    TEXT_ROW(col, "SORRY", fc, x0, 0.0, 0.55 * R.y, 44.0, 55.0, vec3(1.0), 1.0)
    TEXT_ROW(col, "YOUR PC RAN OUT OF KBS", fc, x0, 0.0, 0.40 * R.y, 32.0, 40.0, vec3(1.0), 1.0)
    TEXT_ROW(col, "PRESS ANY KEY TO CRY", fc, x0, 0.0, 0.20 * R.y, 25.6, 32.0, vec3(1.0), 1.0)
    return col * vigEnvelope(x, 9.0, 10.0);
}
#endif

#if PLAYS(334, 337)
// GAME OVER and a blinking INSERT COIN under still stars.
vec3 scene_insertcoin(vec2 fc, float x) {
    vec3 col = vec3(starCell(fc) > 0.0 ? 0.9 : 0.0);
    VIG_TITLE(col, "GAME OVER", fc, 0.55, 100.0, vec3(1.0, 0.20, 0.20))
    if (fract(1.6 * x) < 0.55) {
        VIG_TITLE(col, "INSERT COIN", fc, 0.30, 55.0, vec3(1.0, 1.0, 0.30))
    }
    return col * vigEnvelope(x, 6.5, 8.0);
}
#endif
