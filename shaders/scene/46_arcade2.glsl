// Arcade vignettes: the text crawl, Snake, Breakout and the energy blast,
// each at its local time x (0 <= x < 12).

#if PLAYS(121, 124)
// The crawl's eight lines, 22 slots each, and the slot count each line is
// centred by (a blank line has none).
const int CRAWL[176] = "A LONG TIME AGO IN A  GALAXY FAR FAR AWAY                         ZEPHOL DRAV 3         EPISODE               64K INTRO                                   STAY ZEPHOL KEEP CODE ";
const int CRAWL_N[8] = int[8](21, 19, 0, 13, 7, 9, 0, 22);

// The crawl: text on a plane tilted back below the horizon at y = 0.15,
// receding at 0.25 plane units per unit of x; near text bright, far text dim.
vec3 scene_crawl(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(starCell(fc) > 0.0 ? 0.85 : 0.0);
    float d = 0.15 - uv.y;
    float sc = d > 0.0 ? pow(d / 1.05, 1.3) : 0.0;
    if (sc > 0.05) {
        float u = uv.x / sc, v = (d / sc - 0.25 * x) / 0.16;
        int L = int(floor(v)), n = L >= 0 && L < 8 ? CRAWL_N[L] : 0;
        float w = fract(v), u0 = -0.0225 * float(n);
        if (w > 0.1 && w < 0.85 && abs(u) < 0.55 && u > u0 && u < -u0) {
            float t = (u - u0) / 0.045;
            int s = int(t);
            float f = t - float(s);
            int bit = (4 - int((0.85 - w) / 0.75 * 5.0)) * 3 + 2 - int(4.0 * f);
            if (f < 0.75 && s < n && ((CRAWL[22 * L + s] >> bit) & 1) == 1)
                col = vec3(1.0, 0.85, 0.25) * (0.4 + 0.6 * sc);
        }
    }
    VIG_TITLE(col, "STAR WARS", fc, 0.88, 60.0, vec3(1.0, 0.85, 0.15))
    return col * vigFade(x);
}
#endif

#if PLAYS(124, 127)
vec3 scene_snake(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02);
    float a = floor(0.3 * x);
    vec2 p = uv - vec2((fract(sin(12.9 * a) * 43758.5) - 0.5) * 1.5, (fract(sin(78.2 * a) * 43758.5) - 0.5) * 0.9);
    if (dot(p, p) < 0.001) col = vec3(1.0, 0.2, 0.2);
    for (int s = 0; s < 15; s++) {
        float ts = x - 0.10 * float(s);
        p = uv - vec2(0.7 * sin(0.8 * ts), 0.4 * sin(1.3 * ts + 0.5));
        if (dot(p, p) < 0.0006) col = s == 0 ? vec3(0.7, 1.0, 0.2) : vec3(0.3, 0.85, 0.15);
    }
    vec2 e = abs(uv);
    if ((e.x > 0.85 && e.x < 0.86 && e.y < 0.55) || (e.y > 0.54 && e.y < 0.55 && e.x < 0.86)) col = vec3(0.85);
    int score = int(0.5 * x);
    TEXT_ROW(col, int[2](digitG(score / 10), digitG(score % 10)), fc, 0.5 * R.x - 36.0, 0.0, R.y - 55.0,
             36.0, 45.0, vec3(0.85), 1.0)
    return col * vigFade(x);
}
#endif

#if PLAYS(127, 130)
const vec3 BRICK[6] = vec3[6](vec3(1.0, 0.20, 0.20), vec3(1.0, 0.55, 0.20), vec3(1.0, 1.0, 0.20),
                              vec3(0.30, 1.0, 0.30), vec3(0.30, 0.60, 1.0), vec3(0.85, 0.30, 1.0));

vec3 scene_breakout(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    vec2 p = uv - vec2(0.7 * sin(2.3 * x), -0.35 + 0.9 * abs(sin(4.5 * x)));
    if (vigBox(uv, vec2(0.35 * sin(1.2 * x), -0.45), vec2(0.10, 0.015)) || dot(p, p) < 0.0004) col = vec3(1.0);
    // The bricks do not overlap: only the nearest one can hold the pixel.
    ivec2 b = ivec2(floor((uv - vec2(-0.6, 0.15)) / vec2(0.11, 0.06) + 0.5));
    vec2 d = uv - vec2(-0.6, 0.15) - vec2(0.11, 0.06) * vec2(b);
    if (b.x >= 0 && b.x < 12 && b.y >= 0 && b.y < 6 && vigBox(d, vec2(0.0), vec2(0.045, 0.020))
        && x < 10.0 * fract(sin(12.9 * float(b.x) + 41.0 * float(b.y)) * 43758.5))
        col = BRICK[b.y] * (abs(d.x) > 0.040 || abs(d.y) > 0.017 ? 0.5 : 1.0);
    return col * vigFade(x);
}
#endif

#if PLAYS(130, 133)
vec3 scene_kamehameha(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.60, 0.75, 0.90);
    if (uv.y < -0.3) col = mix(vec3(0.55, 0.40, 0.20), vec3(0.35, 0.20, 0.10), 3.0 * (uv.y + 0.5));
    vec2 d = uv - vec2(-0.55, -0.15);
    if (vigBox(d, vec2(0.0), vec2(0.06, 0.12)) || (d.x > 0.02 && d.x < 0.10 && abs(d.y) < 0.03))
        col = vec3(0.05, 0.05, 0.10);
    float ch = min(1.0, x / 3.0), r = length(uv - vec2(-0.42, -0.15));
    if (r < 0.10 * ch) col = vec3(0.5, 0.9, 1.0);
    if (r < 0.06 * ch) col = vec3(0.85, 0.95, 1.0);
    if (r < 0.03 * ch) col = vec3(1.0);
    // The beam, from x = 4 on: empty until its front passes -0.35.
    float b = -0.35 + 0.5 * (x - 4.0);
    if (uv.y > -0.20 && uv.y < -0.10 && uv.x > -0.35 && uv.x < b)
        col = abs(uv.y + 0.15) < 0.025 ? vec3(1.0) : mix(vec3(1.0), vec3(0.4, 0.85, 1.0), (uv.x + 0.35) / (b + 0.35));
    VIG_TITLE(col, "KAMEHAMEHA", fc, 0.80, 45.0, vec3(1.0, 0.85, 0.10))
    return col * vigFade(x);
}
#endif
