vec3 scene_plasma(vec2 fc, float x) {
    vec2 w = 10.0 * vigUv(fc);
    float s = sin(w.x + 2.0 * x) + sin(w.y + 1.5 * x) + sin(0.5 * (w.x + w.y + x)) + sin(sqrt(w.x * w.x + w.y * w.y) + x);
    vec3 col = rainbow(6.28 * (0.25 * s + 0.5));
    // The title breathes between 80 and 120 px, centred both ways.
    float h = 100.0 + 20.0 * sin(3.0 * x);
    TEXT_CENTRED(col, "PLASMA", fc, 0.5 * (R.y - h), h, vec3(0.05))
    return col;
}
