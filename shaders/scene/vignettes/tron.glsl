// A light cycle at (b, y) with its trail from x = b to b + tail: the trail
// glows (a mix towards glow), its core line and the cycle are core-coloured.
vec3 tronCycle(vec3 col, vec2 uv, float b, float y, float tail, vec3 glow, vec3 core) {
    if (abs(uv.y - y) < 0.035 && min(b, b + tail) < uv.x && uv.x < max(b, b + tail)) {
        col = mix(col, glow, 0.6);
        if (abs(uv.y - y) < 0.008) col = core;
    }
    return inBox(uv - vec2(b, y), vec2(0.030, 0.015)) ? core : col;
}

// A cyan grid converging upward, the horizon, two light cycles racing in
// opposite directions.
vec3 scene_tron(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    float g = 0.5 - uv.y;
    if (g > 0.05 && (mod(10.0 * uv.x / g, 1.0) < 0.05 || mod(3.0 * g + 0.8 * lt, 1.0) < 0.03)) col = vec3(0.10, 0.75, 0.95);
    if (abs(uv.y) < 0.005) col = vec3(0.30, 0.90, 1.0);
    col = tronCycle(col, uv, -0.4 + mod(0.25 * lt, 1.4), -0.015, -0.6, vec3(0.10, 0.85, 1.0), vec3(0.30, 1.0, 1.0));
    col = tronCycle(col, uv, 0.4 - mod(0.20 * lt, 1.4), 0.115, 0.6, vec3(1.0, 0.55, 0.10), vec3(1.0, 0.75, 0.30));
    VIG_TITLE(col, "TRON", fc, 0.85, 60.0, vec3(0.30, 1.0, 1.0))
    return col;
}
