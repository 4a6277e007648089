// The second question, p seconds after it appears.
vec3 scene_second_prompt(vec2 fc, float p) {
    vec3 col = crtScreen(fc, 1.0);
    TEXT_CENTRED(col, "STILL 35 KBS FREE...", fc, 0.58 * R.y, 70.0, CRT_INK)
    if (fract(1.6 * p) < 0.55) {
        TEXT_CENTRED(col, "PLAY ZEPHOL DRAV 2? Y / N", fc, 0.32 * R.y, 48.0, CRT_INK)
    }
    return col;
}
