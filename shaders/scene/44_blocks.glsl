// The falling-blocks game, at local time x (0 <= x < 12). Not drawn yet.
#if PLAYS(106, 109)
vec3 scene_blocks(vec2 fc, float x) {
    return vec3(0.0);
}
#endif
