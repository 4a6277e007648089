// A model of the 3x5 font's text rows for the tests' expected pictures; the
// glyph codes are the shader's own (shader_sources.h).
#pragma once
#include "shader_sources.h"

#include <string>

inline int glyph_code(char c) {
    if (c >= 'A' && c <= 'Z') return font_letters[c - 'A'];
    if (c >= '0' && c <= '9') return font_digits[c - '0'];
    if (c == '?') return font_question;
    if (c == '/') return font_slash;
    if (c == '.') return font_dot;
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
