vec3 scene_anotherworld(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.10, 0.05, 0.30);
    for (int i = ZERO; i < 4; i++)
        if (abs(length(uv - vec2(0.0, -0.5)) - 0.6 - 0.15 * float(i)) < 0.005) col = vec3(0.75, 0.55, 0.85);
    if (uv.y < -0.15) col = vec3(0.40, 0.15, 0.25);
    float l = -0.3 + mod(0.25 * x, 0.6), s = 0.020 * sin(10.0 * x);
    vec2 p = uv - vec2(l, -0.05);
    if (vigBox(p, vec2(0.0), vec2(0.020, 0.08)) || vigDisc(p, vec2(0.0, 0.10), 0.001)
        || (p.y > -0.15 && p.y < -0.08 && (abs(p.x - s) < 0.008 || abs(p.x + s) < 0.008))) col = vec3(0.05);
    p.x += 0.25;   // the beast's frame, 0.25 behind
    if (p.x > -0.10 && p.x < 0.04 && abs(p.y) < 0.06) col = vec3(0.05);
    if (p.x > 0.02 && p.x < 0.05 && abs(p.y - 0.010) < 0.008) col = vec3(1.0);
    if (vigBox(p, vec2(-0.03, 0.025), vec2(0.008))) col = vec3(1.0, 0.10, 0.10);
    VIG_TITLE(col, "ANOTHER WORLD  ", fc, 0.90, 32.0, vec3(1.0, 0.85, 0.30))
    return col;
}
