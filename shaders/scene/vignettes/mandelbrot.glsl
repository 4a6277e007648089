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
