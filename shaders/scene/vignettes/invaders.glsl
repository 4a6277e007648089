const vec3 INVADER_ROWS[4] = vec3[4](vec3(1.0, 0.20, 0.20), vec3(0.30, 0.90, 0.30), vec3(1.0, 0.85, 0.20), vec3(0.30, 0.55, 1.0));

vec3 scene_invaders(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    vec3 col = vec3(0.0);
    float h = 0.1 * sin(0.8 * x);
    // Eight columns of four; the invaders do not overlap, so a pixel tests
    // only the nearest one.
    int i = clamp(int(floor((u.x - h + 0.35) / 0.10 + 0.5)), 0, 7), j = clamp(int(floor((0.32 - u.y) / 0.08 + 0.5)), 0, 3);
    vec2 p = u - vec2(-0.35 + 0.10 * float(i) + h, 0.32 - 0.08 * float(j));
    if (vigBox(p, vec2(0.0), vec2(0.030, 0.020))) col = INVADER_ROWS[j];
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.008, 0.005), vec2(0.005))) col = vec3(0.05);
    // The cannon and its shots, then the bombs, which sway with the block.
    float g = 0.4 * sin(0.7 * x);
    if (vigBox(u, vec2(g, -0.35), vec2(0.035, 0.010)) || vigBox(u, vec2(g, -0.335), vec2(0.010))) col = vec3(0.30, 0.90, 0.30);
    for (int i = 0; i < 3; i++)
        if (vigBox(u, vec2(g, mod(-0.30 + 1.5 * x + 0.4 * float(i), 1.2) - 0.30), vec2(0.003, 0.015))) col = vec3(0.30, 1.0, 0.30);
    for (int i = 0; i < 5; i++) {
        float f = float(i);
        if (vigBox(u, vec2(fract(sin(13.0 * f) * 43.0) * 0.8 - 0.4 + h, mod(0.25 - 0.4 * x - 0.1 * f, 1.0) - 0.4), vec2(0.003, 0.010))) col = vec3(1.0, 0.15, 0.15);
    }
    VIG_TITLE(col, "INVADERS", fc, 0.10, 40.0, vec3(0.30, 0.90, 0.30))
    return col;
}
