// A pill lying at (cx, -0.05), its upper half lighter.
vec3 pill(vec3 col, vec2 p, float cx, vec3 c, vec3 top) {
    if (vigBox(p, vec2(cx, -0.05), vec2(0.05, 0.015))) col = p.y > -0.05 ? top : c;
    return col;
}

// Green code rain behind an open hand holding a red and a blue pill.
vec3 scene_pill(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.02);
    // Code rain: 40 columns 0.035 apart, each 0.01 wide, so only the
    // nearest one can hold the pixel; eight fading dashes fall in it.
    float fi = floor((p.x + 0.7) / 0.035 + 0.5);
    if (fi >= 0.0 && fi < 40.0 && abs(p.x - (-0.7 + 0.035 * fi)) < 0.005) {
        float y0 = mod(0.5 - 0.3 * x - 0.5 * fract(sin(fi) * 43.0), 1.0) - 0.5;
        for (int k = ZERO; k < 8; k++)
            if (abs(p.y - (y0 - 0.06 * float(k))) < 0.03) col += vec3(0.05, 0.40, 0.10) * (1.0 - float(k) / 8.0);
    }
    vec2 q = p - vec2(0.0, -0.10);
    if (abs(q.x) > 0.14 && abs(q.x) < 0.18 && q.y > -0.15 && q.y < 0.02) col = vec3(0.75, 0.55, 0.40);   // fingers
    if (abs(q.x) < 0.15 && q.y > -0.12 && q.y < -0.02) col = vec3(0.85, 0.65, 0.50);                     // palm
    col = pill(col, p, -0.08, vec3(0.95, 0.10, 0.10), vec3(1.0, 0.30, 0.30));
    col = pill(col, p, 0.08, vec3(0.10, 0.40, 0.95), vec3(0.30, 0.60, 1.0));
    float s = (fc.x - (0.5 * R.x - 160.0)) / 32.0;   // the caption's slot: red, grey, blue words
    vec3 c = s < 3.0 ? vec3(1.0, 0.10, 0.10) : s < 6.0 ? vec3(0.85) : vec3(0.30, 0.60, 1.0);
    VIG_TITLE(col, "RED OR BLU", fc, 0.87, 40.0, c)
    return col;
}
