// Homage batch 2, show time 193 to 220: Frogger, Metroid, Jaws, Stranger
// Things, Dune, Ghostbusters, Doom, Contra, Metal Slug. Each vignette draws
// in uv with its local time x; the batch applies the fade.
#if PLAYS(193, 196)
vec3 scene_frogger(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.05, 0.15, 0.08);
    if (uv.y > -0.20 && uv.y < 0.10) col = vec3(0.20, 0.20, 0.22);
    if ((abs(uv.y + 0.05) < 0.005 || abs(uv.y - 0.05) < 0.005) && mod(15.0 * uv.x, 2.0) < 1.0) col = vec3(1.0, 0.85, 0.10);
    if (uv.y > 0.15 && uv.y < 0.40) col = vec3(0.10, 0.40, 0.80);
    for (int i = 0; i < 3; i++) {
        float l = mod(0.6 * float(i) + 0.3 * x, 1.8) - 0.9;
        if (uv.y > 0.20 && uv.y < 0.28 && uv.x > l && uv.x < l + 0.25) col = vec3(0.35, 0.20, 0.10);
    }
    const vec3 CARS[3] = vec3[3](vec3(0.90, 0.10, 0.10), vec3(0.10, 0.85, 0.10), vec3(1.0, 0.85, 0.20));
    for (int i = 0; i < 3; i++) {
        float d = i == 1 ? -1.0 : 1.0;
        if (vigBox(uv, vec2(mod(0.5 * float(i) + 0.4 * x * d, 1.4) - 0.7, -0.15 + 0.10 * float(i)), vec2(0.05, 0.020))) col = CARS[i];
    }
    // One row up every half unit, back to the bottom after eight hops.
    vec2 p = uv - vec2(0.0, -0.35 + 0.09 * mod(floor(2.0 * x), 8.0));
    if (vigBox(p, vec2(0.0), vec2(0.025, 0.020))) col = vec3(0.20, 0.85, 0.20);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.010, 0.015), vec2(0.005))) col = vec3(1.0);
    VIG_TITLE(col, "FROGGER", fc, 0.88, 40.0, vec3(0.20, 0.85, 0.20))
    return col;
}
#endif

#if PLAYS(196, 199)
vec3 scene_metroid(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.05);
    if (abs(uv.x) > 0.35) col = mod(20.0 * uv.y + 5.0 * uv.x, 2.0) < 0.3 ? vec3(0.10, 0.03, 0.15) : vec3(0.20, 0.05, 0.25);
    if (uv.y < -0.30) col = vec3(0.25, 0.10, 0.30);
    float s = -0.2 + 0.3 * sin(1.5 * x);
    vec2 p = uv - vec2(s, -0.15), q = p - vec2(0.0, 0.075);
    if (vigBox(p, vec2(0.0), vec2(0.030, 0.05))) col = vec3(0.95, 0.55, 0.10);
    if (dot(q, q) < 0.0015) col = vec3(0.90, 0.50, 0.10);
    if (vigBox(p, vec2(0.0, 0.070), vec2(0.015, 0.008))) col = vec3(0.30, 0.95, 0.30);
    if (p.x > 0.03 && p.x < 0.08 && abs(p.y - 0.020) < 0.015) col = vec3(0.55, 0.55, 0.65);
    // The charge shot flies and shrinks for the last three quarters of every two units.
    float c = mod(x, 2.0);
    if (c > 0.5) {
        float r = length(uv - vec2(s + 0.08 + 0.6 * (c - 0.5), -0.13));
        if (r < 0.025 - 0.01 * c) col = vec3(0.30, 0.95, 0.30);
        if (r < 0.015 - 0.005 * c) col = vec3(1.0);
    }
    p = uv - vec2(0.30 + 0.05 * sin(2.0 * x), 0.15 + 0.05 * cos(1.5 * x));
    float r = length(p);
    if (r < 0.05) col = vec3(0.85, 0.10, 0.10);
    if (r < 0.035) col = vec3(0.30, 0.90, 0.30);
    for (int i = 0; i < 4; i++) {
        float a = 1.57 * float(i) + x;
        if (length(p - 0.020 * vec2(cos(a), sin(a))) < 0.008) col = vec3(1.0, 0.85, 0.30);
    }
    VIG_TITLE(col, "METROID", fc, 0.88, 40.0, vec3(0.95, 0.55, 0.10))
    return col;
}
#endif

