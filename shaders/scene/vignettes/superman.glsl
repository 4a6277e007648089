vec3 scene_superman(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.05, 0.15, 0.55), red = vec3(0.85, 0.10, 0.10);
    float r = length(uv);
    // rays; the centre pixel of an odd-sized window is under the emblem
    if (r > 0.0 && mod(10.0 * atan(uv.y, uv.x) + x, 3.14159) < 0.15) col += exp(-2.0 * r) * 0.3;
    float s = abs(uv.x) + 0.9 * abs(uv.y);
    if (s < 0.30) col = red;
    if (s < 0.28) col = vec3(1.0, 0.85, 0.10);
    if (s < 0.28 && (vigBox(vec2(uv.x, abs(uv.y)), vec2(0.0, 0.10), vec2(0.12, 0.03)) || vigBox(uv, vec2(0.0), vec2(0.03, 0.10))))
        col = red;
    for (int i = ZERO; i < 10 && vigBox(uv, vec2(0.0, -0.35), vec2(0.23, 0.075)); i++)   // the cape, in its box
        if (vigBox(uv, vec2(-0.20 + 0.045 * float(i), -0.35 + 0.05 * sin(float(i) + 2.0 * x)), vec2(0.020))) col = red;
    return col;
}
