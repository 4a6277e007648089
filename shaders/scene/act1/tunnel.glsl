// Kaleidoscope tunnel: bands of the finale palette stream out of a glowing
// eye, the angle folded into six turned copies of one sector, with gold
// dashes where band edges cross the middle of a sector.
vec3 scene_tunnel(vec2 uv, float t) {
    float r = length(uv);
    float a = mod(atan(uv.y, uv.x), 6.28318 / 6.0) - 3.14159 / 6.0;   // 0 on the middle ray
    float z = 1.0 / (r + 0.02) + 2.5 * t;   // depth; grows with t, so bands stream outwards
    float ring = fract(0.5 * z);
    float side = abs(a) / (3.14159 / 6.0);   // 0 on the middle ray, 1 at the edges
    // Minimum, not maximum: only where a band edge meets a middle ray.
    float grid = min(1.0 - smoothstep(0.0, 0.03, min(ring, 1.0 - ring)), 1.0 - smoothstep(0.0, 0.03, side));
    vec3 col = pFinale(fract(0.27 * floor(0.5 * z) + 0.1));
    col = col + (vec3(1.0, 0.9, 0.5) - col) * 0.6 * grid;
    // Dark throat, bright eye.
    float eye = smoothstep(0.0, 0.15, r);
    return col * eye + vec3(1.0, 0.9, 0.7) * (1.0 - eye);
}
