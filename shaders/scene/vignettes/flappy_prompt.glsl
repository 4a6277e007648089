// The question before the flappy bird, on the bare CRT screen.
vec3 scene_flappy_prompt(vec2 fc) {
    vec3 col = crtScreen(fc, 0.0);
    TEXT_CENTRED(col, "FLAPPY BIRD TIME?", fc, 0.55 * R.y, 55.0, CRT_INK)
    return col;
}
