// The corridor: walls whose inner edge narrows from 0.5 at the horizon to
// 0.25 at the top and bottom, sliding bricks, an enemy that recedes.
vec3 scene_corridor(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = uv.y < 0.0 ? mix(vec3(0.20, 0.15, 0.10), vec3(0.10, 0.08, 0.06), -2.0 * uv.y) : vec3(0.20, 0.20, 0.28);
    float e = 0.5 - 0.5 * abs(uv.y), ax = abs(uv.x);
    if (ax > e && ax < 1.5) {
        col = mix(vec3(0.55, 0.35, 0.25), vec3(0.20, 0.12, 0.08), 1.0 - ax / (e + 0.001));
        if (mod(floor(12.0 * (uv.x + 0.7 * x)) + floor(10.0 * uv.y), 2.0) < 1.0) col *= 0.85;
    }
    float s = 0.05 + 0.15 * (1.0 - mod(0.1 * x, 1.0));
    vec2 d = uv - vec2(0.05 * sin(2.0 * x), 0.0);
    if (vigBox(d, vec2(0.0), vec2(s, 1.5 * s))) col = vec3(0.15, 0.05, 0.05);
    if (vigBox(vec2(abs(d.x), d.y), vec2(0.4 * s, 0.7 * s), vec2(0.15 * s))) col = vec3(1.0, 0.1, 0.1);
    TEXT_ROW(col, "HP 100", fc, 30.0, 0.0, 30.0, 24.0, 30.0, vec3(1.0, 0.30, 0.30), 1.0)
    return col * vigFade(x);
}
