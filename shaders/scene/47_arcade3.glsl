// Arcade vignettes: DVD logo, corridor, street fighter, flappy bird, blue
// screen and the closing insert-coin screen, each at its local time x. The
// street fighter and the insert-coin screen are only asked for x < 8. Not
// drawn yet.
#if PLAYS(133, 136)
vec3 scene_dvd(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(136, 139)
vec3 scene_corridor(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(139, 141)
vec3 scene_fighter(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(142, 145)
vec3 scene_flappy(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(145, 148)
vec3 scene_bluescreen(vec2 fc, float x) {
    return vec3(0.0);
}
#endif

#if PLAYS(334, 337)
vec3 scene_insertcoin(vec2 fc, float x) {
    return vec3(0.0);
}
#endif
