// Homage batch 1, ft_out in [312, 492): Sonic to Back to the Future. Not drawn yet.
#if PLAYS(148, 193)
vec3 scene_extras(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
