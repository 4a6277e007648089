vec3 scene_minecraft(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.55, 0.75, 0.95);
    if (vigBox(uv, vec2(0.35, 0.30), vec2(0.06))) col = vec3(1.0, 0.95, 0.60);
    for (int i = 0; i < 3; i++) {
        float c = -0.5 + 0.35 * float(i) + 0.05 * x;
        if (vigBox(uv, vec2(c, 0.28), vec2(0.10, 0.03)) || vigBox(uv, vec2(c + 0.05, 0.31), vec2(0.06, 0.02))) col = vec3(0.98);
    }
    // The slab: eight rows of twelve blocks 0.095 apart, a grass row, two dirt
    // rows, stone; each block darkened along its seams. Lower rows overlap the
    // row above by 0.005. Blocks are 0.09 wide, so only the column nearest
    // the pixel can hold it.
    float fx = -0.55 + 0.095 * clamp(round((uv.x + 0.55) / 0.095), 0.0, 11.0);
    for (int j = 0; j < 8; j++) {
        float fy = -0.05 - 0.085 * float(j);
        if (uv.y > fy - 0.04 && uv.y < fy + 0.05 && abs(uv.x - fx) < 0.045) {
            col = j == 0 ? vec3(0.30, 0.75, 0.20) : j < 3 ? vec3(0.55, 0.35, 0.20) : vec3(0.45, 0.45, 0.48);
            if (fract((uv.x - fx + 0.045) / 0.09) < 0.05 || fract((uv.y - fy + 0.045) / 0.09) < 0.05) col *= 0.75;
        }
    }
    vec2 p = uv - vec2(mod(0.1 * x, 0.5) - 0.25, 0.10);
    if (vigBox(p, vec2(0.0), vec2(0.020, 0.040))) col = vec3(0.15, 0.55, 0.75);
    if (abs(p.x) < 0.025 && p.y > 0.040 && p.y < 0.080) col = vec3(0.85, 0.65, 0.45);
    if (abs(p.x) < 0.025 && p.y > 0.080 && p.y < 0.100) col = vec3(0.15, 0.10, 0.05);
    p = uv - vec2(0.30, 0.10);
    vec2 a = abs(p - vec2(0.0, 0.010));
    if (vigBox(p, vec2(0.0), vec2(0.025, 0.050))) col = vec3(0.30, 0.75, 0.30);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.010, 0.030), vec2(0.006, 0.008)) || (a.x < 0.006 && a.y < 0.015) || (a.x < 0.015 && a.y < 0.006))
        col = vec3(0.05);
    VIG_TITLE(col, "MINECRAFT", fc, 0.88, 38.0, vec3(0.30, 0.75, 0.20))
    return col;
}
