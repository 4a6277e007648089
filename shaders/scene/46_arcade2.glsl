// Arcade vignettes: the text crawl, Snake, Breakout and the energy blast,
// each at its local time x (0 <= x < 12). Not drawn yet.
#if PLAYS(121, 124)
vec3 scene_crawl(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(124, 127)
vec3 scene_snake(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(127, 130)
vec3 scene_breakout(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(130, 133)
vec3 scene_kamehameha(vec2 fc, float x) {
    return vec3(0.0);
}
#endif
