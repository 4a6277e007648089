// Homage batch 2, ft_out in [492, 600): Frogger to Metal Slug. Not drawn yet.
#if PLAYS(193, 220)
vec3 scene_extras2(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
