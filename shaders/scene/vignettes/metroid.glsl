vec3 scene_metroid(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    if (abs(uv.x) > 0.35) col = mod(20.0 * uv.y + 5.0 * uv.x, 2.0) < 0.3 ? vec3(0.10, 0.03, 0.15) : vec3(0.20, 0.05, 0.25);
    if (uv.y < -0.30) col = vec3(0.25, 0.10, 0.30);
    float s = -0.2 + 0.3 * sin(1.5 * x);
    vec2 p = uv - vec2(s, -0.15), q = p - vec2(0.0, 0.075);
    if (vigBox(p, vec2(0.0), vec2(0.030, 0.05))) col = vec3(0.95, 0.55, 0.10);
    if (dot(q, q) < 0.0015) col = vec3(0.90, 0.50, 0.10);
    if (vigBox(p, vec2(0.0, 0.070), vec2(0.015, 0.008))) col = vec3(0.30, 0.95, 0.30);
    if (p.x > 0.03 && p.x < 0.08 && abs(p.y - 0.020) < 0.015) col = vec3(0.55, 0.55, 0.65);
    // The charge shot flies and shrinks for the last three quarters of every two units.
    float c = mod(x, 2.0);
    if (c > 0.5) {
        float r = length(uv - vec2(s + 0.08 + 0.6 * (c - 0.5), -0.13));
        if (r < 0.025 - 0.01 * c) col = vec3(0.30, 0.95, 0.30);
        if (r < 0.015 - 0.005 * c) col = vec3(1.0);
    }
    p = uv - vec2(0.30 + 0.05 * sin(2.0 * x), 0.15 + 0.05 * cos(1.5 * x));
    float r = length(p);
    if (r < 0.05) col = vec3(0.85, 0.10, 0.10);
    if (r < 0.035) col = vec3(0.30, 0.90, 0.30);
    for (int i = 0; i < 4; i++) {
        float a = 1.57 * float(i) + x;
        if (length(p - 0.020 * vec2(cos(a), sin(a))) < 0.008) col = vec3(1.0, 0.85, 0.30);
    }
    VIG_TITLE(col, "METROID", fc, 0.88, 40.0, vec3(0.95, 0.55, 0.10))
    return col;
}