#if PLAYS(199, 202)
vec3 scene_jaws(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = mix(vec3(0.10, 0.30, 0.55), vec3(0.02, 0.10, 0.25), uv.y + 0.5);
    // Light rays: straight lines through the centre, a = 0 the vertical.
    for (int i = 0; i < 6; i++)
        if (abs(uv.x - uv.y * tan(0.4 * float(i) - 1.2)) < 0.005) col = mix(col, vec3(0.75, 0.90, 1.0), 0.3);
    if (uv.y > 0.30) col = vec3(0.55, 0.75, 0.90);
    if (uv.y > 0.35) col = vec3(0.90, 0.95, 1.0);
    const vec3 SKIN = vec3(0.30, 0.35, 0.40);
    vec2 p = uv - vec2(-0.4 + mod(0.20 * x, 1.4), -0.10), a = abs(p);
    if (a.y < 0.05 - 0.3 * a.x && a.x < 0.15) col = SKIN;
    if (p.y > -0.03 && p.y < 0.0 && a.x < 0.13) col = vec3(0.55, 0.60, 0.60);
    if (p.x > -0.03 && p.x < 0.02 && p.y > 0.04 && p.y < 0.10 - 5.0 * a.x) col = SKIN;
    if (p.x > -0.20 && p.x < -0.15 && a.y < 0.05) col = SKIN;
    if (vigBox(p, vec2(0.08, 0.010), vec2(0.006))) col = vec3(1.0, 0.10, 0.10);
    if (p.x > 0.05 && p.x < 0.12 && p.y > -0.025 && p.y < -0.010 && mod(60.0 * p.x, 1.5) < 0.6) col = vec3(0.95);
    VIG_TITLE(col, "JAWS", fc, 0.85, 55.0, vec3(1.0, 0.10, 0.10))
    return col;
}
#endif

#if PLAYS(202, 205)
vec3 scene_stranger(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02);
    // Twelve curling strands of ten dots each, all starting at the centre:
    // dot k of strand i is (cos(a + 3 f), sin(1.3 a + 2 f)) * 0.5 f with
    // a = 0.5 i + 0.3 x and f = k / 10, the sums of angles expanded so that
    // the unrolled dots share the strand's sines and cosines; each dot under
    // the pixel adds the same red, so they are counted first.
    float n = 0.0;
    for (int i = ZERO; i < 12; i++) {
        float a = 0.5 * float(i) + 0.3 * x;
        vec4 cs = vec4(cos(a), sin(a), cos(1.3 * a), sin(1.3 * a));
        for (int k = 0; k < 10; k++) {
            float f = float(k) / 10.0;
            vec2 d = uv - vec2(cs.x * cos(3.0 * f) - cs.y * sin(3.0 * f), cs.w * cos(2.0 * f) + cs.z * sin(2.0 * f)) * 0.5 * f;
            n += float(dot(d, d) < 0.002 * 0.002);
        }
    }
    col += vec3(0.55, 0.05, 0.10) * n;
    col += vec3(0.55, 0.10, 0.15) * exp(-3.0 * length(uv)) * (0.5 + 0.3 * sin(2.5 * x));
    VIG_TITLE(col, "STRANGER THINGS", fc, 0.55, 55.0, vec3(1.0, 0.10, 0.10))
    // The Demogorgon stands in front of the title.
    vec2 p = uv - vec2(-0.35 + 0.03 * sin(2.0 * x), -0.10);
    if (vigBox(p, vec2(0.0), vec2(0.06, 0.15))) col = vec3(0.15, 0.05, 0.05);
    for (int i = 0; i < 5; i++) {
        float a = 1.26 * float(i) + 1.57;
        if (length(p - vec2(0.05 * cos(a), 0.15 + 0.05 * sin(a))) < 0.020) col = vec3(0.75, 0.10, 0.10);
    }
    return col;
}
#endif

