// Homage batch 9, ft_out in [1020, 1056): Batman, Superman, Master Chief. Not drawn yet.
#if PLAYS(325, 334)
vec3 scene_extras9(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
