// Homage batch 3, ft_out in [600, 672): Bomberman to the rotozoomer. Not drawn yet.
#if PLAYS(220, 238)
vec3 scene_extras3(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
