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
//   vigIndex(ft_out, first), vigTime(ft_out, first)
//                              for a batch of back-to-back 12-unit windows
//                              from ft_out = first: which window (0, 1, ...)
//                              and its local time
//
// A piece that the epilogue dispatches itself gets its local time:
//
//   vec3 scene_pong(vec2 fc, float x) {
//       vec2 uv = vigUv(fc);
//       vec3 col = vec3(0.0);
//       ... figures ...
//       VIG_TITLE(col, "PONG", fc, 0.85, 60.0, vec3(1.0))
//       return col * vigFade(x);
//   }
//
// A batch function gets ft_out and picks its window:
//
//   vec3 scene_extras9(vec2 fc, float ft_out) {
//       int k = vigIndex(ft_out, 1020.0);
//       float ft2 = vigTime(ft_out, 1020.0);
//       vec2 uv = vigUv(fc);
//       vec3 col = vec3(0.0);
//       if (k == 0) { ... } else if (k == 1) { ... } else if (k == 2) { ... }
//       return col * vigFade(ft2);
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

int vigIndex(float ft_out, float first) {
    return int(floor((ft_out - first) / 12.0));
}

float vigTime(float ft_out, float first) {
    return mod(ft_out - first, 12.0);
}
