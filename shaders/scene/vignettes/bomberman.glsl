// Bomberman, drawn in uv at its local time x; the script applies the fade.
vec3 scene_bomberman(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.15, 0.55, 0.15);
    // Cells 0.1 wide; the indices go negative, so parity takes a floor-based mod.
    vec2 g = floor((uv + vec2(0.55, 0.35)) * 10.0);
    if (mod(g.x, 2.0) == 0.0 && mod(g.y, 2.0) == 0.0) col = vec3(0.55, 0.55, 0.60);
    else if (fract(sin(41.0 * g.x + 89.0 * g.y) * 43.0) > 0.7) col = vec3(0.75, 0.45, 0.20);
    if (vigBox(uv, vec2(0.0), vec2(0.025, 0.030))) col = vec3(0.95);
    if (abs(uv.x) < 0.025 && uv.y > 0.030 && uv.y < 0.055) col = vec3(0.95, 0.75, 0.55);
    if (abs(uv.x) < 0.030 && uv.y > 0.055 && uv.y < 0.080) col = vec3(0.15, 0.55, 0.95);
    float b = mod(x, 2.0);
    vec2 p = uv - vec2(0.15, -0.05), a = abs(p);
    if (length(p) < 0.03 * (0.8 + 0.2 * sin(10.0 * b))) col = vec3(0.10);
    if (p.x > 0.02 && p.x < 0.05 && p.y > 0.02 && p.y < 0.05) col = vec3(0.85, 0.40, 0.10);
    // The blast grows over the last quarter of every two units.
    float e = (b - 1.5) / 0.5;
    if (b > 1.5 && ((a.x < 0.15 * e && a.y < 0.020) || (a.y < 0.15 * e && a.x < 0.020))) col = vec3(1.0, 0.55 + 0.4 * sin(10.0 * e), 0.05);
    VIG_TITLE(col, "BOMBERMAN", fc, 0.88, 38.0, vec3(1.0, 0.85, 0.10))
    return col;
}
