// Homage batch 5, show time 253 to 265: the XOR tunnel, vector balls and the
// Mandelbrot zoom, then the polygon-art homage.

#if PLAYS(253, 256)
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
#endif

#if PLAYS(256, 259)
vec3 scene_vectorballs(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float ca = cos(0.7 * x), sa = sin(0.7 * x), cb = cos(0.5 * x), sb = sin(0.5 * x);
    // Balls in index order, not depth order: the last one over the pixel is
    // the one seen, so the loop only finds it and shades it afterwards.
    float hit = -1.0, q = 0.0;   // that ball's index and its (d / radius)^2
    for (int i = ZERO; i < 8; i++) {
        vec3 c = vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) * 2.0 - 1.0;
        float x1 = c.x * ca + c.z * sa, z1 = -c.x * sa + c.z * ca;
        float y2 = c.y * cb + z1 * sb, w = -c.y * sb + z1 * cb + 3.0;
        float d = length(uv - vec2(x1, y2) * 0.20 / (0.4 * w)) / (0.05 / w);
        if (d < 1.0) { hit = float(i); q = d * d; }
    }
    if (hit < 0.0) return vec3(0.02, 0.02, 0.10);
    float n = sqrt(max(0.0, 1.0 - q));
    vec3 col = (0.5 + 0.5 * sin(0.7 * hit + vec3(0.0, 2.09, 4.18))) * (0.3 + 0.7 * n);
    return n > 0.85 ? mix(col, vec3(1.0), 0.5) : col;
}
#endif

#if PLAYS(259, 262)
vec3 scene_mandelbrot(vec2 fc, float x) {
    vec2 c = vec2(-0.743643887, 0.131825904) + vigUv(fc) * 1.5 * exp(-0.5 * x), z = vec2(0.0);
    int k = 0;   // the step at which z escapes; 79 when it never does
    for (int i = ZERO; i < 80; i++) {
        z = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y) + c;
        k = i;
        if (dot(z, z) > 4.0) break;
    }
    return k == 79 ? vec3(0.0) : 0.5 + 0.5 * sin(15.0 * float(k) / 80.0 + vec3(0.0, 2.09, 4.18));
}
#endif

#if PLAYS(262, 265)
vec3 scene_anotherworld(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.10, 0.05, 0.30);
    for (int i = ZERO; i < 4; i++)
        if (abs(length(uv - vec2(0.0, -0.5)) - 0.6 - 0.15 * float(i)) < 0.005) col = vec3(0.75, 0.55, 0.85);
    if (uv.y < -0.15) col = vec3(0.40, 0.15, 0.25);
    float l = -0.3 + mod(0.25 * x, 0.6), s = 0.020 * sin(10.0 * x);
    vec2 p = uv - vec2(l, -0.05);
    if (vigBox(p, vec2(0.0), vec2(0.020, 0.08)) || vigDisc(p, vec2(0.0, 0.10), 0.001)
        || (p.y > -0.15 && p.y < -0.08 && (abs(p.x - s) < 0.008 || abs(p.x + s) < 0.008))) col = vec3(0.05);
    p.x += 0.25;   // the beast's frame, 0.25 behind
    if (p.x > -0.10 && p.x < 0.04 && abs(p.y) < 0.06) col = vec3(0.05);
    if (p.x > 0.02 && p.x < 0.05 && abs(p.y - 0.010) < 0.008) col = vec3(1.0);
    if (vigBox(p, vec2(-0.03, 0.025), vec2(0.008))) col = vec3(1.0, 0.10, 0.10);
    VIG_TITLE(col, "ANOTHER WORLD  ", fc, 0.90, 32.0, vec3(1.0, 0.85, 0.30))
    return col;
}
#endif

#if PLAYS(253, 265)
vec3 scene_extras5(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 732.0);
    float x = vigTime(ft_out, 732.0);
    vec3 col = vec3(0.0);
#if PLAYS(253, 256)
    if (k == 0) col = scene_xortunnel(fc, x);
#endif
#if PLAYS(256, 259)
    if (k == 1) col = scene_vectorballs(fc, x);
#endif
#if PLAYS(259, 262)
    if (k == 2) col = scene_mandelbrot(fc, x);
#endif
#if PLAYS(262, 265)
    if (k == 3) col = scene_anotherworld(fc, x);
#endif
    return col * vigFade(x);
}
#endif
