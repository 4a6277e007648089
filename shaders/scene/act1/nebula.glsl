// Nebula: glowing particles wheel outwards from the centre, a shockwave ring
// expands every 1.67 s and the whole picture flashes on the beat.
vec3 scene_nebula(vec2 uv, float t) {
    vec3 col = vec3(0.02, 0.01, 0.06);
    for (int i = ZERO; i < 24; i++) {
        float fi = float(i);
        float a = fi * 6.28 / 24.0 + 0.25 * t;
        float rho = 0.25 + 0.55 * fract(7.13 * fi + 0.15 * t);
        float d = length(uv - vec2(cos(a), sin(a)) * rho);
        // No cut-off: every particle lights the whole window faintly.
        // pFinale's two blends as one, its ends picked by the half k lies in.
        float k = fract(0.31 * fi);
        bool lo = k < 0.5;
        vec3 pa = lo ? FINALE_NIGHT : FINALE_MAGENTA, pb = lo ? FINALE_MAGENTA : FINALE_GOLD;
        float w = lo ? 2.0 * k : 2.0 * k - 1.0;
        vec3 pal = pa + w * (pb - pa);   // as mix() of constant ends is evaluated
        col += pal * 0.014 / (d * d + 0.004);
    }
    float w = fract(0.6 * t);
    float ring = (1.0 - smoothstep(0.0, 0.05, abs(length(uv) - 1.3 * w))) * (1.0 - w);
    col += vec3(1.0, 0.85, 0.6) * ring * 1.5;
    return col + pFinale(0.4) * B * 0.35;
}
