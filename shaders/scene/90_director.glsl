// Placeholder picture until the director lands: moves with T, pulses with B.
void main() {
    vec2 fc = gl_FragCoord.xy;
    vec2 uv = (fc - 0.5 * R) / R.y;
    vec3 col = 0.5 + 0.5 * cos(T + uv.xyx * 3.0 + vec3(0.0, 2.0, 4.0));
    col *= 1.0 + 0.5 * B;
    TEXT_CENTRED(col, "ZEPHOL DRAV 64K", fc, 0.5 * R.y - 45.0, 90.0, INK)
    fragColor = vec4(col, 1.0);
}
