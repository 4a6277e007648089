vec3 scene_jaws(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = mix(vec3(0.10, 0.30, 0.55), vec3(0.02, 0.10, 0.25), uv.y + 0.5);
    // Light rays: straight lines through the centre, a = 0 the vertical.
    for (int i = 0; i < 6; i++)
        if (abs(uv.x - uv.y * tan(0.4 * float(i) - 1.2)) < 0.005) col = mix(col, vec3(0.75, 0.90, 1.0), 0.3);
    if (uv.y > 0.30) col = vec3(0.55, 0.75, 0.90);
    if (uv.y > 0.35) col = vec3(0.90, 0.95, 1.0);
    const vec3 SKIN = vec3(0.30, 0.35, 0.40);
    vec2 p = uv - vec2(-0.4 + mod(0.20 * x, 1.4), -0.10), a = abs(p);
    if (a.y < 0.05 - 0.3 * a.x && a.x < 0.15) col = SKIN;
    if (p.y > -0.03 && p.y < 0.0 && a.x < 0.13) col = vec3(0.55, 0.60, 0.60);
    if (p.x > -0.03 && p.x < 0.02 && p.y > 0.04 && p.y < 0.10 - 5.0 * a.x) col = SKIN;
    if (p.x > -0.20 && p.x < -0.15 && a.y < 0.05) col = SKIN;
    if (vigBox(p, vec2(0.08, 0.010), vec2(0.006))) col = vec3(1.0, 0.10, 0.10);
    if (p.x > 0.05 && p.x < 0.12 && p.y > -0.025 && p.y < -0.010 && mod(60.0 * p.x, 1.5) < 0.6) col = vec3(0.95);
    VIG_TITLE(col, "JAWS", fc, 0.85, 55.0, vec3(1.0, 0.10, 0.10))
    return col;
}
