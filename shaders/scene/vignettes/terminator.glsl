// A metal skull with pulsing red eyes over a red grid, a blinking caption.
vec3 scene_terminator(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    float g = uv.y + 0.5;
    if (g > 0.0 && (mod(8.0 * uv.x / g, 2.0) < 0.05 || mod(5.0 * g, 1.0) < 0.05)) col = vec3(0.35, 0.05, 0.05);
    vec2 p = uv - vec2(0.0, 0.05);
    float s = length(vec2(1.2 * p.x, p.y));
    if (s < 0.28) {
        col = vec3(0.55, 0.55, 0.60);
        if (p.y > 0.0) col += 0.15 * p.y / 0.28;
        if (s > 0.25) col *= 0.5;
    }
    // the two eyes at (-0.10, 0.05) and (0.10, 0.05) are mirror images
    float e = length(vec2(abs(p.x), p.y) - vec2(0.10, 0.05)), q = 0.7 + 0.3 * sin(8.0 * lt);
    if (e < 0.04) col = vec3(0.10);
    if (e < 0.030) col = vec3(1.0, 0.10, 0.05) * q;
    if (e < 0.010) col = vec3(1.0, 0.7, 0.5) * q;
    if (-0.16 < p.y && p.y < -0.10 && mod(30.0 * p.x, 1.5) < 0.7) col = vec3(0.75, 0.75, 0.80);   // full width
    if (-0.22 < p.y && p.y < -0.16 && abs(p.x) < 0.18) col = vec3(0.55, 0.55, 0.60);
    if (mod(lt, 1.0) < 0.7) VIG_TITLE(col, "ILL BE BAC", fc, 0.10, 40.0, vec3(1.0, 0.10, 0.05))
    return col;
}
