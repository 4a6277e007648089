// The epilogue, after act one: black until it is built.
vec3 scene_crt(vec2 fc, float t) {
    return vec3(0.0);
}
