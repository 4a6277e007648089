// The digital rain: columns of green glyphs fall while four lines are typed
// over them, in real seconds m (0 <= m < 18).
const int RAIN_GLYPHS[15] = "ACEGHKMNRS01257";
const vec3 RAIN_TYPED = vec3(0.70, 1.0, 0.75);

// The right end of a centred row of n cells w wide whose slots come into
// view at rate per second from start: slot i shows once (m - start) * rate
// reaches i + 1.
float rainTyped(float m, float start, float rate, float n, float w) {
    return 0.5 * R.x - 0.5 * n * w + clamp(floor((m - start) * rate), 0.0, n) * w;
}

vec3 scene_rain(vec2 fc, float m) {
    vec3 col = vec3(0.0, 0.02, 0.0);
    // Cells of 17.6 x 22 px, rows counted down from the top edge. Each
    // column carries one run of 23 rows below its head, wrapping every
    // nRows + 25 rows at its own speed.
    float c = floor(fc.x / 17.6);
    float r = floor((R.y - fc.y) / 22.0);
    float hc = fract(sin(12.9898 * c) * 43758.5453);
    float nRows = floor(R.y / 22.0) + 4.0;
    float dist = r - mod(m * (6.0 + 10.0 * hc) + 30.0 * hc, nRows + 25.0);
    if (dist >= 0.0 && dist <= 22.0) {
        float gh = fract(sin(41.0 * c + 137.0 * r + 7.0 * floor(8.0 * m)) * 43758.5453);
        int gi = int(15.0 * gh) % 15, g = 0;
        for (int k = 0; k < 15; k++)   // unrolled: no table read at a computed index
            if (k == gi) g = RAIN_GLYPHS[k];
        if (charPixel(fc, 17.6 * c, R.y - 22.0 * (r + 1.0), 17.6, 22.0, g) > 0.0)
            col = dist < 0.5 ? vec3(0.85, 1.0, 0.90) : vec3(0.10, 1.0, 0.30) * exp(-0.18 * dist);
    }
    TEXT_ROW(col, "MATRIX", fc, 20.0, 0.0, 20.0, 27.2, 34.0, vec3(0.30, 1.0, 0.55), 0.9)
    if (fc.x < rainTyped(m, 1.0, 4.0, 13.0, 36.8))
        TEXT_ROW(col, "WAKE UP NEO..", fc, 0.5 * R.x, 0.5, 0.70 * R.y - 23.0, 36.8, 46.0, RAIN_TYPED, 0.95)
    if (fc.x < rainTyped(m, 5.0, 8.0, 26.0, 27.2))
        TEXT_ROW(col, "SABES LO QUE ES LA MATRIS?", fc, 0.5 * R.x, 0.5, 0.52 * R.y - 17.0, 27.2, 34.0, RAIN_TYPED, 0.95)
    if (fc.x < rainTyped(m, 9.0, 8.0, 29.0, 27.2))
        TEXT_ROW(col, "ES UNA RISTRA DE CEROS Y UNOS", fc, 0.5 * R.x, 0.5, 0.40 * R.y - 17.0, 27.2, 34.0, RAIN_TYPED, 0.95)
    if (fc.x < rainTyped(m, 13.5, 8.0, 15.0, 27.2))
        TEXT_ROW(col, "BIEN CURADOS...", fc, 0.5 * R.x, 0.5, 0.28 * R.y - 17.0, 27.2, 34.0, RAIN_TYPED, 0.95)
    return col * smoothstep(0.0, 0.4, m) * (1.0 - smoothstep(17.0, 18.0, m));
}
