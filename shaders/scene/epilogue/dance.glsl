// The dance: three chapters of neon backgrounds under a huge "DANCE" that
// pulses on its own kick, with twinkling stars and sixty spiralling glows.
// It runs on the script time tau itself (6 <= tau < 30), not on a local
// time, and is black from 26.
// The neon pairs (A, B), stepped by int(2.666 tau) mod 6.
const vec3 DANCE_A[6] = vec3[6](vec3(1.0, 0.1, 0.6), vec3(0.9, 0.9, 0.1), vec3(0.4, 1.0, 0.3),
                                vec3(1.0, 0.5, 0.1), vec3(0.2, 1.0, 0.8), vec3(1.0, 0.9, 0.3));
const vec3 DANCE_B[6] = vec3[6](vec3(0.1, 0.9, 1.0), vec3(1.0, 0.2, 0.4), vec3(0.9, 0.2, 1.0),
                                vec3(0.2, 0.6, 1.0), vec3(1.0, 0.1, 0.5), vec3(0.3, 0.2, 1.0));
// Glow colours of the particles 0 to 3 mod 5; the fifth is white.
const mat4x3 DANCE_GLOW = mat4x3(vec3(1.00, 0.31, 0.78), vec3(0.78, 0.39, 1.00), vec3(0.39, 0.78, 1.00),
                                 vec3(1.00, 0.86, 0.55));

// 2^x for x <= 0, to 1e-4 of itself: cheaper than exp2 on llvmpipe.
float danceExp2(float x) {
    x = max(x, -126.0);
    float n = floor(x), f = x - n;
    return intBitsToFloat((int(n) + 127) << 23) * (0.999925 + f * (0.695834 + f * (0.226067 + f * 0.0780245)));
}

// The glow of particle i at the point (rad, u), u its angle in turns. Each
// particle spirals outward over a life of 4 units, the lives staggered, and
// glows brightest at mid-life. Called with constant i, so that what depends
// on i alone folds away.
float danceGlow(float i, float tau, float rad, float u) {
    float phase = fract(0.371 * i + 0.25 * tau);
    float pr = phase * (0.55 + 0.35 * fract(7.31 * i));
    // w: the angle from the particle, in turns, wrapped to half a turn
    float w = u - 0.38181131 * i - phase * (0.31830989 + 0.23873241 * fract(13.71 * i));
    w -= round(w);
    float s = w * w;
    float h = w * (3.14158202 + s * (-5.1671428 + s * (2.54189903 - 0.554636197 * s)));   // sin(pi w)
    float dr = rad - pr;
    // exp(-40 |p - q|^2) of the particle p and the point q, by the law of cosines
    return phase * (0.56 - 0.56 * phase) * danceExp2(-57.707802 * (dr * dr + 4.0 * rad * pr * h * h));
}

vec3 scene_dance(vec2 fc, float tau) {
    if (tau >= 26.0) return vec3(0.0);
    float beat = exp(-10.0 * mod(tau, 0.375));   // a kick every 0.375
    vec2 uv = vigUv(fc) * (1.0 - 0.06 * beat);    // zoom in on the kick
    int chapter = min(int(tau / 6.0), 3);
    int pal = int(tau * 2.666) % 6;
    vec3 a, b;
    for (int k = 0; k < 6; k++)   // unrolled: no table read at a computed index
        if (k == pal) {
            a = DANCE_A[k];
            b = DANCE_B[k];
        }
    float rad = length(uv);
    float ang = rad > 0.0 ? atan(uv.y, uv.x) : 0.0;
    float ka = ang;   // angle at which the particles are looked up
    vec3 col;
    if (chapter == 1) {
        // Warp: one streak per 64th of the circle, running out to 1.5.
        float slice = floor(ang * 64.0 / 6.28318);
        float sh = fract(sin(12.9898 * slice) * 43758.5453);
        float dist = abs(rad - 1.5 * fract(sh + 0.6 * tau));
        col = mix(a, b, sh) * (1.0 - smoothstep(0.0, 0.05, dist)) * 0.7 + vec3(0.03, 0.01, 0.10);
    } else if (chapter == 2) {
        // Moire: a breathing grid crossed by outgoing rings.
        vec2 g = uv * (8.0 + 4.0 * sin(tau));
        float g1 = 0.5 + 0.5 * sin(g.x + 2.0 * tau);
        float g2 = 0.5 + 0.5 * sin(g.y + 1.7 * tau);
        float g3 = 0.5 + 0.5 * sin(20.0 * rad - 5.0 * tau);
        col = mix(a, b, g1 * g2 * g3) * (0.35 + 0.4 * g3);
    } else {
        // Sawtooth rings and one shockwave every 2.5; the particles are
        // folded eight ways about the centre.
        ka = mod(ang + 0.5 * tau, 6.28318 / 8.0) - 3.14159 / 8.0;
        float ring = fract(6.0 * rad - 3.5 * tau);
        col = mix(a, b, ring) * (0.35 + 0.4 * ring)
            + 0.6 * (1.0 - smoothstep(0.0, 0.05, abs(rad - 1.5 * fract(0.4 * tau))));
    }
    col += 0.35 * beat;   // strobe
    float s = starCell(fc);
    if (s > 0.0) col += vec3(1.0, 0.95, 0.85) * 0.9 * (0.5 + 0.5 * sin(100.0 * s + tau * (3.0 + 5.0 * s)));
    // Sixty particles, summed per colour: particle i has colour i mod 5.
    vec4 glow = vec4(0.0);
    float white = 0.0;
    float u = ka * 0.15915494;
#define DANCE_5(i) glow += vec4(danceGlow(i, tau, rad, u), danceGlow(i + 1.0, tau, rad, u), danceGlow(i + 2.0, tau, rad, u), danceGlow(i + 3.0, tau, rad, u)); white += danceGlow(i + 4.0, tau, rad, u);
#define DANCE_20(i) DANCE_5(i) DANCE_5(i + 5.0) DANCE_5(i + 10.0) DANCE_5(i + 15.0)
    DANCE_20(0.0) DANCE_20(20.0) DANCE_20(40.0)
    col += DANCE_GLOW * glow + white;
    float h = 200.0 * (1.0 + 0.35 * beat);
    TEXT_ROW(col, "DANCE", fc, 0.5 * R.x, 0.5, 0.5 * (R.y - h), 0.8 * h, h, vec3(1.0), 0.9)
    return col * (1.0 - smoothstep(24.0, 26.0, tau));
}
