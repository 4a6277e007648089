vec3 scene_flappy(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.42, 0.75, 0.85);
    if (uv.y < -0.40) col = mod(fc.x + 100.0 * x, 20.0) < 10.0 ? vec3(0.75, 0.65, 0.30) : vec3(0.85, 0.75, 0.35);
    if (uv.y > -0.42 && uv.y < -0.40) col = vec3(0.30, 0.80, 0.20);
    bool near = false;   // the pixel is in a pipe's column; unrolled, the pipes' offsets fold
    for (int p = 0; p < 3; p++) near = near || abs(uv.x - mod(0.8 * float(p) + 0.5 - 0.35 * x, 2.0) + 1.0) < 0.09;
    for (int p = ZERO; p < 3 && near; p++) {
        float px = mod(0.8 * float(p) + 0.5 - 0.35 * x, 2.0) - 1.0, gy = 0.15 * sin(3.0 * float(p));
        vec3 pipe = uv.x > px + 0.05 ? vec3(0.10, 0.55, 0.10) : vec3(0.20, 0.75, 0.20);
        if (abs(uv.x - px) < 0.08 && (uv.y > gy + 0.20 || (uv.y > -0.40 && uv.y < gy - 0.20)))
            col = uv.y > gy + 0.35 && uv.y < gy + 0.40 ? vec3(0.15, 0.65, 0.15) : pipe;
    }
    // The bird: its eye, beak and wing only inside the body's ellipse.
    vec2 b = uv - vec2(-0.35, 0.15 * sin(3.5 * x));
    vec2 e = vec2(1.2 * b.x, b.y);
    if (dot(e, e) < 0.003) {
        col = vec3(1.0, 0.85, 0.20);
        if (vigBox(b, vec2(0.025, 0.008), vec2(0.010, 0.012))) col = vec3(1.0);
        if (vigBox(b, vec2(0.028, 0.010), vec2(0.005, 0.007))) col = vec3(0.0);
        if (b.x > 0.03 && b.x < 0.055 && abs(b.y) < 0.010) col = vec3(1.0, 0.55, 0.10);
        if (vigBox(b, vec2(-0.005, -0.005 - 0.02 * sin(15.0 * x)), vec2(0.020, 0.010))) col = vec3(0.85, 0.60, 0.10);
    }
    return col * vigFade(x);
}
