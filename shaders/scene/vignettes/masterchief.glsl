vec3 scene_masterchief(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.05, 0.10);
    if (starCell(fc) > 0.0) col += 0.9;
    // Dot i sits at angle 0.0628 i (mod 100 dots) of the ring squashed to a
    // circle, where a pixel in reach of a dot lies within 0.061 of its angle
    // (under one dot's step): only the four dots from int(k) - 1 are tested,
    // which covers both the truncation of negative k and the 0.05 of a step
    // by which 100 steps fall short of a turn.
    float k = atan(14.0 * (uv.y + 0.15), uv.x) / 0.0628;
    if (abs(uv.y + 0.15) < 0.054)   // the ring's band; no dot reaches beyond it
        for (int i = int(k) - 1; i < int(k) + 3; i++) {
            float a = 0.0628 * mod(float(i), 100.0);
            if (length(uv - vec2(0.7 * cos(a), -0.15 + 0.05 * sin(a))) < 0.003) col = vec3(0.75, 0.85, 1.0);
        }
    vec2 p = uv - vec2(0.0, 0.05);   // the helmet's frame
    float e = length(vec2(0.9 * p.x, 1.2 * p.y)), ax = abs(p.x);
    if (e < 0.25) col = vec3(0.20, 0.40, 0.15);
    if (e < 0.23) col = vec3(0.30, 0.55, 0.20);
    if (p.y > -0.05 && p.y < 0.10 && ax < 0.15) col = p.x > -0.10 && p.x < -0.05 ? vec3(1.0, 0.95, 0.55) : vec3(0.85, 0.65, 0.15);
    if (ax < 0.15 && abs(p.y + 0.03) < 0.003) col = vec3(0.15);
    if (abs(ax - 0.20) < 0.020 && abs(p.y + 0.02) < 0.05) col = vec3(0.55, 0.55, 0.60);
    if (ax < 0.12 && p.y > -0.25 && p.y < -0.15) col = vec3(0.15, 0.30, 0.10);
    VIG_TITLE(col, "HALO", fc, 0.87, 55.0, vec3(0.30, 0.90, 0.30))
    return col;
}
