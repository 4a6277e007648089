vec3 scene_xortunnel(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float r = length(uv);
    if (r == 0.0) return vec3(0.0);   // the vanishing point itself (odd sizes only)
    // depth and angle to texel indices, then the XOR pattern, 4 bits a channel
    int n = (7 * int(floor(20.0 * (0.4 / r + 0.5 * x)))) ^ (11 * int(floor(20.0 * atan(uv.y, uv.x) / 3.14159)));
    vec3 col = vec3(n & 15, (n >> 2) & 15, (n >> 4) & 15) / 15.0 * smoothstep(0.0, 0.5, r);
    VIG_TITLE(col, "TUNNEL", fc, 0.85, 50.0, vec3(1.0))
    return col;
}
