// Sloping girders and ladders, the ape, a rolling barrel, Mario hopping.
vec3 scene_kong(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02);
    for (int i = 0; i < 4; i++) {   // girder i, then its ladder up to girder i + 1 (unrolled: the rivets and rungs are found once)
        float f = -0.30 + 0.18 * float(i), s = (i & 1) == 0 ? 0.05 : -0.05;
        if (abs(uv.y - f - s * uv.x) < 0.015)
            col = mod(50.0 * uv.x, 3.0) < 0.5 ? vec3(0.70, 0.05, 0.05) : vec3(0.90, 0.10, 0.10);
        if (i < 3 && abs(uv.x - 6.0 * s) < 0.03   // at x = 0.30, -0.30, 0.30
             && f - 0.005 < uv.y && uv.y < f + 0.19 && mod(40.0 * uv.y, 1.5) < 0.6)
            col = vec3(0.90, 0.85, 0.20);
    }
    vec2 p = uv - vec2(-0.3, 0.30);
    if (dot(p, p) < 0.02) col = vec3(0.55, 0.30, 0.10);
    if (inRect(p, vec4(-0.04, 0.04, 0.02, 0.06))) col = vec3(0.45, 0.25, 0.08);
    if (inBox(vec2(abs(p.x) - 0.02, p.y), vec2(0.008))) col = vec3(1.0);   // both eyes
    float b = mod(lt, 3.0);
    p = uv - vec2(-0.3 + 0.25 * b, 0.25 - 0.15 * b);
    float r = length(p);
    if (r < 0.03) col = abs(p.y) < 0.005 ? vec3(0.40, 0.20, 0.05) : r < 0.028 ? vec3(0.85, 0.50, 0.15) : vec3(0.70, 0.35, 0.10);
    p = uv - vec2(0.30, -0.28 + 0.10 * abs(sin(3.0 * lt)));
    if (inBox(p, vec2(0.020, 0.030))) col = vec3(0.85, 0.15, 0.10);
    if (inRect(p, vec4(-0.020, 0.020, 0.03, 0.055))) col = vec3(0.85, 0.65, 0.45);
    if (inRect(p, vec4(-0.025, 0.025, 0.055, 0.075))) col = vec3(0.85, 0.15, 0.10);
    VIG_TITLE(col, "KONG", fc, 0.88, 45.0, vec3(0.90, 0.10, 0.10))
    return col;
}
