vec3 scene_contra(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.10, 0.15, 0.20);
    for (int i = 0; i < 8; i++)
        if (abs(uv.x + 0.5 - 0.14 * float(i)) < 0.008 && uv.y > -0.40 && uv.y < 0.20) col = vec3(0.05);
    if (uv.y < -0.20) col = mod(30.0 * uv.x - 40.0 * x, 3.0) < 0.5 ? vec3(0.10, 0.25, 0.08) : vec3(0.15, 0.35, 0.10);
    vec2 p = uv - vec2(-0.35, -0.15);
    if (vigBox(p, vec2(0.0), vec2(0.025, 0.06))) col = vec3(0.30, 0.55, 0.20);
    if (abs(p.x) < 0.020 && p.y > 0.06 && p.y < 0.09) col = vec3(0.85, 0.65, 0.45);
    if (vigBox(p, vec2(0.0, 0.075), vec2(0.025, 0.005))) col = vec3(1.0, 0.10, 0.10);
    if (p.x > 0.02 && p.x < 0.10 && abs(p.y) < 0.010) col = vec3(0.20);
    for (int i = 0; i < 4; i++)
        if (length(uv - vec2(-0.25 + mod(1.5 * x + 0.3 * float(i), 1.2), -0.15)) < 0.006) col = vec3(1.0, 0.85, 0.10);
    if (vigBox(uv, vec2(0.35, -0.15), vec2(0.020, 0.06))) col = vec3(0.75, 0.15, 0.10);
    VIG_TITLE(col, "CONTRA", fc, 0.85, 45.0, vec3(1.0, 0.10, 0.10))
    return col;
}
