// Homage batch 7, ft_out in [876, 960): MS-DOS prompt to Rambo. Not drawn yet.
#if PLAYS(289, 310)
vec3 scene_extras7(vec2 fc, float ft_out) {
    return vec3(0.0);
}
#endif