#if PLAYS(205, 208)
vec3 scene_dune(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = mix(vec3(1.0, 0.55, 0.20), vec3(0.60, 0.30, 0.10), uv.y + 0.5);
    float d1 = -0.20 + 0.15 * sin(3.0 * uv.x), d2 = -0.10 + 0.10 * sin(5.0 * uv.x + 1.5);
    if (uv.y < d1) col = vec3(0.75, 0.40, 0.15);
    // Unclamped: where the band is thicker than 0.1 it outshines its second colour.
    if (uv.y > d1 && uv.y < d2) col = mix(vec3(0.75, 0.40, 0.15), vec3(0.85, 0.55, 0.25), 10.0 * (uv.y - d1));
    if (length(uv - vec2(-0.30, 0.30)) < 0.05) col = vec3(1.0, 0.85, 0.50);
    if (length(uv - vec2(0.30, 0.30)) < 0.03) col = vec3(1.0, 0.65, 0.40);
    vec2 p = uv - vec2(0.05, -0.05 + 0.05 * sin(1.5 * x));
    if (abs(p.x) < 0.10 - 0.5 * abs(p.y + 0.1) && p.y > -0.20 && p.y < 0.15)
        col = vec3(0.75, 0.40, 0.20) * (mod(20.0 * p.y, 2.0) < 0.3 ? 0.7 : 1.0);
    // The mouth's rings of teeth, not clipped to the body.
    float m = length(p - vec2(0.0, 0.10));
    if (m < 0.08) col = mod(60.0 * m, 2.0) < 0.5 ? vec3(0.95, 0.85, 0.65) : vec3(0.10, 0.05, 0.02);
    p = uv - vec2(-0.35 + mod(0.1 * x, 0.15), -0.15);
    if (vigBox(p, vec2(0.0), vec2(0.010, 0.05)) || (abs(p.x) < 0.015 && p.y > 0.05 && p.y < 0.07)) col = vec3(0.20, 0.15, 0.10);
    VIG_TITLE(col, "DUNE", fc, 0.85, 55.0, vec3(1.0, 0.85, 0.30))
    return col;
}
#endif

#if PLAYS(208, 211)
vec3 scene_ghostbusters(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.10);
    float r = length(uv);
    if (r < 0.30) col = vec3(0.10);
    if (r < 0.28) col = vec3(0.98);
    if (r < 0.24 && (vigBox(vec2(abs(uv.x), uv.y), vec2(0.030, 0.08), vec2(0.010, 0.015)) || vigBox(uv, vec2(0.0, 0.02), vec2(0.020, 0.015))))
        col = vec3(0.05);
    if (abs(0.7 * uv.x + 0.7 * uv.y) < 0.025 && r < 0.28) col = vec3(0.85, 0.10, 0.10);
    VIG_TITLE(col, "GHOSTBUSTERS", fc, 0.10, 34.0, vec3(0.98))
    return col;
}
#endif

#if PLAYS(211, 214)
vec3 scene_doom(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.30, 0.20, 0.15);
    // Bricks: alternate courses shifted by half a brick.
    if (mod(15.0 * uv.x + 0.5 * mod(floor(8.0 * uv.y), 2.0), 1.0) < 0.05 || mod(8.0 * uv.y, 1.0) < 0.05) col = vec3(0.10, 0.05, 0.02);
    if (uv.y > 0.30) col = vec3(0.10);
    if (uv.y < -0.10) col = vec3(mod(20.0 * uv.x / (uv.y + 0.5), 2.0) < 0.1 ? 0.05 : 0.20);
    if (uv.y < -0.35) col = vec3(0.20, 0.15, 0.10);
    vec2 p = uv - vec2(0.0, -0.42);
    if (vigBox(p, vec2(0.0), vec2(0.05))) col = vec3(0.85, 0.65, 0.55);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.020, 0.010), vec2(0.008))) col = vec3(0.05);
    if (vigBox(p, vec2(0.0, -0.020), vec2(0.020, 0.005))) col = vec3(0.75, 0.05, 0.05);
    p = uv - vec2(0.0, -0.25);
    if (abs(p.x) < 0.15 - 0.5 * abs(p.y) && abs(p.y) < 0.04) col = vec3(0.40, 0.25, 0.15);
    float f = mod(x, 1.0);
    if (f < 0.15 && length(uv - vec2(0.0, -0.10)) < 0.10) col += vec3(1.0, 0.85, 0.30) * (1.0 - f / 0.15);
    p = uv - vec2(0.20 * sin(x), 0.05);
    if (vigBox(p, vec2(0.0), vec2(0.06, 0.08))) col = vec3(0.75, 0.20, 0.15);
    if (vigBox(vec2(abs(p.x), p.y), vec2(0.020, 0.030), vec2(0.006))) col = vec3(1.0, 0.30, 0.10);
    VIG_TITLE(col, "DOOM", fc, 0.85, 55.0, vec3(1.0, 0.10, 0.10))
    return col;
}
#endif

