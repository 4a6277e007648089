vec3 scene_voxel(vec2 fc, float x) {
    vec2 u = vigUv(fc);
    const vec3 sky = vec3(0.55, 0.75, 0.95);
    vec3 col = length(u - vec2(0.30)) < 0.06 ? vec3(1.0, 0.95, 0.55) : sky;
    // Heights on rows of depth d scrolling toward and across the view. The
    // row where d is 0 (y = 1/30) has no ground line and shows sky.
    if (u.y < 0.10) {
        float q = -2.0 * u.y, d = 1.0 + 15.0 * q;
        float a = u.x * d + 3.0 * x, w = 3.0 * d + 2.0 * x;
        float e = 0.5 * sin(0.3 * a) * cos(0.2 * w) + 0.3 * sin(0.8 * a) * cos(0.7 * w) + 0.3;
        if (d != 0.0 && u.y < 0.10 - 0.15 * e / d) {
            col = e > 0.7 ? vec3(0.98) : mix(vec3(0.35, 0.55, 0.30), vec3(0.85, 0.75, 0.55), (e + 1.0) / 2.0);
            col = mix(col, sky, q);
        }
    }
    VIG_TITLE(col, "VOXEL", fc, 0.85, 45.0, vec3(0.05, 0.10, 0.15))
    return col;
}
