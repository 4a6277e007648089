// A soft puff: 1 inside radius a, fading out to 0 at b.
float puff(vec2 p, float a, float b) {
    return 1.0 - smoothstep(a, b, length(p));
}

// The hero (offset m from his centre), then the walking mushroom (offset
// k), part by part in drawing order; ink = colour + 16 * kind. The
// overalls are drawn whole before the shirt rather than around it after
// it: the same picture. Entry 19 is the mushroom's cap, cut round on top.
const int PF_PARTS = 25;
const vec4 PF_PART[PF_PARTS] = vec4[PF_PARTS](
    vec4(-0.040, 0.075, 0.045, 0.110), vec4(-0.055, 0.060, 0.060, 0.075),   // cap
    vec4(-0.016, 0.081, -0.006, 0.105), vec4(0.010, 0.081, 0.020, 0.105),   // M
    vec4(-0.003, 0.088, 0.007, 0.101),
    vec4(-0.035, 0.015, 0.040, 0.060), vec4(0.032, 0.020, 0.048, 0.045),    // face, ears
    vec4(0.009, 0.037, 0.021, 0.053), vec4(0.014, 0.040, 0.020, 0.050),     // eye, pupil
    vec4(-0.020, 0.020, 0.035, 0.030),                                       // moustache
    vec4(-0.040, -0.050, 0.045, 0.015), vec4(-0.020, -0.020, 0.025, 0.015), // overalls, shirt
    vec4(-0.055, -0.010, -0.038, 0.010), vec4(0.045, -0.010, 0.062, 0.010), // arms
    vec4(-0.062, -0.020, -0.052, 0.000), vec4(0.058, -0.020, 0.068, 0.000), // gloves
    vec4(0.016, -0.014, 0.024, -0.006),                                      // buttons
    vec4(-0.045, -0.075, 0.048, -0.050), vec4(-0.005, -0.075, 0.005, -0.050), // boots, gap
    vec4(-0.055, -0.005, 0.055, 0.055), vec4(-0.050, -0.055, 0.050, -0.005), // cap, body
    vec4(0.010, -0.075, 0.050, -0.055), vec4(0.006, 0.006, 0.034, 0.034),   // feet, eyes
    vec4(0.013, 0.010, 0.027, 0.024), vec4(0.006, 0.032, 0.034, 0.038));   // pupils, brows
const int PF_INK[PF_PARTS] = int[PF_PARTS](0, 0, 1, 1, 1, 2, 18, 1, 3, 4, 5, 0, 0, 0, 1, 1, 22, 4, 0,
                                           7, 8, 25, 17, 19, 19);
const vec3 PF_COL[10] = vec3[10](vec3(1.0, 0.15, 0.15), vec3(1.0), vec3(1.0, 0.75, 0.55), vec3(0.0),
    vec3(0.35, 0.15, 0.05), vec3(0.20, 0.30, 1.00), vec3(1.0, 1.0, 0.2), vec3(0.65, 0.35, 0.15),
    vec3(0.55, 0.28, 0.10), vec3(0.15, 0.08, 0.05));

