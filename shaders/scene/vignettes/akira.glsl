// Neon-striped towers, a road with a moving centre line, a red motorbike
// speeding left with a light trail.
vec3 scene_akira(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    for (int i = 0; i < 6; i++) {   // unrolled: the stripes are found once
        float f = -0.6 + 0.22 * float(i);
        if (inRect(uv, vec4(f, f + 0.16, -0.5, 0.4)))
            col = mod(20.0 * uv.y + 1.0, 3.0) < 0.5 ? vec3(0.15, 0.55, 0.85)
                : mod(20.0 * uv.y, 3.0) < 0.5 ? vec3(0.75, 0.15, 0.55) : vec3(0.05, 0.03, 0.10);
    }
    if (uv.y < -0.15)
        col = abs(uv.x) < 0.008 && mod(15.0 * uv.y - 8.0 * lt, 2.0) < 1.0 ? vec3(1.0, 0.85, 0.10) : vec3(0.05);
    float k = 0.4 - mod(0.35 * lt, 1.4);
    if (-0.30 < uv.y && uv.y < -0.20 && k < uv.x && uv.x < k + 0.6) col = mix(vec3(1.0, 0.10, 0.10), col, (uv.x - k) / 0.6);
    vec2 p = uv - vec2(k, -0.25);
    if (inBox(p, vec2(0.04, 0.020))) col = vec3(0.95, 0.10, 0.10);
    if (length(vec2(abs(p.x) - 0.035, p.y + 0.015)) < 0.015) col = vec3(0.05);   // both wheels
    p = uv - vec2(k, -0.20);
    if (inRect(p, vec4(-0.020, 0.020, 0.0, 0.030))) col = vec3(0.90, 0.10, 0.10);
    if (inRect(p, vec4(-0.015, 0.015, 0.030, 0.050))) col = vec3(0.95);
    VIG_TITLE(col, "AKIRA", fc, 0.85, 55.0, vec3(1.0, 0.10, 0.10))
    return col;
}
