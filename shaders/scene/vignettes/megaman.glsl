// The blue robot walks right and fires at three helmeted enemies.
vec3 scene_megaman(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.10, 0.10, 0.35);
    if (uv.y < -0.05 + 0.05 * sin(4.0 * uv.x)) col = vec3(0.25, 0.30, 0.55);
    if (uv.y < -0.30)
        col = mod(15.0 * uv.x, 2.0) < 0.1 || mod(15.0 * (uv.y + 0.3), 2.0) < 0.1 ? vec3(0.30) : vec3(0.55, 0.35, 0.25);
    float m = -0.35 + mod(0.25 * lt, 0.6);
    vec2 p = uv - vec2(m, -0.15);
    const vec3 BLUE = vec3(0.15, 0.55, 0.95);
    if (inBox(p, vec2(0.03, 0.06)) || inRect(p, vec4(-0.035, 0.035, 0.06, 0.105))) col = BLUE;
    if (inRect(p, vec4(-0.025, 0.025, 0.065, 0.09))) col = vec3(0.95, 0.75, 0.55);
    if (inBox(vec2(abs(p.x) - 0.010, p.y - 0.075), vec2(0.005))) col = vec3(0.05);   // both eyes
    if (0.03 < p.x && p.x < 0.08 && abs(p.y - 0.02) < 0.012) col = vec3(0.75, 0.75, 0.85);
    float s = mod(1.5 * lt, 1.0);
    p = uv - vec2(m + 0.08 + 1.5 * (s - 0.2), -0.13);
    if (s > 0.2 && dot(p, p) < 0.001) col = vec3(1.0, 1.0, 0.30);
    for (int i = ZERO; i < 3; i++) {
        p = uv - vec2(0.5 - 0.25 * float(i) - mod(0.15 * lt, 1.0), -0.24);
        if (dot(p, p) < 0.0025 && p.y > 0.0) col = vec3(1.0, 0.85, 0.20);
        if (inBox(p, vec2(0.020, 0.005))) col = vec3(0.10);
    }
    VIG_TITLE(col, "MEGA MAN", fc, 0.87, 40.0, BLUE)
    return col;
}
