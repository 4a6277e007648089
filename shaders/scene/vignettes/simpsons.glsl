vec3 scene_simpsons(vec2 fc, float x) {
    vec2 u = vigUv(fc), m = vec2(abs(u.x), u.y);
    vec3 col = length(vec2(0.9 * u.x, 1.1 * u.y)) < 0.20 ? vec3(1.0, 0.85, 0.30) : vec3(1.0, 0.85, 0.20);
    float r = length(m - vec2(0.05, 0.08));
    if (r < 0.045) col = vec3(r < 0.010 ? 0.05 : 0.98);
    if (vigBox(u, vec2(0.0, -0.10), vec2(0.05, 0.015))) col = vec3(0.30, 0.20, 0.10);
    for (int i = 0; i < 6; i++)
        if (length(u - vec2(-0.05 + 0.02 * float(i), -0.15)) < 0.005) col = vec3(0.10);
    if (vigBox(u, vec2(0.005, 0.185), vec2(0.01, 0.035)) || vigBox(u, vec2(-0.02, 0.175), vec2(0.01, 0.035))) col = vec3(0.10);
    // The donut bobs; its sprinkles turn with it.
    vec2 p = u - vec2(0.30, 0.05 + 0.05 * sin(3.0 * x));
    r = length(p);
    if (r > 0.03 && r < 0.08) col = vec3(0.95, 0.55, 0.75);
    for (int i = 0; i < 8; i++) {
        float a = 0.78 * float(i) + x;
        if (length(p - 0.055 * vec2(cos(a), sin(a))) < 0.005) col = vec3(0.30, 0.85, 0.30);
    }
    VIG_TITLE(col, "DOH", fc, 0.87, 55.0, vec3(0.05))
    return col;
}
