#include "assembly.h"

#include <cstdio>
#include <cstdlib>
#include <map>

// The 3x5 font's glyph codes as the kit's text piece defines them (G_A = ...,
// D_0 = ..., G_QM, G_SL, G_DOT), for the tools and tests that draw or read
// the show's text: a header of constants, so the table exists once.
std::string font_constants(const std::string& text) {
    std::map<std::string, std::string> code;
    for (size_t i = text.find("G_"); i != std::string::npos; i = text.find("_", i + 1)) {
        size_t n = i - 1;   // the G or D
        if (n > 0 && ident_char(text[n - 1])) continue;
        size_t e = n;
        while (e < text.size() && ident_char(text[e])) ++e;
        size_t v = text.find_first_not_of(" =", e);
        if (v == std::string::npos || text[v] < '0' || text[v] > '9' || text.compare(e, 3, " = ") != 0) continue;
        code[text.substr(n, e - n)] = text.substr(v, text.find_first_not_of("0123456789", v) - v);
    }
    auto get = [&](const std::string& name) {
        if (!code.count(name)) {
            std::fprintf(stderr, "embed_shaders: the font has no %s\n", name.c_str());
            std::exit(1);
        }
        return code[name];
    };
    std::string out = "// The 3x5 font of the scene shader: three bits a row, top row in the high bits.\n"
                      "inline constexpr int font_letters[26] = {";
    for (char c = 'A'; c <= 'Z'; ++c) out += get(std::string("G_") + c) + (c < 'Z' ? ", " : "};\n");
    out += "inline constexpr int font_digits[10] = {";
    for (char c = '0'; c <= '9'; ++c) out += get(std::string("D_") + c) + (c < '9' ? ", " : "};\n");
    out += "inline constexpr int font_question = " + get("G_QM") + ", font_slash = " + get("G_SL") +
           ", font_dot = " + get("G_DOT") + ";\n";
    return out;
}
