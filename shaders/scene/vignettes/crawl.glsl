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
