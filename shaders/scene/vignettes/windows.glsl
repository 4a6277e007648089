const vec3 WINDOWS_LOGO[4] = vec3[4](vec3(0.85, 0.10, 0.10), vec3(0.10, 0.85, 0.10), vec3(0.10, 0.30, 0.85), vec3(0.95, 0.85, 0.10));

vec3 scene_windows(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    vec3 col = u.y > 0.30 ? vec3(0.05, 0.15, 0.55) : vec3(0.15, 0.55, 0.55);
    // Four squares around (0, 0.10) with a gap of 0.01, by quadrant.
    vec2 p = u - vec2(0.0, 0.10), m = abs(p);
    if (m.x > 0.005 && m.x < 0.10 && m.y > 0.005 && m.y < 0.10) col = WINDOWS_LOGO[int(p.x > 0.0) + 2 * int(p.y < 0.0)];
    VIG_TITLE(col, "MICROSOFT", fc, 0.35, 30.0, vec3(0.98))
    VIG_TITLE(col, "WINDOWS", fc, 0.15, 55.0, vec3(0.98))
    return col;
}
