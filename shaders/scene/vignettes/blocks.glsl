// The falling-blocks game, at local time x (0 <= x < 12): a framed well of
// 10 x 20 cells of 0.045 with a ragged stack in its lower eight rows and a
// T piece dropping onto it every 3 units.
// Stack colours by fract(7 s), in steps at 0.16, 0.33, 0.50, 0.66 and 0.83.
const vec3 BLOCK_COLOUR[6] = vec3[6](vec3(1.0, 0.25, 0.25), vec3(1.0, 0.60, 0.15), vec3(1.0, 1.0, 0.30),
                                     vec3(0.30, 1.0, 0.40), vec3(0.35, 0.65, 1.0), vec3(0.85, 0.35, 1.0));

vec3 scene_blocks(vec2 fc, float x) {
    vec2 uv = vigUv(fc);
    vec3 col = vec3(0.02, 0.02, 0.08);
    // The frame: 0.006 either side of the well's edge lines.
    vec2 a = abs(uv);
    if (a.x <= 0.231 && a.y <= 0.456 && (abs(a.x - 0.225) < 0.006 || abs(a.y - 0.45) < 0.006))
        col = vec3(0.85, 0.85, 0.95);
    if (a.x < 0.225 && a.y < 0.45) {
        vec2 q = (uv - vec2(-0.225, -0.45)) / 0.045;
        vec2 f = fract(q);
        int cx = int(q.x), cy = int(q.y);
        float s = fract(sin(12.9 * float(cx) + 45.7 * float(cy)) * 43758.5);
        vec3 block = vec3(-1.0);   // no block
        if (cy < 8 && s > 0.42) {
            float s2 = fract(7.0 * s);
            int k = int(dot(step(vec4(0.16, 0.33, 0.50, 0.66), vec4(s2)), vec4(1.0)) + step(0.83, s2));
            for (int i = 0; i < 6; i++)   // unrolled: no table read at a computed index
                if (i == k) block = BLOCK_COLOUR[i];
        }
        // The T: a bar of three on row pr with one block above its middle,
        // stepping down a row every 1/4.5 until it rests on row 8.
        int pr = max(19 - int(4.5 * mod(x, 3.0)), 8);
        if ((cy == pr && abs(cx - 4) <= 1) || (cy == pr + 1 && cx == 4)) block = vec3(0.60, 1.0, 0.90);
        if (block.x >= 0.0 && f.x > 0.08 && f.x < 0.92 && f.y > 0.08 && f.y < 0.92) {
            col = block;
            if (f.x < 0.20 || f.y > 0.80) col = mix(col, vec3(1.0), 0.25);   // lit left and top
            if (f.x > 0.80 || f.y < 0.20) col = mix(col, vec3(0.0), 0.30);   // shaded right and bottom
        }
    }
    TEXT_ROW(col, "TETRIS", fc, R.x - 20.0, 1.0, R.y - 50.0, 24.0, 30.0, vec3(1.0, 0.85, 0.30), 0.9)
    return col * vigFade(x);
}
