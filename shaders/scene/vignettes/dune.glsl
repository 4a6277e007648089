vec3 scene_dune(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = mix(vec3(1.0, 0.55, 0.20), vec3(0.60, 0.30, 0.10), uv.y + 0.5);
    float d1 = -0.20 + 0.15 * sin(3.0 * uv.x), d2 = -0.10 + 0.10 * sin(5.0 * uv.x + 1.5);
    if (uv.y < d1) col = vec3(0.75, 0.40, 0.15);
    // Unclamped: where the band is thicker than 0.1 it outshines its second colour.
    if (uv.y > d1 && uv.y < d2) col = mix(vec3(0.75, 0.40, 0.15), vec3(0.85, 0.55, 0.25), 10.0 * (uv.y - d1));
    if (length(uv - vec2(-0.30, 0.30)) < 0.05) col = vec3(1.0, 0.85, 0.50);
    if (length(uv - vec2(0.30, 0.30)) < 0.03) col = vec3(1.0, 0.65, 0.40);
    vec2 p = uv - vec2(0.05, -0.05 + 0.05 * sin(1.5 * x));
    if (abs(p.x) < 0.10 - 0.5 * abs(p.y + 0.1) && p.y > -0.20 && p.y < 0.15)
        col = vec3(0.75, 0.40, 0.20) * (mod(20.0 * p.y, 2.0) < 0.3 ? 0.7 : 1.0);
    // The mouth's rings of teeth, not clipped to the body.
    float m = length(p - vec2(0.0, 0.10));
    if (m < 0.08) col = mod(60.0 * m, 2.0) < 0.5 ? vec3(0.95, 0.85, 0.65) : vec3(0.10, 0.05, 0.02);
    p = uv - vec2(-0.35 + mod(0.1 * x, 0.15), -0.15);
    if (vigBox(p, vec2(0.0), vec2(0.010, 0.05)) || (abs(p.x) < 0.015 && p.y > 0.05 && p.y < 0.07)) col = vec3(0.20, 0.15, 0.10);
    VIG_TITLE(col, "DUNE", fc, 0.85, 55.0, vec3(1.0, 0.85, 0.30))
    return col;
}
