// Homage batch 4, ft_out in [672, 732): starfield to Centipede. Not drawn yet.
vec3 scene_extras4(vec2 fc, float ft_out) {
    return vec3(0.0);
}
