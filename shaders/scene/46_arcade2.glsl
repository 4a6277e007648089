// Arcade vignettes: the text crawl, Snake, Breakout and the energy blast,
// each at its local time x (0 <= x < 12). Not drawn yet.
vec3 scene_crawl(vec2 fc, float x) {
    return vec3(0.0);
}

vec3 scene_snake(vec2 fc, float x) {
    return vec3(0.0);
}

vec3 scene_breakout(vec2 fc, float x) {
    return vec3(0.0);
}

vec3 scene_kamehameha(vec2 fc, float x) {
    return vec3(0.0);
}
