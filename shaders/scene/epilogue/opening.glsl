// The epilogue's opening: the first question on the CRT screen, then its
// break into flying dots.

// The first question; its second row blinks with a period of 0.625 s.
vec3 firstQuestion(vec2 fc, float t) {
    vec3 col = crtScreen(fc, 1.0);
    TEXT_CENTRED(col, "STILL 50 KBS FREE...", fc, 0.55 * R.y, 70.0, CRT_INK)
    if (fract(1.6 * t) < 0.55) {
        TEXT_CENTRED(col, "CONTINUE? Y / N", fc, 0.30 * R.y, 55.0, CRT_INK)
    }
    return col;
}

// The pixel scatter: the prompt of t = 4 becomes one dot per grid cell, each
// flying straight out from the window centre. Gathered per pixel: trace the
// pixel's own ray back to the cell its dot would have come from.
const float STRIDE = 12.0;   // grid pitch, px
const float SPEED = 480.0;   // px per second
const float BLOCK = 3.0;     // dot radius, px

// The first 6 s: the prompt, then the scatter. Both end in the one call of
// firstQuestion, so the prompt is compiled once.
vec3 crtOpening(vec2 fc, float t) {
    vec2 p = fc;
    float pt = t, dim = 1.0;
    if (t >= 4.0) {
        float dt = t - 4.0;
        vec2 c = 0.5 * R;
        vec2 d = fc - c;
        float r = length(d);
        if (r < 1.0) return vec3(0.0);   // no direction at the centre
        vec2 o = fc - d / r * SPEED * dt;
        vec2 g = floor(o / STRIDE) * STRIDE + 0.5 * STRIDE;
        vec2 gd = g - c;
        float gr = length(gd);
        if (gr < 1.0) return vec3(0.0);
        if (distance(fc, g + gd / gr * SPEED * dt) >= BLOCK) return vec3(0.0);
        p = g;
        pt = 4.0;
        dim = max(0.0, 1.0 - 0.35 * dt);
    }
    return firstQuestion(p, pt) * dim;
}
