vec3 scene_rotozoom(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float a = 0.5 * x;
    vec2 w = vec2(uv.x * cos(a) - uv.y * sin(a), uv.x * sin(a) + uv.y * cos(a)) * (5.0 + 3.0 * sin(0.7 * x));
    // The offset of 100 keeps the cell indices positive.
    int n = int(floor(w.x + 100.0)) ^ int(floor(w.y + 100.0));
    vec3 col = vec3(ivec3(n, n >> 2, n >> 4) & 63) / 63.0;
    VIG_TITLE(col, "ROTOZOOM", fc, 0.85, 45.0, vec3(0.05))
    return col;
}