#if PLAYS(214, 217)
vec3 scene_contra(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.10, 0.15, 0.20);
    for (int i = 0; i < 8; i++)
        if (abs(uv.x + 0.5 - 0.14 * float(i)) < 0.008 && uv.y > -0.40 && uv.y < 0.20) col = vec3(0.05);
    if (uv.y < -0.20) col = mod(30.0 * uv.x - 40.0 * x, 3.0) < 0.5 ? vec3(0.10, 0.25, 0.08) : vec3(0.15, 0.35, 0.10);
    vec2 p = uv - vec2(-0.35, -0.15);
    if (vigBox(p, vec2(0.0), vec2(0.025, 0.06))) col = vec3(0.30, 0.55, 0.20);
    if (abs(p.x) < 0.020 && p.y > 0.06 && p.y < 0.09) col = vec3(0.85, 0.65, 0.45);
    if (vigBox(p, vec2(0.0, 0.075), vec2(0.025, 0.005))) col = vec3(1.0, 0.10, 0.10);
    if (p.x > 0.02 && p.x < 0.10 && abs(p.y) < 0.010) col = vec3(0.20);
    for (int i = 0; i < 4; i++)
        if (length(uv - vec2(-0.25 + mod(1.5 * x + 0.3 * float(i), 1.2), -0.15)) < 0.006) col = vec3(1.0, 0.85, 0.10);
    if (vigBox(uv, vec2(0.35, -0.15), vec2(0.020, 0.06))) col = vec3(0.75, 0.15, 0.10);
    VIG_TITLE(col, "CONTRA", fc, 0.85, 45.0, vec3(1.0, 0.10, 0.10))
    return col;
}
#endif

#if PLAYS(217, 220)
vec3 scene_metalslug(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.55, 0.75, 0.90);
    if (uv.y < -0.05 + 0.05 * sin(4.0 * uv.x)) col = vec3(0.85, 0.75, 0.55);
    if (uv.y < -0.30) col = vec3(0.75, 0.60, 0.40);
    float s = -0.4 + mod(0.20 * x, 0.6);
    vec2 p = uv - vec2(s, -0.20);
    if (vigBox(p, vec2(0.0), vec2(0.10, 0.030))) col = vec3(0.30, 0.55, 0.20);
    for (int i = 0; i < 3; i++) {
        float r = length(p - vec2(-0.06 + 0.06 * float(i), -0.030));
        if (r < 0.020) col = vec3(r < 0.010 ? 0.45 : 0.10);
    }
    if (p.x > 0.05 && p.x < 0.14 && abs(p.y - 0.020) < 0.008) col = vec3(0.20, 0.35, 0.15);
    float f = mod(x, 0.8);
    if (f < 0.15 && length(uv - vec2(s + 0.15, -0.18)) < 0.05) col += vec3(1.0, 0.75, 0.20) * (1.0 - f / 0.15);
    // The explosion: 0.6 units of every 1.6, shrinking rings.
    float e = mod(x + 0.4, 1.6), r = length(uv - vec2(0.30, -0.18));
    if (e < 0.6 && r < 0.10 - 0.05 * e) col = r < 0.03 ? vec3(1.0) : r < 0.06 - 0.03 * e ? vec3(1.0, 0.30, 0.05) : vec3(1.0, 0.75, 0.20);
    for (int i = 0; i < 3; i++)
        if (vigBox(uv, vec2(0.40 + 0.08 * float(i), -0.20), vec2(0.010, 0.030))) col = vec3(0.75, 0.15, 0.10);
    VIG_TITLE(col, "METAL SLUG", fc, 0.88, 38.0, vec3(0.95, 0.85, 0.20))
    return col;
}
#endif

#if PLAYS(193, 220)
vec3 scene_extras2(vec2 fc, float ft_out) {
    int k = vigIndex(ft_out, 492.0);
    float x = vigTime(ft_out, 492.0);
    vec3 col = vec3(0.0);
#if PLAYS(193, 196)
    if (k == 0) col = scene_frogger(fc, x);
#endif
#if PLAYS(196, 199)
    if (k == 1) col = scene_metroid(fc, x);
#endif
#if PLAYS(199, 202)
    if (k == 2) col = scene_jaws(fc, x);
#endif
#if PLAYS(202, 205)
    if (k == 3) col = scene_stranger(fc, x);
#endif
#if PLAYS(205, 208)
    if (k == 4) col = scene_dune(fc, x);
#endif
#if PLAYS(208, 211)
    if (k == 5) col = scene_ghostbusters(fc, x);
#endif
#if PLAYS(211, 214)
    if (k == 6) col = scene_doom(fc, x);
#endif
#if PLAYS(214, 217)
    if (k == 7) col = scene_contra(fc, x);
#endif
#if PLAYS(217, 220)
    if (k == 8) col = scene_metalslug(fc, x);
#endif
    return col * vigFade(x);
}
#endif
