// The shoot-'em-up, at local time x (0 <= x < 12): a bobbing ship fires a
// stream of bullets at five aliens that fly in from the right and explode,
// over a three-layer starfield streaming left.
// Star layers, far to near: shift speed (px per unit), cell size (px), hash
// vector; then the threshold and the colour added.
const vec4 SHMUP_LAYER[3] = vec4[3](vec4(60.0, 5.0, 41.0, 289.0), vec4(130.0, 4.0, 53.0, 213.0),
                                    vec4(260.0, 3.0, 71.0, 173.0));
const vec4 SHMUP_STAR[3] = vec4[3](vec4(0.994, 0.55, 0.55, 0.65), vec4(0.995, 0.85, 0.85, 0.90),
                                   vec4(0.996, 1.0, 0.98, 0.90));
const vec3 SHMUP_ALIEN[5] = vec3[5](vec3(1.0, 0.30, 0.70), vec3(0.40, 1.0, 0.60), vec3(1.0, 0.85, 0.20),
                                    vec3(0.50, 0.60, 1.0), vec3(1.0, 0.50, 0.30));

vec3 scene_shmup(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.01, 0.10);
    for (int l = 0; l < 3; l++) {
        vec4 k = SHMUP_LAYER[l];
        vec2 cell = floor(vec2(fc.x + k.x * x, fc.y) / k.y);
        if (fract(sin(k.z * cell.x + k.w * cell.y) * 43758.5453) > SHMUP_STAR[l].x) col += SHMUP_STAR[l].yzw;
    }
    // The ship, part over part: flame, wings, hull, nose, centre line, cockpit.
    vec2 sp = uv - vec2(-0.75, 0.38 * sin(1.2 * x));
    float ay = abs(sp.y);
    if (sp.x > -0.18 && sp.x < -0.07) {
        float fx = (-0.07 - sp.x) / 0.11;   // 0 at the ship, 1 at the tail
        if (ay < 0.022 * (1.0 - fx))
            col = mix(col, mix(vec3(1.0, 0.95, 0.50), vec3(1.0, 0.30, 0.10), fx),
                      (1.0 - 0.7 * fx) * (0.6 + 0.4 * sin(40.0 * x + 25.0 * fx)));
    }
    if (ay > 0.015 && ay < 0.055) {
        float s = (ay - 0.015) / 0.040;   // 0 at the root, 1 at the tip
        if (sp.x > -0.07 - 0.02 * s && sp.x < 0.05 - 0.06 * s) col = vec3(0.15, 0.65, 0.30);
    }
    if (sp.x > -0.09 && sp.x < 0.06 && ay < 0.018) col = vec3(0.25, 1.00, 0.55);
    if (sp.x >= 0.06 && sp.x < 0.14 && ay < 0.018 - 0.22 * (sp.x - 0.06)) col = vec3(0.35, 1.00, 0.65);
    if (sp.x > -0.09 && sp.x < 0.05 && ay < 0.003) col = vec3(0.10, 0.55, 0.25);
    vec2 cp = sp - vec2(0.015, 0.006);
    if (dot(cp, cp) < 0.00035) col = vec3(0.55, 0.95, 1.0);
    // Twelve bullets, one fired every 0.15, each at the height the ship had
    // when it was fired: they lie along the path the ship's height traces
    // at their speed, and only pixels near it test them.
    bool near = abs(uv.y - 0.38 * sin(1.2 * (x - 0.5 * uv.x - 0.31))) < 0.015;
    for (int b = ZERO; b < 12 && near; b++) {
        float age = mod(x + 0.15 * float(b), 1.8);
        vec2 bp = vec2(-0.62 + 2.0 * age, 0.38 * sin(1.2 * (x - age)));
        if (bp.x < 1.5 && inBox(uv - bp, vec2(0.025, 0.006))) col = vec3(1.0, 1.0, 0.30);
    }
    // Five aliens on staggered cycles of 2.6; each explodes at a point drawn
    // afresh every cycle, its explosion riding its bobbing lane.
    for (int a = ZERO; a < 5; a++) {
        float fa = float(a), cyc = (x + 0.494 * fa) / 2.6;
        float life = 2.6 * fract(cyc);
        float ya = -0.35 + 0.18 * fa + 0.08 * sin(0.9 * x + fa);
        float xd = -0.1 + 0.6 * fract(sin(12.7 * fa + 7.3 * floor(cyc)) * 43758.5);
        float e = life - (1.4 - xd) / 1.15;   // time since its death
        if (e < 0.0) {
            vec2 p = uv - vec2(1.4 - 1.15 * life, ya);
            if (inBox(p, vec2(0.045, 0.025)) || inBox(p - vec2(0.0, 0.030), vec2(0.025, 0.015))
                || inBox(vec2(abs(p.x) - 0.045, p.y + 0.030), vec2(0.015)))
                for (int i = 0; i < 5; i++)   // unrolled: no table read at a computed index
                    if (i == a) col = SHMUP_ALIEN[i];
        } else if (e < 0.5) {
            vec2 p = uv - vec2(xd, ya);
            float r = 1.4 * e, lp = length(p), fade = 1.0 - e / 0.5;
            vec3 c = mix(vec3(1.0, 0.9, 0.4), vec3(1.0, 0.3, 0.1), e / 0.5);
            col += c * (1.0 - smoothstep(0.0, 0.02, abs(lp - r))) * fade * 1.8;
            // Eight sparks at 0.8 r, 45 degrees apart: the direction turns
            // by a fixed rotation from spark to spark.
            vec2 dir = vec2(1.0, 0.0);
            for (int k = ZERO; k < 8 && abs(lp - 0.8 * r) < 0.03; k++) {
                vec2 q = p - dir * (0.8 * r);
                if (dot(q, q) < 0.0006) col += c * fade * 1.2;
                dir = vec2(dir.x - dir.y, dir.x + dir.y) * 0.7071068;
            }
            if (e < 0.08 && lp < 0.06) col += (1.0 - e / 0.08) * (1.0 - lp / 0.06);
        }
    }
    return col * vigFade(x);
}
