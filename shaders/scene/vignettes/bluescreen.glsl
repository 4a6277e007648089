// The crash screen; black from x = 10.
vec3 scene_bluescreen(vec2 fc, float x) {
    vec3 col = vec3(0.05, 0.30, 0.85);
    vec2 p = fc - vec2(0.15 * R.x + 25.6, 0.75 * R.y + 40.0);
    p.y = abs(p.y) - 20.0;
    if (dot(p, p) < 30.0) col = vec3(1.0);
    float x0 = 0.15 * R.x;
    TEXT_ROW(col, "SORRY", fc, x0, 0.0, 0.55 * R.y, 44.0, 55.0, vec3(1.0), 1.0)
    TEXT_ROW(col, "YOUR PC RAN OUT OF KBS", fc, x0, 0.0, 0.40 * R.y, 32.0, 40.0, vec3(1.0), 1.0)
    TEXT_ROW(col, "PRESS ANY KEY TO CRY", fc, x0, 0.0, 0.20 * R.y, 25.6, 32.0, vec3(1.0), 1.0)
    return col * vigEnvelope(x, 9.0, 10.0);
}
