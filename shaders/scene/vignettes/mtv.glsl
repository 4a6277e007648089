const vec3 MTV_FLASH[4] = vec3[4](vec3(1.0, 0.15, 0.55), vec3(0.15, 0.85, 1.0), vec3(1.0, 0.85, 0.10), vec3(0.55, 0.20, 0.90));

vec3 scene_mtv(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    float a = abs(u.x);
    // A new colour every half unit; the M is two legs and a V between them.
    vec3 col = MTV_FLASH[int(mod(2.0 * x, 4.0))];
    if ((abs(a - 0.20) < 0.05 && abs(u.y) < 0.25) || (abs(a - 0.8 * u.y) < 0.05 && a > 0.0 && a < 0.20)) col = vec3(0.05);
    VIG_TITLE(col, "TV", fc, 0.20, 90.0, vec3(0.05))
    return col;
}
