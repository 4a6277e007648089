const vec3 BRICK[6] = vec3[6](vec3(1.0, 0.20, 0.20), vec3(1.0, 0.55, 0.20), vec3(1.0, 1.0, 0.20),
                              vec3(0.30, 1.0, 0.30), vec3(0.30, 0.60, 1.0), vec3(0.85, 0.30, 1.0));

vec3 scene_breakout(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    vec2 p = uv - vec2(0.7 * sin(2.3 * x), -0.35 + 0.9 * abs(sin(4.5 * x)));
    if (vigBox(uv, vec2(0.35 * sin(1.2 * x), -0.45), vec2(0.10, 0.015)) || dot(p, p) < 0.0004) col = vec3(1.0);
    // The bricks do not overlap: only the nearest one can hold the pixel.
    ivec2 b = ivec2(floor((uv - vec2(-0.6, 0.15)) / vec2(0.11, 0.06) + 0.5));
    vec2 d = uv - vec2(-0.6, 0.15) - vec2(0.11, 0.06) * vec2(b);
    if (b.x >= 0 && b.x < 12 && b.y >= 0 && b.y < 6 && vigBox(d, vec2(0.0), vec2(0.045, 0.020))
        && x < 10.0 * fract(sin(12.9 * float(b.x) + 41.0 * float(b.y)) * 43758.5))
        col = BRICK[b.y] * (abs(d.x) > 0.040 || abs(d.y) > 0.017 ? 0.5 : 1.0);
    return col * vigFade(x);
}
