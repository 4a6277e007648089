// The fighter, part by part at the offset from his centre (inPart kinds);
// ink = colour + 16 * kind: white gi, belt, skin, headband.
const vec4 SF_PART[7] = vec4[7](vec4(-0.05, -0.10, 0.05, 0.10), vec4(-0.05, -0.20, 0.05, -0.05),
    vec4(-0.05, -0.04, 0.05, -0.02), vec4(0.0, 0.13, 0.0025, 0.0), vec4(-0.05, 0.127, 0.05, 0.143),
    vec4(0.03, 0.005, 0.15, 0.035), vec4(0.15, 0.02, 0.001, 0.0));
const int SF_INK[7] = int[7](0, 0, 1, 34, 3, 0, 34);
const vec3 SF_COL[4] = vec3[4](vec3(0.85), vec3(0.10), vec3(1.0, 0.75, 0.55), vec3(1.0, 0.10, 0.10));

// A fireball every 3 units: half a unit of empty hands, then a growing
// ball flying right.
vec3 scene_fighter(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = uv.y < -0.35 ? vec3(0.35, 0.20, 0.10) : vec3(0.10, 0.05, 0.20);
    vec2 r = uv - vec2(-0.4, -0.15);
    for (int i = 0; i < 7; i++)
        if (inPart(r, SF_PART[i], SF_INK[i] >> 4)) col = SF_COL[SF_INK[i] & 15];
    float g = mod(x, 3.0) - 0.5;
    if (g > 0.0) {
        float q = 0.06 + 0.03 * g, d = length(uv - vec2(-0.20 + 0.6 * g, -0.13));
        if (d < q) col = vec3(0.5, 0.8, 1.0);
        if (d < 0.7 * q) col = vec3(0.85, 0.95, 1.0);
        if (d < 0.4 * q) col = vec3(1.0);
    }
    VIG_TITLE(col, "HADOUKEN?", fc, 0.80, 50.0, vec3(1.0, 1.0, 0.30))
    return col * vigEnvelope(x, 6.5, 8.0);
}
