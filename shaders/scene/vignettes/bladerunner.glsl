// A night skyline with lit windows, rain, a wet street, a flying car and a
// flickering neon sign.
vec3 scene_bladerunner(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.08);
    float n = fract(sin(5.0 * floor(30.0 * uv.x) + 7.0 * floor(30.0 * uv.y)) * 43.0);   // the window's light
    vec3 lit = mix(vec3(1.0, 0.85, 0.30), vec3(0.30, 0.60, 1.0), n) * (0.7 + 0.3 * sin(3.0 * lt + 10.0 * n));
    for (int i = 0; i < 8; i++) {   // unrolled: the tower heights fold to constants
        float fi = float(i), f = 0.15 * fi - 0.6;
        if (f < uv.x && uv.x < f + 0.13 && uv.y < -0.30 + 0.3 * fract(sin(13.0 * fi) * 43.0))
            col = mod(40.0 * (uv.x - f), 3.0) < 1.5 && mod(40.0 * uv.y, 3.0) < 1.5 && n > 0.5 ? lit : vec3(0.06, 0.05, 0.12);
    }
    if (uv.y < -0.20)   // violet streaks fading down to black at y = -0.40
        col = vec3(0.03, 0.02, 0.05)
            + vec3(0.30, 0.15, 0.60) * (1.0 - 5.0 * abs(uv.y + 0.20)) * fract(sin(5.0 * floor(30.0 * uv.x)) * 43.0) * 0.3;
    col = rainStreaks(col, uv, lt, 0, 20, 0.8, 0.02, vec3(0.5, 0.5, 0.7), 1.0);
    vec2 p = uv - vec2(-0.5 + mod(0.25 * lt, 1.5), 0.20 + 0.03 * sin(2.0 * lt));
    if (inBox(p, vec2(0.06, 0.015))) col = vec3(0.75, 0.20, 0.10);
    if (inRect(p, vec4(-0.05, 0.05, 0.010, 0.025))) col = vec3(0.90, 0.85, 0.60);
    if (inBox(p - vec2(0.06, 0.0), vec2(0.010))) col = vec3(1.0, 0.95, 0.5);
    if (inBox(p + vec2(0.06, 0.0), vec2(0.010))) col = vec3(1.0, 0.3, 0.2);
    if (mod(0.8 * lt, 1.0) < 0.85) VIG_TITLE(col, "TDK", fc, 0.55, 50.0, vec3(1.0, 0.20, 0.55))
    return col;
}
