vec3 scene_starfield(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    // A star reaches the pixel only when 0.5 uv.y z + 0.5 is within 0.0015 of
    // its row's fract(17 sin(41 i)). The scan passes over the other stars in
    // unrolled runs, w = 17 sin(41 i) by the sines' recurrence (within 2e-4 of
    // sin), with 0.002 as the reach; only the stars left pay the exact tests.
    float i = -1.0, w = -17.0 * sin(41.0), y = 0.0, k = 0.502 + 0.5 * uv.y;
    for (;;) {
        bool f = false;
        do
            for (int n = 0; n < 16; n++)
                if (!f) {
                    float v = 2.0 * cos(41.0) * y - w;
                    w = y, y = v, i++;
                    f = fract(k - 0.5 * uv.y * fract(0.031 * i + 0.4 * x) - w) < 0.004;
                }
        while (!f && i < 80.0);
        if (i >= 80.0) break;
        float s = fract(0.031 * i + 0.4 * x), z = 1.0 - s, b = 0.7 * s;
        vec2 P = (sineScatter(i) * 2.0 - 1.0) / z;
        if (length(uv - P) < 0.003 / z) col += b;
        // the streak runs both ways from the star, cut at the centre line
        if (abs(uv.x - P.x) < 0.02 / z && abs(uv.y - P.y) < 0.001 && P.x * uv.x > 0.0) col += 0.3 * b;
    }
    VIG_TITLE(col, "WARP", fc, 0.85, 60.0, vec3(0.30, 0.85, 1.0))
    return col;
}
