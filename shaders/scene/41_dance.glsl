// The dance: neon effects under a pulsing title. Runs on the script time tau
// itself (6 <= tau < 30), not on a local time; black from 26. Not drawn yet.
#if PLAYS(69, 81)
vec3 scene_dance(vec2 fc, float tau) {
    return vec3(0.0);
}
#endif
