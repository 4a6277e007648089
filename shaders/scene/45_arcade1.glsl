// Arcade vignettes: platformer, maze chase, Pong and Asteroids, each at its
// local time x (0 <= x < 12). Not drawn yet.
#if PLAYS(109, 112)
vec3 scene_platformer(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(112, 115)
vec3 scene_maze(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(115, 118)
vec3 scene_pong(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(118, 121)
vec3 scene_asteroids(vec2 fc, float x) {
    return vec3(0.0);
}
#endif
