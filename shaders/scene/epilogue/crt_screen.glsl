// The epilogue's green CRT screen, under its prompts.

const vec3 CRT_BG = vec3(0.02, 0.14, 0.05);
const vec3 CRT_INK = vec3(0.42, 0.98, 0.45);

// The bare screen: scanlines (1.0 on even pixel rows, 0.70 on odd ones) and,
// with edge = 1, a darkening towards the corners. Text drawn later is not
// shaded.
vec3 crtScreen(vec2 fc, float edge) {
    vec3 col = CRT_BG * (0.85 + 0.15 * sin(3.14159 * fc.y));
    return col * (1.0 - 0.3 * edge * length(vigUv(fc)));
}
