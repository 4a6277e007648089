vec3 scene_batman(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.08);
    for (int i = ZERO; i < 5; i++)
        if (vigBox(uv, vec2(-0.5 + 0.25 * float(i) + 0.02 * x, 0.25), vec2(0.15, 0.05))) col = vec3(0.15, 0.15, 0.20);
    float r = length(uv), ax = abs(uv.x);
    if (r < 0.30) col = vec3(1.0, 0.85, 0.10) * (0.7 + 0.3 * sin(2.0 * x));
    // the bat: body, two rising wings, their scalloped lower edges, the ears
    // (the two ear boxes overlap, so one mirrored test covers both)
    if (r < 0.28 && (vigBox(uv, vec2(0.0), vec2(0.020, 0.08))
        || (ax < 0.20 && uv.x != 0.0 && abs(uv.y - 0.5 * ax) < 0.05 && uv.y < 0.05)
        || (ax > 0.05 && ax < 0.20 && abs(uv.y + 0.08 + 0.015 * sin(40.0 * uv.x)) < 0.02)
        || vigBox(vec2(ax, uv.y), vec2(0.010, 0.08), vec2(0.015, 0.02))))
        col = vec3(0.05);
    VIG_TITLE(col, "BATMAN", fc, 0.10, 45.0, vec3(1.0, 0.85, 0.10))
    return col;
}
