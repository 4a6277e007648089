// A DOS listing typed line by line, then a blinking block cursor that moves
// to a fresh line at x = 2. Rows left-aligned at 20 px, cells 24 x 30 px.
#define DOS_ROW(S, yf, c) TEXT_ROW(col, S, fc, 20.0, 0.0, (yf) * R.y, 24.0, 30.0, c, 1.0)
vec3 scene_msdos(vec2 fc, float x) {
    vec3 col = vec3(0.02 * (0.85 + 0.15 * sin(3.14159 * fc.y)));
    const vec3 G = vec3(0.85);
    DOS_ROW("C./ DIR", 0.75, G)
    if (x > 0.5) DOS_ROW("COMMAND COM", 0.60, G)
    if (x > 1.0) DOS_ROW("IO SYS", 0.45, G)
    if (x > 1.5) DOS_ROW("ZEPHOL EXE", 0.30, vec3(1.0, 0.85, 0.30))
    vec2 c = x <= 2.0 ? vec2(188.0, 0.75 * R.y) : vec2(20.0, 0.15 * R.y);
    if (mod(2.0 * x, 1.0) < 0.5 && all(greaterThanEqual(fc, c)) && all(lessThan(fc, c + vec2(24.0, 6.0))))
        col = G;
    return col;
}
