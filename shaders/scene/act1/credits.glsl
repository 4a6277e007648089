// The credits card that closes act one: three lines of ink on lavender paper.

const vec3 INK = vec3(0.08, 0.05, 0.15);

vec3 scene_credits(vec2 fc, float tlocal, float dur) {
    vec3 paper = bg_paper(fc);
    vec3 col = paper;
    TEXT_CENTRED(col, "TARVOLEN", fc, 0.60 * R.y, 90.0, INK)
    TEXT_CENTRED(col, "KWZ", fc, 0.42 * R.y, 55.0, INK)
    TEXT_CENTRED(col, "SEE YOU SPACE COWBOY...", fc, 0.22 * R.y, 40.0, INK)
    float fade = smoothstep(0.0, 0.8, tlocal) * (1.0 - smoothstep(dur - 0.6, dur, tlocal));
    return paper + (col - paper) * fade;   // only the lettering fades
}
