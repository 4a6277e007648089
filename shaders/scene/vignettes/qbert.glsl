vec3 scene_qbert(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 orange = vec3(1.0, 0.55, 0.10);
    vec3 col = vec3(0.02);
    // Seven rows of cubes, lower rows over the row above; a top turns green
    // along its diagonal r + c. Cubes of a row are 0.12 wide every 0.13, so
    // only the one whose centre is nearest can hold the pixel.
    for (int r = 0; r < 7; r++) {
        float fr = float(r), c = clamp(floor(u.x / 0.13 + 0.5 * fr + 0.5), 0.0, fr);
        vec2 p = u - vec2((c - 0.5 * fr) * 0.13, 0.30 - 0.09 * fr);
        if (abs(p.x) < 0.06 - 1.5 * abs(p.y) && abs(p.y) < 0.03)
            col = mix(vec3(0.85, 0.20, 0.10), vec3(0.20, 0.85, 0.20), smoothstep(0.0, 1.0, x - 0.3 * (fr + c)));
        if (abs(p.x) < 0.06 && p.y < -0.03 && p.y > -0.12 + 0.5 * abs(p.x) && p.x != 0.0)
            col = p.x < 0.0 ? vec3(0.55, 0.15, 0.08) : vec3(0.30, 0.10, 0.05);
    }
    // The creature hops three cubes along a row, then one row down.
    float q = floor(1.5 * x);
    vec2 p = u - vec2(-0.25 + 0.13 * mod(q, 3.0), 0.30 - 0.09 * floor(q / 3.0) + 0.05 * abs(sin(4.0 * x)));
    vec2 m = vec2(abs(p.x), p.y);
    if (length(p) < 0.03 || vigBox(p, vec2(0.0, -0.0175), vec2(0.015, 0.0075))) col = orange;
    if (vigBox(m, vec2(0.010, 0.005), vec2(0.006))) col = vec3(0.98);
    if (vigBox(m, vec2(0.010, 0.005), vec2(0.003))) col = vec3(0.05);
    VIG_TITLE(col, "QBERT", fc, 0.10, 40.0, orange)
    return col;
}
