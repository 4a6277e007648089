// Reads act one's HUD timer off a screenshot, so that end-to-end tests can
// tell the show time of the real window.
//
//   convert shot.png ppm:- | hud_reader      prints "12.3", or "none"
//
// The window must fill the screenshot from its top-left corner.
#include "shader_sources.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main() {
    int w = 0, h = 0, maxval = 0;
    if (std::scanf("P6 %d %d %d", &w, &h, &maxval) != 3 || maxval != 255) return 2;
    std::fgetc(stdin);
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    if (std::fread(rgb.data(), 1, rgb.size(), stdin) != rgb.size()) return 2;

    // The HUD text is 90% plum or gold over the picture.
    auto lit = [&](float fx, float fy) {   // fx, fy in window pixels, y up
        int x = static_cast<int>(fx), y = h - 1 - static_cast<int>(fy);
        const unsigned char* p = &rgb[(static_cast<size_t>(y) * w + x) * 3];
        auto close = [&](int r, int g, int b) {
            return std::abs(p[0] - r) < 30 && std::abs(p[1] - g) < 30 && std::abs(p[2] - b) < 30;
        };
        return close(89, 38, 89) || close(255, 217, 89);
    };
    std::string out;
    for (int cell = 0; cell < 4; ++cell) {
        int g = 0;   // sample the 3x5 glyph pixels at their centres
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (lit(14 + cell * 10 + (c + 0.5f) * 2.5f, 14 + (4 - r + 0.5f) * 2.4f)) g |= 1 << (3 * (4 - r) + 2 - c);
        if (cell == 2) {
            if (g != font_dot) break;
            out += '.';
            continue;
        }
        int d = -1;
        for (int k = 0; k < 10; ++k)
            if (font_digits[k] == g) d = k;
        if (d < 0) break;
        out += static_cast<char>('0' + d);
    }
    std::puts(out.size() == 4 ? out.c_str() : "none");
    return 0;
}
