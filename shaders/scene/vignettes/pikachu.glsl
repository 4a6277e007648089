vec3 scene_pikachu(vec2 fc, float x) {
    vec2 u = vigUv(fc), m = vec2(abs(u.x), u.y);
    const vec3 yellow = vec3(1.0, 0.85, 0.10);
    vec3 col = u.y < -0.30 ? vec3(0.30, 0.75, 0.30) : vec3(0.85, 0.95, 1.0);
    float e = length(vec2(u.x, 1.2 * u.y));
    if (e < 0.20 || (abs(m.x - 0.12) < 0.05 - abs(u.y - 0.25) && u.y > 0.15 && u.y < 0.30)) col = yellow;
    // Everything outside the head above y = 0.25 goes dark, ear tips too.
    if (e > 0.20 && u.y > 0.25) col = vec3(0.10);
    if (length(m - vec2(0.05)) < 0.020) col = vec3(0.10);
    if (length(vec2(abs(u.x - 0.005) - 0.05, u.y - 0.055)) < 0.008) col = vec3(0.98);
    if (length(m - vec2(0.10, -0.02)) < 0.020) col = vec3(0.95, 0.20, 0.20);
    if (vigBox(u, vec2(0.0, -0.020), vec2(0.010, 0.005))) col = vec3(0.10);
    // Lightning for the first 0.3 of every 1.5 units.
    if (mod(x, 1.5) < 0.3)
        for (int i = 0; i < 5; i++) {
            float f = float(i);
            if (vigBox(u, vec2(0.20 + 0.05 * f, 0.10 * sin(5.0 * f + 30.0 * x)), vec2(0.005, 0.05))) col = vec3(1.0, 1.0, 0.20);
        }
    VIG_TITLE(col, "PIKA PIKA", fc, 0.87, 45.0, yellow)
    return col;
}
