// The epilogue's windows: what every set piece and vignette shares.
//
// After the opening prompt the epilogue plays a script on its own time axis,
// ft_out. Each piece owns a window of it (12 units, played in 3 s) and draws
// from its local time x = ft_out - window start, 0 <= x < 12, as a pure
// function of x, the pixel and R. Figures are placed in uv (one unit = the
// window height, no beat zoom), text and star patterns in pixels of fc.
// Background first, then the figures in order, text last, then the fade.
//
//   vigUv(fc)                  centred coordinate (fc - 0.5 R) / R.y
//   vigFade(x)                 the usual envelope: black at 0, full from 0.3,
//                              down to black from 10.5 to 12
//   vigEnvelope(x, a, b)       the same rise, falling from a to b instead
//   starCell(fc)               the star hash of fc's 3x3-pixel cell when that
//                              cell is a star, else 0
//   VIG_TITLE(col, S, fc, yf, h, c)
//                              centred title row: cells h px high, bottom
//                              edge at yf * R.y, colour c (a statement)
//   vigBox(p, c, h)            p strictly inside the box centred at c with
//                              half-sizes h
//   vigDisc(p, c, k)           p strictly inside the disc centred at c of
//                              squared radius k
//   inWindow(ft_out, start, len, x)
//                              ft_out in the window [start, start + len) of
//                              the script, x its local time
//
// A piece gets its local time; the script's timeline (host/timeline.h) says
// when it plays and whether it fades itself or is faded by the script:
//
//   vec3 scene_pong(vec2 fc, float x) {
//       vec2 uv = vigUv(fc);
//       vec3 col = vec3(0.0);
//       ... figures ...
//       VIG_TITLE(col, "PONG", fc, 0.85, 60.0, vec3(1.0))
//       return col * vigFade(x);
//   }

vec2 vigUv(vec2 fc) {
    return (fc - 0.5 * R) / R.y;
}

float vigEnvelope(float x, float a, float b) {
    return smoothstep(0.0, 0.3, x) * (1.0 - smoothstep(a, b, x));
}

float vigFade(float x) {
    return vigEnvelope(x, 10.5, 12.0);
}

// One fixed sky for every starry vignette: about one 3x3 cell in 250 is a
// star. The hash is returned so that a vignette can twinkle each star at its
// own rate.
float starCell(vec2 fc) {
    vec2 c = floor(fc / 3.0);
    float s = fract(sin(41.0 * c.x + 289.0 * c.y) * 43758.5453);
    return s > 0.996 ? s : 0.0;
}

bool vigBox(vec2 p, vec2 c, vec2 h) {
    return all(lessThan(abs(p - c), h));
}

bool vigDisc(vec2 p, vec2 c, float k) {
    return dot(p - c, p - c) < k;
}

#define VIG_TITLE(col, S, fc, yf, h, c) TEXT_CENTRED(col, S, fc, (yf) * R.y, h, c)

// The window's length rather than its end: most are 12 long, which packs
// better than each end's own digits (start + len is exact).
bool inWindow(float ft_out, float start, float len, out float x) {
    x = ft_out - start;
    return ft_out >= start && ft_out < start + len;
}

// Helpers that several pieces share. Boxes and ranges are strict.

// One part of a sprite drawn from a table, at the offset m from the
// sprite's centre. kind 0: the box b.x < m.x < b.z, b.y < m.y < b.w;
// kind 1: the same box and its mirror image (tested on abs(m.x));
// kind 2: the disc at b.xy of squared radius b.z.
bool inPart(vec2 m, vec4 b, int kind) {
    if (kind == 2) return dot(m - b.xy, m - b.xy) < b.z;
    if (kind == 1) m.x = abs(m.x);
    return all(greaterThan(m, b.xy)) && all(lessThan(m, b.zw));
}

// The angle of p, with the centre itself (where atan is undefined) at 0.
float angleOf(vec2 p) {
    return p == vec2(0.0) ? 0.0 : atan(p.y, p.x);
}

// The box |q| < h about q's origin, and the open rectangle r.x < p.x < r.y,
// r.z < p.y < r.w.
bool inBox(vec2 q, vec2 h) {
    return abs(q.x) < h.x && abs(q.y) < h.y;
}

bool inRect(vec2 p, vec4 r) {
    return r.x < p.x && p.x < r.y && r.z < p.y && p.y < r.w;
}

// Rain: streaks first to first + n - 1, each a box of half-height len falling
// at speed through the window and wrapping; col is mixed towards c by a on
// every streak it is in. The loop is left to unroll so that each streak's
// hashes fold to constants; Mesa unrolls up to about 20 passes, so longer
// rain comes in several runs.
vec3 rainStreaks(vec3 col, vec2 uv, float lt, int first, int n, float speed, float len, vec3 c, float a) {
    for (int i = first; i < first + n; i++) {
        float fi = float(i);
        vec2 q = uv - vec2(fract(sin(91.0 * fi) * 41.0) * 2.0 - 1.0, mod(fract(sin(17.0 * fi) * 33.0) - speed * lt, 1.0) - 0.5);
        if (inBox(q, vec2(0.001, len))) col = mix(col, c, a);
    }
    return col;
}

// The rainbow of the demo effects: three sines a third of a turn apart.
vec3 rainbow(float k) {
    return 0.5 + 0.5 * sin(k + vec3(0.0, 2.09, 4.18));
}

// Sine-hash of a star, mushroom or dot index: one term of the scatter loops.
vec2 sineScatter(float i) {
    return vec2(fract(sin(13.0 * i) * 43.0), fract(sin(41.0 * i) * 17.0));
}
