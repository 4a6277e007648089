// Homage batch 6, ft_out in [780, 876): Alien to Q*bert. Not drawn yet.
#if PLAYS(265, 289)
vec3 scene_extras6(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
