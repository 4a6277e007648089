vec3 scene_doom(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.30, 0.20, 0.15);
    // Bricks: alternate courses shifted by half a brick.
    if (mod(15.0 * uv.x + 0.5 * mod(floor(8.0 * uv.y), 2.0), 1.0) < 0.05 || mod(8.0 * uv.y, 1.0) < 0.05) col = vec3(0.10, 0.05, 0.02);
    if (uv.y > 0.30) col = vec3(0.10);
    if (uv.y < -0.10) col = vec3(mod(20.0 * uv.x / (uv.y + 0.5), 2.0) < 0.1 ? 0.05 : 0.20);
    if (uv.y < -0.35) col = vec3(0.20, 0.15, 0.10);
    vec2 p = uv - vec2(0.0, -0.42);
    if (vigBox(p, vec2(0.0), vec2(0.05))) col = vec3(0.85, 0.65, 0.55);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.020, 0.010), vec2(0.008))) col = vec3(0.05);
    if (vigBox(p, vec2(0.0, -0.020), vec2(0.020, 0.005))) col = vec3(0.75, 0.05, 0.05);
    p = uv - vec2(0.0, -0.25);
    if (abs(p.x) < 0.15 - 0.5 * abs(p.y) && abs(p.y) < 0.04) col = vec3(0.40, 0.25, 0.15);
    float f = mod(x, 1.0);
    if (f < 0.15 && length(uv - vec2(0.0, -0.10)) < 0.10) col += vec3(1.0, 0.85, 0.30) * (1.0 - f / 0.15);
    p = uv - vec2(0.20 * sin(x), 0.05);
    if (vigBox(p, vec2(0.0), vec2(0.06, 0.08))) col = vec3(0.75, 0.20, 0.15);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.020, 0.030), vec2(0.006))) col = vec3(1.0, 0.30, 0.10);
    VIG_TITLE(col, "DOOM", fc, 0.85, 55.0, vec3(1.0, 0.10, 0.10))
    return col;
}
