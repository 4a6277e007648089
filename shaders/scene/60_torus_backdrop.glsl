// Not built yet: plain paper in its slot.
vec3 scene_torus(vec2 uv, vec2 fc, float t) {
    return PAPER;
}
