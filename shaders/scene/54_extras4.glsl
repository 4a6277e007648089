// Homage batch 4, ft_out in [672, 732): starfield to Centipede. Not drawn yet.
#if PLAYS(238, 253)
vec3 scene_extras4(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
