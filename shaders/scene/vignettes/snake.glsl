vec3 scene_snake(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02);
    float a = floor(0.3 * x);
    vec2 p = uv - vec2((fract(sin(12.9 * a) * 43758.5) - 0.5) * 1.5, (fract(sin(78.2 * a) * 43758.5) - 0.5) * 0.9);
    if (dot(p, p) < 0.001) col = vec3(1.0, 0.2, 0.2);
    for (int s = 0; s < 15; s++) {
        float ts = x - 0.10 * float(s);
        p = uv - vec2(0.7 * sin(0.8 * ts), 0.4 * sin(1.3 * ts + 0.5));
        if (dot(p, p) < 0.0006) col = s == 0 ? vec3(0.7, 1.0, 0.2) : vec3(0.3, 0.85, 0.15);
    }
    vec2 e = abs(uv);
    if ((e.x > 0.85 && e.x < 0.86 && e.y < 0.55) || (e.y > 0.54 && e.y < 0.55 && e.x < 0.86)) col = vec3(0.85);
    int score = int(0.5 * x);
    TEXT_ROW(col, int[2](digitG(score / 10), digitG(score % 10)), fc, 0.5 * R.x - 36.0, 0.0, R.y - 55.0,
             36.0, 45.0, vec3(0.85), 1.0)
    return col * vigFade(x);
}
