// The torus backdrop: lavender paper with a faint, letter-spaced TORUS across
// it. The torus itself is the host's mesh, drawn over this from 9 s on.
// The watermark row spans 88% of the window width and is centred both ways;
// its cells keep the usual 0.8 ratio but follow the width, not the height.
vec3 torus_watermark(vec2 fc, vec3 base) {
    float totW = 0.88 * R.x;
    float wmW = totW / 9.0;
    float wmH = wmW / 0.80;
    float x0 = 0.5 * (R.x - totW);
    float y0 = 0.5 * (R.y - wmH);
    vec3 col = base;
    TEXT_ROW(col, "T O R U S", fc, x0, 0.0, y0, wmW, wmH, vec3(0.78, 0.76, 0.85), 0.55)
    return col;
}

// Still: neither time nor the beat moves it (uv and t are unused).
vec3 scene_torus(vec2 uv, vec2 fc, float t) {
    return torus_watermark(fc, bg_paper(fc));
}
