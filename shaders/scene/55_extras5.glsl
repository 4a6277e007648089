// Homage batch 5, ft_out in [732, 780): tunnel to Another World. Not drawn yet.
#if PLAYS(253, 265)
vec3 scene_extras5(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
