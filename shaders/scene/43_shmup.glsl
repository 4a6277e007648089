// The shoot-'em-up, at local time x (0 <= x < 12). Not drawn yet.
#if PLAYS(103, 106)
vec3 scene_shmup(vec2 fc, float x) {
    return vec3(0.0);
}
#endif
