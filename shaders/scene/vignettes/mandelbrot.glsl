vec3 scene_mandelbrot(vec2 fc, float x) {
    vec2 c = vec2(-0.743643887, 0.131825904) + vigUv(fc) * 1.5 * exp(-0.5 * x), z = vec2(0.0), d = c - vec2(0.25, 0.0);
    int k = 79;   // the step at which z escapes; 79 when it never does
    // Inside the main cardioid or the period-2 bulb z never escapes, so those
    // pixels start the loop at its end (the loop is the one cost of a pixel,
    // and a block leaves it only when all its pixels have).
    for (int i = d.x > length(d) - 2.0 * dot(d, d) && length(c + vec2(1.0, 0.0)) > 0.25 ? ZERO : 80; i < 80; i++) {
        z = vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y) + c;
        k = i;
        if (dot(z, z) > 4.0) break;
    }
    return k == 79 ? vec3(0.0) : 0.5 + 0.5 * sin(15.0 * float(k) / 80.0 + vec3(0.0, 2.09, 4.18));
}
