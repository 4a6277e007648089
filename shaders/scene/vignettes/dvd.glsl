const vec3 DVD_COL[6] = vec3[6](vec3(1.0, 0.30, 0.30), vec3(0.30, 1.0, 0.30), vec3(0.30, 0.30, 1.0),
                                vec3(1.0, 1.0, 0.30), vec3(0.30, 1.0, 1.0), vec3(1.0, 0.30, 1.0));

// The logo changes colour each time 1.7 x or 2.3 x passes a whole number.
vec3 scene_dvd(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    vec2 P = vec2(0.60 * sin(1.7 * x), 0.30 * sin(2.3 * x)), d = uv - P;
    if (vigBox(d, vec2(0.0), vec2(0.28, 0.12)))
        col = DVD_COL[int(floor(1.7 * x + 1.0) + floor(2.3 * x + 1.0)) % 6]
            * (abs(d.x) > 0.275 || abs(d.y) > 0.115 ? 0.5 : 1.0);
    P = P * R.y + 0.5 * R;
    TEXT_ROW(col, "DVD", fc, P.x, 0.5, P.y - 65.0, 104.0, 130.0, vec3(0.0), 1.0)
    return col * vigFade(x);
}
