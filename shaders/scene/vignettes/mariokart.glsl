vec3 scene_mariokart(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    vec3 col = vec3(0.55, 0.75, 0.95);
    // The track below the horizon y = 0.10: checker parity by bit test, as
    // cx is negative near the horizon; a start line every 20 units of v.
    if (u.y < 0.10) {
        float q = 0.3 - 3.0 * u.y, v = 1.0 / q + 2.0 * x;
        int c = int(floor(8.0 * (u.x / q) + 100.0)) + int(floor(8.0 * v));
        col = (c & 1) == 0 ? vec3(0.20, 0.75, 0.20) : vec3(0.35, 0.85, 0.30);
        if (mod(v, 20.0) < 0.5) col = vec3(1.0, 0.15, 0.15);
    }
    vec2 p = u - vec2(0.0, -0.30);
    if (vigBox(p, vec2(0.0), vec2(0.08, 0.020))) col = vec3(0.85, 0.10, 0.10);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.06, -0.015), vec2(0.020, 0.015))) col = vec3(0.05);
    if (vigBox(p, vec2(0.0, 0.035), vec2(0.020, 0.015))) col = vec3(0.85, 0.65, 0.45);
    if (vigBox(p, vec2(0.0, 0.0625), vec2(0.025, 0.0125))) col = vec3(0.85, 0.15, 0.10);
    VIG_TITLE(col, "MARIOKART", fc, 0.85, 45.0, vec3(0.85, 0.10, 0.10))
    return col;
}
