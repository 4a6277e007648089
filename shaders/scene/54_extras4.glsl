// Homage batch 4, show time 238 to 253: the classic demo effects (3D
// starfield, metaballs, fire, greetings scroller) and Centipede.

// Sine-hash of a star, mushroom or dot index: one term of the batches' loops.
#if PLAYS(238, 241) || PLAYS(250, 253)
vec2 xtScatter(float i) {
    return vec2(fract(sin(13.0 * i) * 43.0), fract(sin(41.0 * i) * 17.0));
}
#endif

#if PLAYS(238, 241)
vec3 scene_starfield(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.0);
    for (int i = ZERO; i < 80; i++) {
        float s = fract(0.031 * float(i) + 0.4 * x), z = 1.0 - s, b = 0.7 * s;
        vec2 P = (xtScatter(float(i)) * 2.0 - 1.0) / z;
        if (length(uv - P) < 0.003 / z) col += b;
        // the streak runs both ways from the star, cut at the centre line
        if (abs(uv.x - P.x) < 0.02 / z && abs(uv.y - P.y) < 0.001 && P.x * uv.x > 0.0) col += 0.3 * b;
    }
    VIG_TITLE(col, "WARP", fc, 0.85, 60.0, vec3(0.30, 0.85, 1.0))
    return col;
}
#endif

#if PLAYS(241, 244)
vec3 scene_metaballs(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float f = 0.0;
    for (int i = ZERO; i < 5; i++) {
        float k = float(i);
        vec2 d = uv - vec2(0.35 * sin(x * (0.8 + 0.3 * k) + 1.5 * k), 0.25 * sin(x * (1.1 + 0.2 * k) + 2.5 * k));
        f += 0.020 / (dot(d, d) + 0.001);
    }
    float v = clamp(0.08 * f, 0.0, 1.0);
    vec3 col = mix(vec3(0.02, 0.10, 0.30), vec3(1.0, 0.15, 0.75), v);
    if (v > 0.5) col = mix(col, vec3(1.0, 0.95, 0.65), 2.0 * (v - 0.5));
    if (abs(f - 1.0) < 0.05) col = vec3(1.0);
    VIG_TITLE(col, "METABALLS", fc, 0.10, 40.0, vec3(1.0))
    return col;
}
#endif

#if PLAYS(244, 247)
vec3 scene_fire(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    float v = 0.0;
    for (int i = ZERO; i < 5; i++) {   // layer n: cells 1/(30 n) wide sliding down
        float n = float(i + 1);
        v += 0.5 / n * fract(sin(dot(floor(vec2(30.0 * n * uv.x, 30.0 * n * uv.y + 6.0 * n * x)), vec2(41.0, 289.0))) * 43.0);
    }
    float h = clamp(1.5 - 2.5 * uv.y, 0.0, 2.0) * v;
    vec3 col = vec3(0.05);
    if (h > 0.3) col = vec3(0.75, 0.05, 0.02);
    if (h > 0.5) col = vec3(1.0, 0.35, 0.05);
    if (h > 0.8) col = vec3(1.0, 0.85, 0.20);
    if (h > 1.2) col = vec3(1.0, 1.0, 0.85);
    VIG_TITLE(col, "FIRE", fc, 0.55, 100.0, vec3(0.05))
    return col;
}
#endif

#if PLAYS(247, 250)
vec3 scene_greetings(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = mix(vec3(0.05, 0.02, 0.20), vec3(0.25, 0.10, 0.55), 0.5 + 0.5 * sin(20.0 * uv.y + 2.0 * x));
    // The letters' cells lie side by side, so only the slot under the pixel
    // can hold it; each rides the wave at its own left edge.
    int g[] = "GREETZ MORVAT DEXU";
    float s = -R.x - 18.0 * 72.0 + 250.0 * x;
    int i = int(floor((fc.x - s) / 72.0));
    if (i >= 0 && i < 18) {
        float X = s + 72.0 * float(i);
        col = mix(col, vec3(1.0, 0.85, 0.30), charPixel(fc, X, 0.5 * R.y + 100.0 * sin(0.005 * X + 3.0 * x), 72.0, 90.0, g[i]));
    }
    return col;
}
#endif

#if PLAYS(250, 253)
vec3 scene_centipede(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05), green = vec3(0.30, 0.85, 0.30), pink = vec3(1.0, 0.15, 0.55);
    for (int i = ZERO; i < 15; i++) {
        vec2 m = xtScatter(float(i)) * vec2(1.4, 0.7) - vec2(0.7, 0.35);
        if (vigDisc(uv, m, 0.0015)) col = green;
        if (vigDisc(uv, m + vec2(0.0, 0.01), 0.001)) col = vec3(0.85, 0.20, 0.20);
    }
    for (int i = ZERO; i < 8; i++) {
        float t = 0.7 * x - 0.15 * float(i);
        vec2 c = vec2(-0.5 + mod(0.3 * t, 1.0), 0.30 - 0.005 * float(i) + 0.08 * sin(4.0 * t + float(i)));
        if (vigDisc(uv, c, 0.0015)) col = pink;
        if (vigDisc(uv, c, 0.0010)) col = vec3(1.0, 0.55, 0.75);
    }
    vec3 purple = vec3(0.75, 0.30, 0.85);
    vec2 p = uv - vec2(0.2 * sin(3.0 * x), -0.15 + 0.08 * abs(sin(4.0 * x)));
    if (vigBox(p, vec2(0.0), vec2(0.025, 0.015))) col = purple;
    for (int i = ZERO; i < 4; i++) {
        float a = 1.57 * float(i);
        if (vigDisc(p, 0.025 * vec2(cos(a), sin(a)), 0.0005)) col = purple;
    }
    float g = 0.3 * sin(1.2 * x);
    if (vigBox(uv, vec2(g, -0.35), vec2(0.030, 0.012))) col = green;
    for (int i = ZERO; i < 3; i++)
        if (vigBox(uv, vec2(g, mod(-0.35 + 1.2 * x + 0.3 * float(i), 1.0) - 0.3), vec2(0.003, 0.015))) col = vec3(1.0);
    VIG_TITLE(col, "CENTIPEDE", fc, 0.87, 38.0, pink)
    return col;
}
#endif

#if PLAYS(238, 253)
vec3 scene_extras4(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 672.0);
    float x = vigTime(ft_out, 672.0);
    vec3 col = vec3(0.0);
#if PLAYS(238, 241)
    if (k == 0) col = scene_starfield(fc, x);
#endif
#if PLAYS(241, 244)
    if (k == 1) col = scene_metaballs(fc, x);
#endif
#if PLAYS(244, 247)
    if (k == 2) col = scene_fire(fc, x);
#endif
#if PLAYS(247, 250)
    if (k == 3) col = scene_greetings(fc, x);
#endif
#if PLAYS(250, 253)
    if (k == 4) col = scene_centipede(fc, x);
#endif
    return col * vigFade(x);
}
#endif
