// The maze walls, mirrored about x = 0, as boxes (centre, half-size) in
// (abs(x), y): the border, then the upper and lower inverted Ts.
const vec4 MZ_WALL[7] = vec4[7](vec4(0.95, 0.0, 0.008, 0.42), vec4(0.0, -0.50, 0.95, 0.008),
    vec4(0.0, 0.35, 0.95, 0.008), vec4(0.55, 0.20, 0.20, 0.010), vec4(0.55, 0.25, 0.010, 0.05),
    vec4(0.55, -0.225, 0.010, 0.075), vec4(0.55, -0.30, 0.15, 0.010));
const vec3 MZ_GHOST[3] = vec3[3](vec3(1.0, 0.2, 0.2), vec3(1.0, 0.6, 1.0), vec3(0.4, 1.0, 1.0));

vec3 scene_maze(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    // The dots do not overlap: only the nearest one can hold the pixel.
    ivec2 n = ivec2(floor((uv - vec2(-0.9, -0.45)) / 0.09 + 0.5));
    vec2 dc = vec2(-0.9, -0.45) + 0.09 * vec2(n);
    if (all(greaterThanEqual(n, ivec2(0))) && all(lessThan(n, ivec2(20, 10))) && length(uv - dc) < 0.008
        && x < 0.15 * float(n.x) + 0.30 * float(n.y)) col = vec3(1.0, 0.85, 0.6);
    float cx = -0.85 + 0.12 * x;
    vec2 p = uv - vec2(cx, -0.05);
    if (length(p) < 0.06 && abs(angleOf(p)) > 0.6 * abs(sin(8.0 * x))) col = vec3(1.0, 1.0, 0.20);
    for (int g = ZERO; g < (abs(uv.y + 0.05) < 0.05 ? 3 : 0); g++) {   // only in the ghosts' band
        float fg = float(g);
        vec2 q = uv - vec2(cx - 0.20 - 0.15 * fg + 0.02 * sin(2.0 * x + fg), -0.05);
        if (length(q) < 0.05) col = MZ_GHOST[g];
        q = vec2(abs(q.x), q.y) - vec2(0.015, 0.010);
        if (vigBox(q, vec2(0.0), vec2(0.010))) col = vec3(1.0);
        if (vigBox(q, vec2(0.0), vec2(0.005, 0.006))) col = vec3(0.1, 0.1, 1.0);
    }
    vec2 a = vec2(abs(uv.x), uv.y);
    bool wall = vigBox(uv, vec2(0.0, 0.02), vec2(0.15, 0.06)) && (a.x > 0.14 || abs(uv.y - 0.02) > 0.055);
    for (int i = 0; i < 7; i++) wall = wall || vigBox(a, MZ_WALL[i].xy, MZ_WALL[i].zw);
    if (wall) col = vec3(0.20, 0.20, 1.0);
    return col * vigFade(x);
}
