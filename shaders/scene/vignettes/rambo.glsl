// In the jungle, a figure with headband and bandolier fires a machine gun:
// the muzzle flashes twice a unit and shell casings fly up.
vec3 scene_rambo(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.10, 0.25, 0.15);
    bool near = false;   // the leaves sit at fixed points: only the blocks near one run the exact tests
    for (int i = 0; i < 12; i++) near = near || distance(p, sineScatter(float(i)) * vec2(1.4, 0.9) - vec2(0.7, 0.45)) < 0.1;
    for (int i = ZERO; i < 12 && near; i++) {   // leaves
        float fi = float(i);
        vec2 d = p - (sineScatter(fi) * vec2(1.4, 0.9) - vec2(0.7, 0.45));
        if (d.x * d.x + (2.0 * d.y) * (2.0 * d.y) < 0.005) col = vec3(0.05, 0.15, 0.05);
    }
    if (p.y < -0.30) col = vec3(0.30, 0.20, 0.10);
    if (vigBox(p, vec2(0.0), vec2(0.06, 0.15))) col = vec3(0.75, 0.55, 0.40);
    if (abs(p.x + 0.5 * p.y) < 0.015 && abs(p.y) < 0.15) col = vec3(0.85, 0.65, 0.20);   // bandolier
    for (int i = ZERO; i < 6 && vigBox(p, vec2(0.0), vec2(0.07, 0.13)); i++)   // rounds along the other diagonal
        if (length(p - vec2(-0.06 + 0.024 * float(i), -0.12 + 0.048 * float(i))) < 0.008) col = vec3(0.95, 0.85, 0.30);
    if (vigDisc(p, vec2(0.0, 0.18), 0.003)) col = vec3(0.85, 0.65, 0.45);
    if (abs(p.x) < 0.055 && abs(p.y - 0.18) < 0.010) col = vec3(0.85, 0.10, 0.10);   // headband
    for (int i = ZERO; i < 5 && vigBox(p, vec2(-0.05, 0.12), vec2(0.02, 0.04)); i++)   // hair
        if (abs(p.x - (-0.06 + 0.005 * float(i))) < 0.008 && p.y > 0.08 && p.y < 0.16) col = vec3(0.15, 0.10, 0.05);
    if (p.x > 0.06 && p.x < 0.30 && abs(p.y + 0.03) < 0.012) col = vec3(0.10);   // gun
    float f = mod(x, 0.5);
    if (f < 0.1 && length(p - vec2(0.30, -0.03)) < 0.08) col += vec3(1.0, 0.75, 0.20) * (1.0 - f / 0.1);
    for (int i = ZERO; i < 5 && abs(p.x - 0.14) < 0.045; i++) {   // shells
        float fi = float(i);
        if (vigBox(p, vec2(0.10 + 0.02 * fi, mod(-0.10 + 1.5 * x + 0.2 * fi, 1.0) - 0.5), vec2(0.003, 0.006)))
            col = vec3(1.0, 0.85, 0.30);
    }
    VIG_TITLE(col, "RAMBO", fc, 0.87, 55.0, vec3(1.0, 0.10, 0.10))
    return col;
}
