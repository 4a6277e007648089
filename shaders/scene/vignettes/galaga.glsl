// A swaying 5 x 3 alien formation over stars; the ship below fires.
const vec3 GALAGA_ROW[3] = vec3[3](vec3(1.0, 0.20, 0.20), vec3(1.0, 0.75, 0.20), vec3(0.30, 0.50, 1.0));

vec3 scene_galaga(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(starCell(fc) > 0.0 ? 0.9 : 0.0);
    vec3 sway = 0.03 * sin(2.0 * lt + vec3(0.0, 1.0, 2.0));   // of each row
    bool near = inRect(uv, vec4(-0.38, 0.38, 0.04, 0.28));   // the formation's box
    for (int i = ZERO; i < 5 && near; i++)
        for (int j = 0; j < 3; j++) {   // unrolled: each row's sway and colour fold
            vec2 p = uv - vec2(-0.30 + 0.15 * float(i) + sway[j], 0.25 - 0.09 * float(j));
            if (inBox(p, vec2(0.030, 0.020))) col = GALAGA_ROW[j];
            if (0.020 < abs(p.x) && abs(p.x) < 0.04 && abs(p.y) < 0.010) col = vec3(0.9);
            if (inBox(vec2(abs(p.x) - 0.010, p.y + 0.005), vec2(0.006))) col = vec3(0.05);   // both eyes
        }
    float a = -0.2 + 0.4 * sin(1.5 * lt);
    vec2 p = uv - vec2(a, -0.35);
    if (abs(p.x) < 0.03 - 2.0 * abs(p.y) && -0.015 < p.y && p.y < 0.03) col = vec3(0.9);
    if (inBox(p + vec2(0.0, 0.010), vec2(0.05, 0.008))) col = vec3(0.6, 0.6, 0.7);
    if (inRect(p, vec4(-0.010, 0.010, -0.025, -0.015))) col = vec3(1.0, 0.30, 0.10);
    for (int i = ZERO; i < 3; i++)   // the shots share the ship's x
        if (inBox(uv - vec2(a, mod(-0.30 + 1.5 * lt + 0.3 * float(i), 1.2) - 0.4), vec2(0.003, 0.015)))
            col = vec3(0.30, 1.0, 0.30);
    VIG_TITLE(col, "GALAGA", fc, 0.88, 45.0, vec3(1.0, 0.85, 0.20))
    return col;
}
