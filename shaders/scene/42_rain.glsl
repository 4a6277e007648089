// The digital rain with its typed lines, in real seconds m (0 <= m < 18).
// Not drawn yet.
vec3 scene_rain(vec2 fc, float m) {
    return vec3(0.0);
}
