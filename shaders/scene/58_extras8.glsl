// Homage batch 8, ft_out in [960, 1020): Pikachu to the Simpsons. Not drawn yet.
#if PLAYS(310, 325)
vec3 scene_extras8(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
