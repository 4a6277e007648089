// A silver car bobbing on a night road, a fire trail, the flux capacitor.
vec3 scene_bttf(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.10) + (starCell(fc) > 0.0 ? 0.9 : 0.0);
    float w = 0.35 * (uv.y + 0.5);   // the road's half-width, 0 at the bottom edge
    if (uv.y < -0.05 && abs(uv.x) < w)
        col = abs(uv.x) < 0.03 * w && mod(20.0 * uv.y + 15.0 * lt, 2.0) < 1.0 ? vec3(1.0, 0.85, 0.10) : vec3(0.10, 0.10, 0.12);
    vec2 p = uv - vec2(0.0, -0.15 + 0.02 * sin(4.0 * lt));
    if (inBox(p, vec2(0.10, 0.025))) col = vec3(0.70, 0.70, 0.75);
    if (inRect(p, vec4(-0.06, 0.04, 0.02, 0.05))) col = vec3(0.75, 0.75, 0.80);
    if (inRect(p, vec4(-0.05, 0.03, 0.03, 0.045))) col = vec3(0.10, 0.15, 0.25);
    if (inBox(vec2(abs(p.x) - 0.06, p.y + 0.020), vec2(0.02, 0.015))) col = vec3(0.05);   // both wheels
    // Fire puffs, in screen space: they do not bob. Pixels outside the box
    // that all of them lie in leave the loop at once.
    bool near = inRect(uv, vec4(-0.54, -0.06, -0.21, -0.09));
    for (int i = ZERO; i < 20 && near; i++) {
        float fi = float(i);
        vec2 d = uv - vec2(-0.12 - 0.02 * fi + 0.02 * fract(sin(7.0 * fi + lt) * 43.0),
                           -0.15 + 0.05 * fract(sin(3.0 * fi + 2.0 * lt) * 33.0) - 0.025);
        if (dot(d, d) < 0.001) col += vec3(1.0, 0.55, 0.10) * 0.7;
    }
    if (inBox(p - vec2(0.0, 0.020), vec2(0.012, 0.008))) col = vec3(0.30, 0.85, 1.0) * (0.6 + 0.4 * sin(20.0 * lt));
    VIG_TITLE(col, "MPH", fc, 0.85, 45.0, vec3(1.0, 0.85, 0.15))
    return col;
}
