// One oval portal, b its scaled distance from the centre: fill, dark
// centre, bright rim.
vec3 portalRing(vec3 col, float b, vec3 fill, vec3 core, vec3 rim) {
    if (b < 0.13) col = fill;
    if (b < 0.11) col = core;
    if (b > 0.13 && b < 0.15) col = rim;
    return col;
}

// A panelled wall, a blue and an orange portal, a Companion Cube between.
vec3 scene_portal(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.15, 0.15, 0.18);
    if (mod(8.0 * p.x, 1.0) < 0.05 || mod(8.0 * p.y, 1.0) < 0.05) col = vec3(0.05);
    col = portalRing(col, length(vec2(p.x + 0.30, 1.6 * p.y)), vec3(0.30, 0.75, 1.0), vec3(0.08, 0.15, 0.25),
                     vec3(0.55, 0.90, 1.0));
    col = portalRing(col, length(vec2(p.x - 0.30, 1.6 * p.y)), vec3(1.0, 0.75, 0.15), vec3(0.25, 0.15, 0.08),
                     vec3(1.0, 0.85, 0.30));
    vec2 q = p - vec2(0.0, -0.15);
    if (vigBox(q, vec2(0.0), vec2(0.06))) {
        col = vec3(0.55, 0.45, 0.35);
        if (abs(q.x) > 0.055 || abs(q.y) > 0.055) col = vec3(0.35);
        // the heart: its two lobes (mirrored in x), then its body
        if (vigDisc(vec2(abs(q.x), q.y), vec2(0.015, 0.010), 0.0004) || (abs(q.x) < 0.7 * abs(q.y) + 0.03 && q.y > -0.020 && q.y < 0.015))
            col = vec3(1.0, 0.30, 0.55);
    }
    VIG_TITLE(col, "PORTAL", fc, 0.87, 45.0, vec3(1.0, 0.55, 0.10))
    return col;
}
