// Not built yet: plain paper in its slot.
vec3 scene_terrain(vec2 uv, float t) {
    return PAPER;
}
