// Link walks right across a checkered meadow; three golden triangles.
vec3 scene_zelda(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = (mod(20.0 * uv.x, 2.0) < 1.0) != (mod(20.0 * uv.y, 2.0) < 1.0) ? vec3(0.18, 0.50, 0.18) : vec3(0.20, 0.55, 0.20);
    vec2 p = uv - vec2(-0.3 + mod(0.25 * lt, 0.7), 0.0);
    const vec3 TUNIC = vec3(0.15, 0.55, 0.15);
    if (inBox(p, vec2(0.025, 0.04))) col = TUNIC;
    if (inRect(p, vec4(-0.020, 0.020, 0.04, 0.075))) col = vec3(0.95, 0.75, 0.55);
    if (inRect(p, vec4(-0.025, 0.025, 0.075, 0.100)) || inRect(p, vec4(-0.010, 0.010, 0.100, 0.120))) col = TUNIC;
    if (0.025 < p.x && p.x < 0.08 && abs(p.y - 0.02 - 0.03 * sin(3.5 * lt)) < 0.004) col = vec3(0.90, 0.90, 0.98);
    if (inRect(p, vec4(-0.045, -0.025, -0.025, 0.025))) col = vec3(0.15, 0.35, 0.85);
    p = uv - vec2(0.35, 0.30);
    for (int i = ZERO; i < 3; i++) {   // each widest along its top edge, pointing down
        vec2 d = p - (i == 0 ? vec2(0.0, 0.035) : vec2(i == 1 ? -0.04 : 0.04, -0.035));
        if (-0.017 < d.y && d.y < 0.017 && abs(d.x) < 0.035 - abs(d.y - 0.017))
            col = vec3(1.0, 0.85, 0.15) * (0.8 + 0.2 * sin(5.0 * lt + float(i)));
    }
    VIG_TITLE(col, "ZELDA", fc, 0.85, 42.0, vec3(1.0, 0.85, 0.15))
    return col;
}
