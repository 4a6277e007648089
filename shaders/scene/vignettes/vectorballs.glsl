vec3 scene_vectorballs(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float ca = cos(0.7 * x), sa = sin(0.7 * x), cb = cos(0.5 * x), sb = sin(0.5 * x);
    // Balls in index order, not depth order: the last one over the pixel is
    // the one seen, so the loop only finds it and shades it afterwards.
    float hit = -1.0, q = 0.0;   // that ball's index and its (d / radius)^2
    for (int i = 0; i < 8; i++) {   // unrolled: the corners fold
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
