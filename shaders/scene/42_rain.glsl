// The digital rain with its typed lines, in real seconds m (0 <= m < 18).
// Not drawn yet.
#if PLAYS(81, 99)
vec3 scene_rain(vec2 fc, float m) {
    return vec3(0.0);
}
#endif
