// Homage batch 5, ft_out in [732, 780): tunnel to Another World. Not drawn yet.
vec3 scene_extras5(vec2 fc, float ft_out) {
    return vec3(0.0);
}
