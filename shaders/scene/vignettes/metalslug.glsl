vec3 scene_metalslug(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.55, 0.75, 0.90);
    if (uv.y < -0.05 + 0.05 * sin(4.0 * uv.x)) col = vec3(0.85, 0.75, 0.55);
    if (uv.y < -0.30) col = vec3(0.75, 0.60, 0.40);
    float s = -0.4 + mod(0.20 * x, 0.6);
    vec2 p = uv - vec2(s, -0.20);
    if (vigBox(p, vec2(0.0), vec2(0.10, 0.030))) col = vec3(0.30, 0.55, 0.20);
    for (int i = 0; i < 3; i++) {
        float r = length(p - vec2(-0.06 + 0.06 * float(i), -0.030));
        if (r < 0.020) col = vec3(r < 0.010 ? 0.45 : 0.10);
    }
    if (p.x > 0.05 && p.x < 0.14 && abs(p.y - 0.020) < 0.008) col = vec3(0.20, 0.35, 0.15);
    float f = mod(x, 0.8);
    if (f < 0.15 && length(uv - vec2(s + 0.15, -0.18)) < 0.05) col += vec3(1.0, 0.75, 0.20) * (1.0 - f / 0.15);
    // The explosion: 0.6 units of every 1.6, shrinking rings.
    float e = mod(x + 0.4, 1.6), r = length(uv - vec2(0.30, -0.18));
    if (e < 0.6 && r < 0.10 - 0.05 * e) col = r < 0.03 ? vec3(1.0) : r < 0.06 - 0.03 * e ? vec3(1.0, 0.30, 0.05) : vec3(1.0, 0.75, 0.20);
    for (int i = 0; i < 3; i++)
        if (vigBox(uv, vec2(0.40 + 0.08 * float(i), -0.20), vec2(0.010, 0.030))) col = vec3(0.75, 0.15, 0.10);
    VIG_TITLE(col, "METAL SLUG", fc, 0.88, 38.0, vec3(0.95, 0.85, 0.20))
    return col;
}
