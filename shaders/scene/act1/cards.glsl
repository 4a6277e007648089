// The three title cards: dark lettering on cream paper, fading in and out.
vec3 scene_card(vec2 fc, int card, float tlocal, float dur) {
    vec3 paper = vec3(0.96, 0.93, 0.85) + (hash21(floor(fc)) - 0.5) * 0.03;
    const vec3 ink = vec3(0.08, 0.05, 0.08);
    float h = card == 0 ? 130.0 : 90.0;
    float ys = 0.5 * (R.y - h);
    float on = 0.0;
    if (card == 0) {
        TEXT_CENTRED(on, "TARVOLEN", fc, ys, h, 1.0)
    } else if (card == 1) {
        TEXT_CENTRED(on, "IN QB71 VISION", fc, ys, h, 1.0)
    } else {
        TEXT_CENTRED(on, "ZEPHOL DRAV 64K", fc, ys, h, 1.0)
    }
    float fade = smoothstep(0.0, 0.5, tlocal) * (1.0 - smoothstep(dur - 0.5, dur, tlocal));
    return paper + (ink - paper) * on * fade;
}
