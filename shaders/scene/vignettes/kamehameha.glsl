vec3 scene_kamehameha(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.60, 0.75, 0.90);
    if (uv.y < -0.3) col = mix(vec3(0.55, 0.40, 0.20), vec3(0.35, 0.20, 0.10), 3.0 * (uv.y + 0.5));
    vec2 d = uv - vec2(-0.55, -0.15);
    if (vigBox(d, vec2(0.0), vec2(0.06, 0.12)) || (d.x > 0.02 && d.x < 0.10 && abs(d.y) < 0.03))
        col = vec3(0.05, 0.05, 0.10);
    float ch = min(1.0, x / 3.0), r = length(uv - vec2(-0.42, -0.15));
    if (r < 0.10 * ch) col = vec3(0.5, 0.9, 1.0);
    if (r < 0.06 * ch) col = vec3(0.85, 0.95, 1.0);
    if (r < 0.03 * ch) col = vec3(1.0);
    // The beam, from x = 4 on: empty until its front passes -0.35.
    float b = -0.35 + 0.5 * (x - 4.0);
    if (uv.y > -0.20 && uv.y < -0.10 && uv.x > -0.35 && uv.x < b)
        col = abs(uv.y + 0.15) < 0.025 ? vec3(1.0) : mix(vec3(1.0), vec3(0.4, 0.85, 1.0), (uv.x + 0.35) / (b + 0.35));
    VIG_TITLE(col, "KAMEHAMEHA", fc, 0.80, 45.0, vec3(1.0, 0.85, 0.10))
    return col * vigFade(x);
}
