// Not built yet: plain paper in its slot.
vec3 scene_orbit(vec2 uv, float t) {
    return PAPER;
}

vec3 bg_glitch(vec2 uv, float t) {
    return PAPER;
}
