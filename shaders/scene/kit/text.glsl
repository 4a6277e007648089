// The 3x5 bitmap font. A glyph is 15 bits, row 0 (top) in the highest triple,
// the left column the highest bit of its triple: in base 2 a code reads like
// the picture. 0 is the blank. Z shares I's shape, 0 is O and 5 is S.
const int G_A = 11245, G_B = 27566, G_C = 31015, G_D = 27502, G_E = 31143;
const int G_F = 31140, G_G = 31087, G_H = 23533, G_I = 29847, G_J = 12878;
const int G_K = 23861, G_L = 18727, G_M = 24557, G_N = 24573, G_O = 31599;
const int G_P = 31716, G_Q = 31605, G_R = 31661, G_S = 31183, G_T = 29842;
const int G_U = 23407, G_V = 23370, G_W = 23423, G_X = 23213, G_Y = 23186;
const int G_Z = 29847;
const int G_QM = 29314, G_SL = 4772, G_DOT = 2;
const int D_0 = 31599, D_1 = 11415, D_2 = 29671, D_3 = 29647, D_4 = 23497;
const int D_5 = 31183, D_6 = 31215, D_7 = 29266, D_8 = 31727, D_9 = 31695;

// The glyph of digit d; 9's for any other value.
const int DIGIT_G[10] = int[10](D_0, D_1, D_2, D_3, D_4, D_5, D_6, D_7, D_8, D_9);
int digitG(int d) { return DIGIT_G[min(uint(d), 9u)]; }

// 1 when fc is a lit pixel of glyph g drawn in the cellW x cellH cell whose
// bottom-left corner is (x0, y0); the glyph fills the left three quarters.
float charPixel(vec2 fc, float x0, float y0, float cellW, float cellH, int g) {
    // One test, not a return per bound: llvmpipe runs every branch. Left of
    // x0 + 0.75 cellW and right of x0, the column is 0 to 2.
    float ux = (fc.x - x0) / cellW;
    int row = int((fc.y - y0) / cellH * 5.0);   // from the bottom
    bool lit = fc.x >= x0 && ux < 0.75 && fc.y >= y0 && fc.y < y0 + cellH && row <= 4;
    return lit ? float((g >> (row * 3 + 2 - int(ux * 4.0))) & 1) : 0.0;
}

// Slot of the n-cell row (cells w x h, left edge xs, bottom edge ys) under
// fc, or -1 outside it (the terrain's credits). Pixels up to a cell left of
// xs truncate to slot 0, where charPixel's bounds test rejects them.
int rowSlot(vec2 fc, float xs, float ys, float w, float h, int n) {
    int ci = int((fc.x - xs) / w);
    return (ci < 0 || ci >= n) ? -1 : ci;
}

// Text rows. S is a string literal in the shader sources ("GAME OVER"),
// which the build turns into its glyph array, or any int[n](...) of glyph
// codes. The row is anchored at x with the fraction ax of its width to the
// left (0 left edge, 0.5 centred, 1 right edge); a lit pixel moves col
// towards colour c by the opacity a. A slot outside the row has glyph 0,
// and charPixel's bounds are the row's band: no branch, which llvmpipe
// would run for every pixel anyway (`(fc)[0]`, since `.x` would be the
// parameter x). Statement macros: use them as a whole statement.
#define TEXT_ROW(col, S, fc, x, ax, ys, w, h, c, a) { int s_[] = S; float xs_ = (x) - (ax) * float(s_.length()) * (w); int i_ = int(((fc)[0] - xs_) / (w)), g_ = 0; for (int k_ = 0; k_ < s_.length(); k_++) if (k_ == i_) g_ = s_[k_]; col += ((c) - col) * ((a) * charPixel(fc, xs_ + float(i_) * (w), ys, w, h, g_)); }
// The usual row: centred in the window, cell width 0.8 h, opaque.
#define TEXT_CENTRED(col, S, fc, ys, h, c) TEXT_ROW(col, S, fc, 0.5 * R.x, 0.5, ys, 0.8 * (h), h, c, 1.0)
