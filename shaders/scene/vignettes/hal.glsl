// A red camera eye with a pulsing pupil on a grey grille panel.
vec3 scene_hal(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.03);
    if (inBox(uv, vec2(0.4, 0.3)))
        col = mod(30.0 * uv.x, 2.0) < 0.2 || mod(30.0 * uv.y, 2.0) < 0.2 ? vec3(0.08) : vec3(0.15, 0.15, 0.16);
    float r = length(uv), p = 0.6 + 0.4 * sin(4.0 * lt);
    if (r < 0.18) col = vec3(0.08);
    if (r < 0.16) col = vec3(0.85, 0.10, 0.05);
    if (r < 0.14) col = vec3(0.95, 0.20, 0.05);
    if (r < 0.05 + 0.015 * p) col = vec3(1.0, 0.85 * p, 0.15 * p);
    if (r < 0.02) col = vec3(1.0, 1.0, 0.7);
    if (length(uv - vec2(-0.04, 0.05)) < 0.02) col = mix(col, vec3(1.0), 0.6);
    // three 40-px cells, three cell widths left of the centred place
    TEXT_ROW(col, "HAL", fc, 0.5 * R.x - 180.0, 0.0, 0.85 * R.y, 40.0, 50.0, vec3(0.95, 0.20, 0.05), 1.0)
    return col;
}
