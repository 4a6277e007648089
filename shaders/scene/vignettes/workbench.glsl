vec3 scene_workbench(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 orange = vec3(0.85, 0.55, 0.10);
    // Backdrop dithered on framebuffer pixels, menu bar with its rule.
    vec3 col = mod(floor(fc.x) + floor(fc.y), 2.0) < 0.5 ? vec3(0.05, 0.30, 0.50) : vec3(0.10, 0.35, 0.55);
    if (u.y > 0.42) col = u.y < 0.44 ? orange : vec3(0.98);
    // The window: striped title bar and four disk icons.
    if (abs(u.x) < 0.4 && u.y > -0.20 && u.y < 0.30) {
        col = vec3(0.30, 0.55, 0.85);
        if (u.y > 0.24) col = mod(0.5 * fc.x, 4.0) < 2.0 ? orange : vec3(0.98);
        for (int i = 0; i < 4; i++) {
            vec2 p = u - vec2(-0.30 + 0.20 * float(i), 0.10);
            if (vigBox(p, vec2(0.0), vec2(0.04))) col = vec3(0.10);
            if (vigBox(p, vec2(0.0, 0.005), vec2(0.02, 0.025))) col = vec3(0.75);
            if (vigBox(p, vec2(0.0, -0.02), vec2(0.035, 0.01))) col = vec3(0.98);
        }
    }
    vec2 p = u - vec2(0.15 + 0.05 * sin(x), 0.05 + 0.03 * cos(1.3 * x));
    if (p.x > 0.0 && p.x < 0.03 && p.y > -0.04 && p.y < 0.0 && (p.x < 0.015 || p.x < -0.5 * p.y)) col = vec3(0.05);
    VIG_TITLE(col, "AMIGA", fc, 0.93, 32.0, orange)
    return col;
}
