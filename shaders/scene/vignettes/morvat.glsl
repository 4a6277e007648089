// The event's name, pulsing, over red, yellow and green particles circling
// the centre in a violet glow.
vec3 scene_morvat(vec2 fc, float lt) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.05, 0.10) + vec3(0.15, 0.10, 0.30) * (1.0 - length(uv));
    // Particle i lies at angle 0.7 i + 0.5 lt, radius q = 0.15 + 0.15 sin(1.3 i):
    // both angles advance by a fixed turn per particle, with no sine per pass.
    const vec2 TURN_A = vec2(cos(0.7), sin(0.7)), TURN_Q = vec2(cos(1.3), sin(1.3));
    // Pixels outside the orbits' box leave the loop at once.
    vec2 e = vec2(cos(0.5 * lt), sin(0.5 * lt)), w = vec2(1.0, 0.0);
    bool near = inBox(uv, vec2(0.31, 0.19));
    for (int i = ZERO; i < 30 && near; i++) {
        float u = mod(0.3 * float(i), 3.0), d = length(uv - (0.15 + 0.15 * w.y) * vec2(e.x, 0.6 * e.y));
        if (d < 0.008)
            col += (u < 1.0 ? vec3(1.0, 0.20, 0.20) : u < 2.0 ? vec3(1.0, 0.85, 0.05) : vec3(0.10, 0.55, 0.20)) * (1.0 - d / 0.008);
        e = mat2(e.x, e.y, -e.y, e.x) * TURN_A;
        w = mat2(w.x, w.y, -w.y, w.x) * TURN_Q;
    }
    VIG_TITLE(col, "MORVAT", fc, 0.55, 120.0 * (1.0 + 0.05 * sin(3.0 * lt)), vec3(1.0, 0.85, 0.10))
    VIG_TITLE(col, "DRUMVALEK", fc, 0.30, 42.0, vec3(0.75, 0.05, 0.10))
    return col;
}
