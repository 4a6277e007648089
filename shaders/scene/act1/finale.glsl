// Mandelbulb finale: the camera circles a power-8 Mandelbulb coloured by
// distance from its centre, over a radial gradient of the same palette.
#if PLAYS(48, 57)
// Distance estimate of the power-8 Mandelbulb, five iterations at most. r is
// the length taken at the start of the last pass that ran. The loop counts
// from ZERO so that it stays a loop.
float sdMandel(vec3 p) {
    vec3 z = p;
    float dr = 1.0, r = 0.0;
    for (int i = ZERO; i < 5; i++) {
        r = length(z);
        if (r > 2.0) break;
        float theta = 8.0 * acos(z.z / r), phi = 8.0 * atan(z.y, z.x);
        float r2 = r * r, r4 = r2 * r2;
        dr = 8.0 * r4 * r2 * r * dr + 1.0;
        z = r4 * r4 * vec3(sin(theta) * cos(phi), sin(theta) * sin(phi), cos(theta)) + p;
    }
    return 0.5 * log(r) * r / dr;
}

vec3 scene_finale(vec2 uv, float t) {
    float sp = 0.4 * t;
    vec3 ro = vec3(2.4 * sin(sp), 0.6 * cos(0.7 * sp), 2.4 * cos(sp));
    vec3 rd = rayToOrigin(ro, uv);

    float s = 0.0, d = 0.0;
    vec3 p = ro;
    for (int i = ZERO; i < 60; i++) {
        p = ro + rd * s;
        d = sdMandel(p);
        if (d < 0.001 || s > 10.0) break;
        s += 0.9 * d;
    }
    // Shaded as surface by the looser test, also when the steps ran out.
    if (d >= 0.01) return pFinale(0.7 * length(uv)) * 0.7;

    // Central differences along the three axes, in a loop so that the
    // distance estimate is compiled once more here, not six times.
    vec3 n = vec3(0.0);
    for (int i = ZERO; i < 6; i++) {
        vec3 axis = vec3(equal(ivec3(i >> 1), ivec3(0, 1, 2)));
        float sg = (i & 1) == 0 ? 1.0 : -1.0;
        n += sg * axis * sdMandel(p + sg * 0.002 * axis);
    }
    n = normalize(n);
    float diff = max(0.0, dot(n, normalize(vec3(1.0, 1.0, -1.0))));
    return pFinale(0.5 * length(p)) * (0.3 + 0.9 * diff);
}
#endif
