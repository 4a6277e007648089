const vec3 ROCKY_ROPES[3] = vec3[3](vec3(0.85, 0.10, 0.10), vec3(0.98), vec3(0.10, 0.30, 0.85));

// A boxer in the frame q: body box and head disc.
vec3 boxer(vec3 col, vec2 q, vec3 body, vec3 head) {
    if (vigBox(q, vec2(0.0), vec2(0.040, 0.08))) col = body;
    if (vigDisc(q, vec2(0.0, 0.10), 0.0015)) col = head;
    return col;
}

// Three spotlights over a ring; Rocky sways and punches to the right.
vec3 scene_rocky(vec2 fc, float x) {
    vec2 p = vigUv(fc);
    vec3 col = vec3(0.05, 0.03, 0.10);
    for (int i = 0; i < 3; i++) {
        vec2 q = p - vec2(-0.30 + 0.30 * float(i), 0.45);
        col += vec3(1.0, 0.85, 0.20) * exp(-4.0 * length(q)) * 0.5;
        float k = 0.10 + 0.5 * abs(q.y);   // the cone's half-width below the lamp
        if (q.y < 0.0 && abs(q.x) < k && q.y > -0.6) col += vec3(1.0, 0.85, 0.30) * 0.15 * (1.0 - abs(q.x) / k);
    }
    if (p.y < -0.20) col = vec3(0.75, 0.70, 0.60);
    for (int i = 0; i < 3; i++)
        if (abs(p.y - (-0.15 + 0.05 * float(i))) < 0.005 && abs(p.x) < 0.5) col = ROCKY_ROPES[i];
    const vec3 SKIN = vec3(0.85, 0.65, 0.45), RED = vec3(0.85, 0.10, 0.10);
    vec2 q = p - vec2(-0.15 + 0.03 * sin(4.0 * x), -0.05);
    col = boxer(col, q, SKIN, SKIN);
    if (abs(q.x) < 0.040 && q.y > -0.09 && q.y < -0.04) col = vec3(0.85);   // shorts
    if (q.x > 0.03 && q.x < 0.08 && abs(q.y) < 0.020) col = RED;             // gloves
    col = boxer(col, p - vec2(0.15, -0.05), vec3(0.30, 0.20, 0.15), vec3(0.55, 0.40, 0.30));
    VIG_TITLE(col, "ROCKY", fc, 0.85, 55.0, vec3(1.0, 0.85, 0.20))
    return col;
}
