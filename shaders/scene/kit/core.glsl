#version 330 core
// The scene fragment shader. Every pixel is a pure function of show time T,
// the window size R, the beat pulse B, the pixel scale K and place O, and
// the HUD's part H; nothing is kept between frames.

uniform float T;   // show time, seconds
uniform vec2 R;    // window size, pixels
uniform vec2 K;    // window pixels per pixel drawn: 1 in the window, more when drawn smaller
uniform vec2 O;    // the framebuffer pixel of the picture's bottom-left corner: 0 but in act one's HUD pass
uniform float H;   // act one's HUD: 0 drawn into the picture, 1 left out, 2 alone (premultiplied, to blend over it)
uniform float B;   // beat pulse: 1 on each beat from 9 s on, decaying
out vec4 fragColor;

// The host builds one program per stretch of the show, each with its first
// and last whole second of show time in T0 and T1 right after the version
// line. A piece of the show sits inside #if PLAYS(a, b), a to b being the
// seconds it is on screen, so that every program holds only the pieces its
// stretch can reach. Without them the text is the whole show. WITH_HUD 0
// leaves act one's HUD out: a program for the picture alone (H = 1).
#ifndef T0
#define T0 0
#define T1 1000
#define WITH_HUD 1
#endif
#define PLAYS(a, b) (T0 < (b) && (a) < T1)
#define PLAYS_FOR(a, n) PLAYS(a, (a) + (n))   // n seconds from a

// Always 0, but the compiler cannot know it: a loop counted from ZERO is not
// unrolled, so a function called inside it is compiled once, not per pass.
#define ZERO min(int(R.x), 0)

const vec3 PAPER = vec3(0.933, 0.925, 0.965);

// Rotations; rotY(a) * rotX(b) * p turns about x first.
mat3 rotX(float a) {
    float c = cos(a), s = sin(a);
    return mat3(1.0, 0.0, 0.0, 0.0, c, -s, 0.0, s, c);
}

mat3 rotY(float a) {
    float c = cos(a), s = sin(a);
    return mat3(c, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, c);
}

float sdBox(vec3 p, vec3 b) {
    vec3 q = abs(p) - b;
    return length(max(q, 0.0)) + min(max(q.x, max(q.y, q.z)), 0.0);
}

float sdOct(vec3 p, float s) {
    return (abs(p.x) + abs(p.y) + abs(p.z) - s) * 0.57735;
}

// The ray through uv of a camera at ro aimed at the origin, y up, focal
// factor 1.4 (the orbiting cameras of the orbit and the finale).
vec3 rayToOrigin(vec3 ro, vec2 uv) {
    vec3 f = normalize(-ro);
    vec3 r = normalize(cross(vec3(0.0, 1.0, 0.0), f));
    vec3 u = cross(f, r);
    return normalize(1.4 * f + uv.x * r + uv.y * u);
}

float hash21(vec2 p) {
    return fract(sin(127.1 * p.x + 311.7 * p.y) * 43758.5453);
}

// Palettes: k is clamped to [0, 1].
vec3 pTerrainSky(float k) {
    return mix(vec3(0.18, 0.06, 0.35), vec3(1.00, 0.40, 0.60), clamp(k, 0.0, 1.0));
}

const vec3 FINALE_NIGHT = vec3(0.05, 0.10, 0.35), FINALE_MAGENTA = vec3(1.00, 0.20, 0.55),
           FINALE_GOLD = vec3(1.00, 0.90, 0.30);
vec3 pFinale(float k) {   // night blue, magenta, gold
    k = clamp(k, 0.0, 1.0);
    if (k < 0.5) return mix(FINALE_NIGHT, FINALE_MAGENTA, 2.0 * k);
    return mix(FINALE_MAGENTA, FINALE_GOLD, 2.0 * k - 1.0);
}

// Lavender paper: a fixed per-pixel grain and a soft vignette.
vec3 bg_paper(vec2 fc) {
    vec3 col = PAPER + (hash21(floor(fc)) - 0.5) * 0.025;
    vec2 c = (fc - 0.5 * R) / R.y;
    return col * (1.0 - 0.10 * length(c));
}

#if PLAYS_SOLIDS || PLAYS_ORBIT
// Offset of the k-th sample (0..5: +x, -x, +y, -y, +z, -z) of a central
// difference normal.
vec3 centralOffset(int k, float e) {
    vec3 v = vec3(0.0);
    v[k / 2] = (k % 2 == 0) ? e : -e;
    return v;
}
#endif
