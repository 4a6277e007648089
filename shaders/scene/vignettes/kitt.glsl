vec3 scene_kitt(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 red = vec3(1.0, 0.10, 0.05);
    vec3 col = vec3(0.02);
    // The road, its streaming centre dashes and edge lines.
    if (u.y < -0.10) {
        col = vec3(0.10);
        if (abs(u.x) < 0.005 && mod(15.0 * u.y + 20.0 * x, 2.0) < 1.0) col = vec3(1.0, 0.85, 0.10);
        if (abs(abs(u.x) - 0.60 * (u.y + 0.5)) < 0.005) col = vec3(0.75);
    }
    if (abs(u.y + 0.10) < 0.005) col = mix(col, vec3(0.30, 0.10, 0.05), 0.5);
    // The car, and its lamp sweeping in a triangle wave over +-0.20.
    vec2 p = u - vec2(0.0, -0.20);
    if (vigBox(p, vec2(0.0), vec2(0.25, 0.05))) col = vec3(0.05);
    if (vigBox(p, vec2(0.0, 0.07), vec2(0.22, 0.02))) col = vec3(0.08);
    if (vigBox(p, vec2(0.0, 0.07), vec2(0.15, 0.015))) col = vec3(0.15, 0.20, 0.25);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.17, -0.030), vec2(0.03, 0.020))) col = vec3(0.02);
    float c = mod(1.5 * x, 2.0);
    float s = 0.20 * (2.0 * (c < 1.0 ? c : 2.0 - c) - 1.0);
    if (vigBox(p, vec2(s, 0.030), vec2(0.015, 0.005))) col = red;
    if (abs(p.y - 0.030) < 0.005 && abs(p.x) < 0.20) col += red * 0.5 * exp(-20.0 * abs(p.x - s));
    VIG_TITLE(col, "KITT", fc, 0.85, 50.0, red)
    return col;
}