vec3 scene_platformer(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.42, 0.55, 1.0);
    // Each loop runs only for pixels in the band its figures can reach.
    for (int c = ZERO; c < (uv.y > 0.24 && uv.y < 0.53 ? 3 : 0); c++) {
        float fcv = float(c);
        vec2 p = uv - vec2(mod(0.6 + 0.9 * fcv - 0.08 * x, 2.0) - 1.0, 0.30 + 0.08 * fcv);
        float w = puff(p, 0.04, 0.06) + puff(p - vec2(0.05, 0.0), 0.035, 0.05)
                + puff(p + vec2(0.05, 0.0), 0.035, 0.05) + puff(p - vec2(0.03, 0.02), 0.03, 0.045);
        col = mix(col, vec3(1.0), min(1.0, w));
    }
    for (int c = ZERO; c < (abs(uv.y + 0.24) < 0.05 ? 4 : 0); c++) {
        vec2 p = uv - vec2(mod(0.7 * float(c) - 0.30 * x, 2.5) - 1.25, -0.24);
        float w = puff(p, 0.04, 0.05) + puff(p - vec2(0.05, 0.0), 0.035, 0.045)
                + puff(p + vec2(0.05, 0.0), 0.035, 0.045);
        col = mix(col, vec3(0.10, 0.75, 0.15), min(1.0, w));
    }
    // Pipes (up to y = -0.09) and question blocks (from 0.01) never overlap,
    // so one loop draws both.
    for (int i = ZERO; i < (uv.y < 0.09 ? 2 : 0); i++) {
        float px = mod(1.2 * float(i) + 0.4 - 0.5 * x, 2.5) - 1.25;
        if (vigBox(uv, vec2(px, -0.21), vec2(0.06, 0.11)))
            col = uv.x > px + 0.03 ? vec3(0.06, 0.50, 0.10)
                : uv.x < px - 0.045 ? vec3(0.55, 1.0, 0.55) : vec3(0.10, 0.72, 0.15);
        if (vigBox(uv, vec2(px, -0.105), vec2(0.08, 0.015)))
            col = uv.y > -0.10 ? vec3(0.55, 1.0, 0.55) : vec3(0.10, 0.72, 0.15);
        // Question block, with its white question mark.
        vec2 q = uv - vec2(mod(1.5 * float(i) + 0.85 - 0.5 * x, 2.5) - 1.25, 0.05);
        if (vigBox(q, vec2(0.0), vec2(0.04))) {
            col = any(greaterThan(abs(q), vec2(0.035))) ? vec3(0.55, 0.25, 0.05) : vec3(1.0, 0.75, 0.10);
            if (vigBox(q, vec2(0.0), vec2(0.008, 0.005)) || vigBox(q, vec2(0.008, 0.010), vec2(0.005))
                || (q.y > 0.015 && abs(q.x) < 0.015)) col = vec3(1.0);
        }
    }
    if (uv.y < -0.32) {   // ground bricks, 30 x 20 px in a running bond
        vec2 b = vec2(fc.x + x * 0.5 * R.y, fc.y);
        float u = fract(b.x / 30.0 + ((int(b.y / 20.0) & 1) == 1 ? 0.5 : 0.0));
        float v = fract(b.y / 20.0);
        col = (u < 0.06 || u > 0.94 || v < 0.10 || v > 0.90) ? vec3(0.35, 0.15, 0.05) : vec3(0.85, 0.50, 0.20);
    }
    vec2 d = uv - vec2(1.0 - 1.35 * mod(x, 1.8), -0.29);   // sliding block
    if (vigBox(d, vec2(0.0), vec2(0.045, 0.030))) {
        col = any(greaterThan(abs(d), vec2(0.040, 0.025))) ? vec3(0.30, 0.15, 0.05) : vec3(0.60, 0.30, 0.10);
        if (all(lessThan(abs(abs(d) - vec2(0.035, 0.020)), vec2(0.005)))) col = vec3(1.0, 0.75, 0.10);
    }
    float j = mod(x + 0.35, 1.8);
    vec2 m = uv - vec2(-0.4, -0.245 + (j < 0.8 ? 0.20 * sin(3.927 * j) : 0.0));
    float g = 0.55 - 0.20 * x;
    vec2 k = uv - vec2(g < -0.6 ? 0.6 : g, -0.24);
    // Only pixels near the hero or the mushroom go through the parts.
    int n = all(lessThan(abs(m), vec2(0.07, 0.115))) || all(lessThan(abs(k), vec2(0.06, 0.08))) ? PF_PARTS : 0;
    for (int i = ZERO; i < n; i++) {
        vec2 p = i < 19 ? m : k;
        if (inPart(p, PF_PART[i], PF_INK[i] >> 4)
            && (i != 19 || length(vec2(p.x, 1.4 * max(0.0, p.y - 0.02))) < 0.055))
            col = PF_COL[PF_INK[i] & 15];
    }
    return col * vigFade(x);
}
