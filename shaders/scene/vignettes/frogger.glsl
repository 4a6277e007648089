// Frogger, drawn in uv at its local time x; the script applies the fade.
vec3 scene_frogger(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.05, 0.15, 0.08);
    if (uv.y > -0.20 && uv.y < 0.10) col = vec3(0.20, 0.20, 0.22);
    if ((abs(uv.y + 0.05) < 0.005 || abs(uv.y - 0.05) < 0.005) && mod(15.0 * uv.x, 2.0) < 1.0) col = vec3(1.0, 0.85, 0.10);
    if (uv.y > 0.15 && uv.y < 0.40) col = vec3(0.10, 0.40, 0.80);
    for (int i = 0; i < 3; i++) {
        float l = mod(0.6 * float(i) + 0.3 * x, 1.8) - 0.9;
        if (uv.y > 0.20 && uv.y < 0.28 && uv.x > l && uv.x < l + 0.25) col = vec3(0.35, 0.20, 0.10);
    }
    const vec3 CARS[3] = vec3[3](vec3(0.90, 0.10, 0.10), vec3(0.10, 0.85, 0.10), vec3(1.0, 0.85, 0.20));
    for (int i = 0; i < 3; i++) {
        float d = i == 1 ? -1.0 : 1.0;
        if (vigBox(uv, vec2(mod(0.5 * float(i) + 0.4 * x * d, 1.4) - 0.7, -0.15 + 0.10 * float(i)), vec2(0.05, 0.020))) col = CARS[i];
    }
    // One row up every half unit, back to the bottom after eight hops.
    vec2 p = uv - vec2(0.0, -0.35 + 0.09 * mod(floor(2.0 * x), 8.0));
    if (vigBox(p, vec2(0.0), vec2(0.025, 0.020))) col = vec3(0.20, 0.85, 0.20);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.010, 0.015), vec2(0.005))) col = vec3(1.0);
    VIG_TITLE(col, "FROGGER", fc, 0.88, 40.0, vec3(0.20, 0.85, 0.20))
    return col;
}
