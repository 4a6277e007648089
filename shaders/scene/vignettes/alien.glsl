vec3 scene_alien(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    vec3 col = vec3(0.02, 0.03, 0.02);
    for (int i = 0; i < 15; i++) {
        float f = float(i);
        vec2 c = vec2(fract(sin(7.0 * f) * 43.0) * 1.2 - 0.6, mod(fract(sin(3.0 * f) * 17.0) - 0.4 * x, 1.0) - 0.5);
        if (vigBox(u, c, vec2(0.003, 0.03))) col = vec3(0.30, 0.85, 0.55);
    }
    float e = length(vec2(0.7 * u.x, 1.5 * u.y));
    if (e < 0.30) col = vec3(0.08, 0.10, 0.10);
    if (e < 0.28) col = vec3(0.15, 0.15, 0.18);
    if (u.x < -0.10 && abs(u.y + 0.5 * u.x) < 0.08) col = vec3(0.12);
    if (u.y > -0.10 && u.y < -0.05 && abs(u.x) < 0.20 && mod(40.0 * u.x, 1.5) < 0.7) col = vec3(0.85, 0.85, 0.75);
    // The inner jaw strikes for the last 1.5 of every 2.5 units: a small
    // diamond with a row of teeth at its tip.
    vec2 p = u - vec2(0.0, -0.03);
    if (mod(x, 2.5) > 1.0 && abs(p.x) < 0.03 - 0.5 * abs(p.y) && p.y < 0.02) {
        col = vec3(0.75, 0.70, 0.55);
        if (mod(100.0 * p.x, 1.5) < 0.6 && p.y < -0.03) col = vec3(0.95, 0.90, 0.75);
    }
    p = u - vec2(0.05, 0.10);
    if (dot(p, p) < 0.001) col = vec3(0.30, 0.85, 0.30);
    VIG_TITLE(col, "ALIEN", fc, 0.87, 55.0, vec3(0.30, 0.85, 0.30))
    return col;
}
