vec3 scene_pong(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    if (abs(uv.x) < 0.005 && fract(15.0 * uv.y) < 0.5) col = vec3(0.6);
    float b = 0.9 * (0.35 * sin(1.5 * x));
    vec2 h = vec2(0.015, 0.10);
    if (vigBox(uv, vec2(-0.85, b), h) || vigBox(uv, vec2(0.85, -b), h)
        || vigBox(uv, vec2(0.80 * sin(2.5 * x), 0.40 * sin(3.7 * x)), vec2(0.015))) col = vec3(1.0);
    TEXT_ROW(col, int[1](digitG(int(x) % 10)), fc, 0.4 * R.x, 0.5, 0.85 * R.y, 48.0, 60.0, vec3(1.0), 1.0)
    TEXT_ROW(col, int[1](digitG(int(0.7 * x) % 10)), fc, 0.6 * R.x, 0.5, 0.85 * R.y, 48.0, 60.0, vec3(1.0), 1.0)
    return col * vigFade(x);
}
