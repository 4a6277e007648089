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
