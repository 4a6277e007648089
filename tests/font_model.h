// An independent model of the 3x5 font and its text rows, written from the
// font table, for the tests' expected pictures.
#pragma once
#include <string>

inline int glyph_code(char c) {
    static const int letters[26] = {11245, 27566, 31015, 27502, 31143, 31140, 31087, 23533, 29847,
                                    12878, 23861, 18727, 24557, 24573, 31599, 31716, 31605, 31661,
                                    31183, 29842, 23407, 23370, 23423, 23213, 23186, 29847};
    static const int digits[10] = {31599, 11415, 29671, 29647, 23497, 31183, 31215, 29266, 31727, 31695};
    if (c >= 'A' && c <= 'Z') return letters[c - 'A'];
    if (c >= '0' && c <= '9') return digits[c - '0'];
    if (c == '?') return 29314;
    if (c == '/') return 4772;
    if (c == '.') return 2;
    return 0;
}

// Is the point (fx, fy) a lit glyph pixel of the row `text`, cells w x h,
// left edge xs, bottom edge ys?
inline bool text_lit(const std::string& text, float xs, float ys, float w, float h, float fx, float fy) {
    if (fy < ys || fy >= ys + h || fx < xs) return false;
    int ci = static_cast<int>((fx - xs) / w);
    if (ci >= static_cast<int>(text.size())) return false;
    float ux = (fx - xs - ci * w) / w;
    if (ux >= 0.75f) return false;
    int cx = static_cast<int>(ux * 4), cy = 4 - static_cast<int>((fy - ys) / h * 5);
    return (glyph_code(text[ci]) >> ((4 - cy) * 3 + (2 - cx))) & 1;
}
