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

// The glow of particle i at the point (rad, ka) in polar form. Each
// particle spirals outward over a life of 4 units, the lives staggered, and
// glows brightest at mid-life.
float danceGlow(float i, float tau, float rad, float ka) {
    float phase = fract(0.371 * i + 0.25 * tau);
    float pr = phase * (0.55 + 0.35 * fract(7.31 * i));
    float pa = 2.399 * i + phase * (2.0 + 1.5 * fract(13.71 * i));
    float dr = rad - pr;
    return 4.0 * phase * (1.0 - phase) * 0.14 * exp(-40.0 * (dr * dr + 2.0 * rad * pr * (1.0 - cos(ka - pa))));
}

vec3 scene_dance(vec2 fc, float tau) {
    if (tau >= 26.0) return vec3(0.0);
    float beat = exp(-10.0 * mod(tau, 0.375));   // a kick every 0.375
    vec2 uv = vigUv(fc) * (1.0 - 0.06 * beat);    // zoom in on the kick
    int chapter = min(int(tau / 6.0), 3);
    int pal = int(tau * 2.666) % 6;
    float rad = length(uv);
    float ang = rad > 0.0 ? atan(uv.y, uv.x) : 0.0;
    // The angle at which the particles are looked up: folded eight ways
    // about the centre in the sawtooth chapters, the first and the last.
    float ka = chapter == 1 || chapter == 2 ? ang : mod(ang + 0.5 * tau, 6.28318 / 8.0) - 3.14159 / 8.0;
    // Sixty particles, summed per colour: particle i has colour i mod 5.
    vec4 glow = vec4(0.0);
    float white = 0.0;
    vec3 a, b;
    // Unrolled, as the tables are read at k: no table read at a computed
    // index, and what depends on a particle alone folds.
    for (int k = 0; k < 6; k++) {
        if (k == pal) {
            a = DANCE_A[k];
            b = DANCE_B[k];
        }
        for (int j = 0; j < 10; j += 5) {
            float i = float(10 * k + j);
            glow += vec4(danceGlow(i, tau, rad, ka), danceGlow(i + 1.0, tau, rad, ka),
                         danceGlow(i + 2.0, tau, rad, ka), danceGlow(i + 3.0, tau, rad, ka));
            white += danceGlow(i + 4.0, tau, rad, ka);
        }
    }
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
        // Sawtooth rings and one shockwave every 2.5.
        float ring = fract(6.0 * rad - 3.5 * tau);
        col = mix(a, b, ring) * (0.35 + 0.4 * ring)
            + 0.6 * (1.0 - smoothstep(0.0, 0.05, abs(rad - 1.5 * fract(0.4 * tau))));
    }
    col += 0.35 * beat;   // strobe
    float s = starCell(fc);
    if (s > 0.0) col += vec3(1.0, 0.95, 0.85) * 0.9 * (0.5 + 0.5 * sin(100.0 * s + tau * (3.0 + 5.0 * s)));
    col += DANCE_GLOW * glow + white;
    float h = 200.0 * (1.0 + 0.35 * beat);
    TEXT_ROW(col, "DANCE", fc, 0.5 * R.x, 0.5, 0.5 * (R.y - h), 0.8 * h, h, vec3(1.0), 0.9)
    return col * (1.0 - smoothstep(24.0, 26.0, tau));
}
