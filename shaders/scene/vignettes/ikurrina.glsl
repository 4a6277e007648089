// A red flag with a green saltire and a white cross, rippling on black.
vec3 scene_ikurrina(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02);
    vec2 f = uv + vec2(0.03 * sin(8.0 * uv.y + 3.0 * lt), 0.02 * sin(6.0 * uv.x + 2.0 * lt));
    if (inBox(f, vec2(0.45, 0.30))) {
        col = vec3(0.75, 0.05, 0.10);
        if (min(abs(f.x - 1.5 * f.y), abs(f.x + 1.5 * f.y)) < 0.04) col = vec3(0.05, 0.55, 0.15);
        if (abs(f.x) < 0.035 || abs(f.y) < 0.023) col = vec3(0.98);
        if (abs(f.x) > 0.44 || abs(f.y) > 0.29) col = vec3(0.1);
    }
    VIG_TITLE(col, "IKURRINA", fc, 0.87, 38.0, vec3(0.75, 0.05, 0.10))
    return col;
}
