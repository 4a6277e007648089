// Mandelbulb finale: the camera circles a power-8 Mandelbulb coloured by
// distance from its centre, over a radial gradient of the same palette.
// Distance estimate of the power-8 Mandelbulb, five iterations at most. r is
// the length taken at the start of the last pass that ran. The loop counts
// from ZERO so that it stays a loop.
float sdMandel(vec3 p) {
    vec3 z = p;
    float dr = 1.0, r = 0.0;
    for (int i = ZERO; i < 5; i++) {
        r = length(z);
        if (r > 2.0) break;
        float r2 = r * r;
        dr = 8.0 * r2 * r2 * r2 * r * dr + 1.0;
        // The angles times 8 without trigonometry: r (cos theta, sin theta)
        // and the unit (cos phi, sin phi) as complex numbers squared three
        // times, the first to r^8 (cos 8 theta, sin 8 theta).
        float q2 = max(dot(z.xy, z.xy), 1e-30);
        float iq = inversesqrt(q2);
        vec2 th = vec2(z.z, q2 * iq), ph = z.xy * iq;
        for (int j = 0; j < 3; j++) {
            th = vec2(th.x * th.x - th.y * th.y, 2.0 * th.x * th.y);
            ph = vec2(ph.x * ph.x - ph.y * ph.y, 2.0 * ph.x * ph.y);
        }
        z = vec3(th.y * ph, th.x) + p;
    }
    return 0.5 * log(r) * r / dr;
}

vec3 scene_finale(vec2 uv, float t) {
    float sp = 0.4 * t;
    vec3 ro = vec3(2.4 * sin(sp), 0.6 * cos(0.7 * sp), 2.4 * cos(sp));
    vec3 rd = rayToOrigin(ro, uv);

    // March (up to 60 steps of 0.9 times the estimate) and then the six
    // normal samples (central differences along the axes) in one loop, so
    // that a pixel that has landed takes its samples while its neighbours
    // still march. The first sample, at the camera, lies outside radius 2,
    // where the estimate's first pass stops at once: that step is taken
    // before the loop.
    float d = sdMandel(ro);
    float s = 0.9 * d;
    vec3 p = ro + rd * s;

    // Outside radius 1.14 the estimate stays above 0.02 (its least is at the
    // tip of the -z pole), so a ray can only end on the background once it
    // is past where it leaves that sphere, at sOut (-1 if it never enters).
    float tc = -dot(ro, rd);
    float h2 = dot(ro, ro) - tc * tc;
    float sOut = h2 > 1.2996 ? -1.0 : tc + sqrt(1.2996 - h2);
    int steps = s > sOut ? 1 : 66;   // a ray that misses from the start never enters the loop

    // The sample point is p + 0.002 ax: ax is 0 while marching, then each
    // normal sample's signed axis (+x, -x, +y, -y, +z, -z).
    vec3 n = vec3(0.0), ax = vec3(0.0);
    int k = -1;   // -1 while marching, then the normal sample 0..5
    for (int i = ZERO + 1; i < steps; i++) {
        float e = sdMandel(p + 0.002 * ax);
        if (k >= 0) {
            n += ax * e;
            if (++k == 6) break;
            ax = (k & 1) == 1 ? -ax : (-ax).zxy;
            continue;
        }
        d = e;
        // Landed within 0.001, or drawn smaller within half a pixel of a
        // 720-line window (up to 0.005), where finer steps show nothing.
        if (d < clamp(0.0005 * s * K.y, 0.001, 0.005) || i == 59) {   // s stays below sOut < 3.7 here, never past 10
            // Shaded as surface by the looser test, also when the steps ran out.
            if (d >= 0.01) break;
            k = 0;
            ax = vec3(1.0, 0.0, 0.0);
            continue;
        }
        s += 0.9 * d;
        p = ro + rd * s;
        if (s > sOut) break;   // the rest of the ray misses
    }
    if (k < 6) return pFinale(0.7 * length(uv)) * 0.7;

    n = normalize(n);
    float diff = max(0.0, dot(n, normalize(vec3(1.0, 1.0, -1.0))));
    return pFinale(0.5 * length(p)) * (0.3 + 0.9 * diff);
}
