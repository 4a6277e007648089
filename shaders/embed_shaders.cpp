// Build step: turns the shader files into constant strings of the program.
//
//   embed_shaders OUT.h fullscreen.vert torus.vert torus.frag -- scene/*.glsl
//
// The scene pieces are joined, in the order given, into one fragment shader.
// Each text is written twice: as it is (NAME) and minified (NAME_minified:
// no comments, no needless white space, shorter numerals), the form the
// release carries.
// GLSL has no strings, so a string literal in a scene piece, "GAME OVER",
// is written out here as the glyph codes of the 3x5 font:
// int[9](G_G,G_A,G_M,G_E,0,G_O,G_V,G_E,G_R). Text rows take such arrays.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

static std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "embed_shaders: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

static std::string glyph_name(char c, const std::string& where) {
    if (c >= 'A' && c <= 'Z') return std::string("G_") + c;
    if (c >= '0' && c <= '9') return std::string("D_") + c;
    switch (c) {
    case ' ': return "0";
    case '?': return "G_QM";
    case '/': return "G_SL";
    case '.': return "G_DOT";
    }
    std::fprintf(stderr, "embed_shaders: %s: no glyph for '%c'\n", where.c_str(), c);
    std::exit(1);
}

// Replaces every "TEXT" outside comments by its glyph array.
static std::string expand_strings(const std::string& src, const std::string& where) {
    std::string out;
    for (size_t i = 0; i < src.size();) {
        if (src.compare(i, 2, "//") == 0) {
            size_t e = src.find('\n', i);
            if (e == std::string::npos) e = src.size();
            out.append(src, i, e - i);
            i = e;
        } else if (src.compare(i, 2, "/*") == 0) {
            size_t e = src.find("*/", i + 2);
            e = (e == std::string::npos) ? src.size() : e + 2;
            out.append(src, i, e - i);
            i = e;
        } else if (src[i] == '"') {
            size_t e = src.find('"', i + 1);
            if (e == std::string::npos) {
                std::fprintf(stderr, "embed_shaders: %s: unterminated string\n", where.c_str());
                std::exit(1);
            }
            std::string text = src.substr(i + 1, e - i - 1);
            out += "int[";
            out += std::to_string(text.size());
            out += "](";
            for (size_t k = 0; k < text.size(); ++k) {
                if (k) out += ',';
                out += glyph_name(text[k], where);
            }
            out += ')';
            i = e + 1;
        } else {
            out += src[i++];
        }
    }
    return out;
}

static bool ident_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

static bool operator_char(char c) {
    return c && std::string("+-*/%<>=!&|^").find(c) != std::string::npos;
}

// One line of GLSL without comments, white space dropped except where it
// parts two names or numbers, or two operators that would join into one.
static std::string squeeze(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c != ' ' && c != '\t') {
            out += c;
            continue;
        }
        size_t j = i;
        while (j < line.size() && (line[j] == ' ' || line[j] == '\t')) ++j;
        char before = out.empty() ? 0 : out.back(), after = j < line.size() ? line[j] : 0;
        if ((ident_char(before) && ident_char(after)) || (operator_char(before) && operator_char(after)))
            out += ' ';
        i = j - 1;
    }
    return out;
}

// Numerals without the digits that say nothing: 1.0 -> 1., 0.5 -> .5.
static std::string short_numerals(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        bool starts = (s[i] >= '0' && s[i] <= '9') && (i == 0 || !ident_char(s[i - 1])) &&
                      (i == 0 || s[i - 1] != '.');
        if (!starts) {
            out += s[i++];
            continue;
        }
        size_t j = i;
        while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        if (j >= s.size() || s[j] != '.') {   // an integer, or part of something else
            while (j < s.size() && ident_char(s[j])) ++j;
            out.append(s, i, j - i);
            i = j;
            continue;
        }
        size_t k = j + 1;
        while (k < s.size() && s[k] >= '0' && s[k] <= '9') ++k;
        if (k < s.size() && (ident_char(s[k]) || s[k] == '.')) {   // an exponent or a suffix: keep it whole
            while (k < s.size() && (ident_char(s[k]) || s[k] == '.' ||
                                    ((s[k] == '-' || s[k] == '+') && (s[k - 1] == 'e' || s[k - 1] == 'E'))))
                ++k;
            out.append(s, i, k - i);
            i = k;
            continue;
        }
        std::string whole = s.substr(i, j - i), frac = s.substr(j + 1, k - j - 1);
        while (!frac.empty() && frac.back() == '0') frac.pop_back();
        if (whole == "0" && !frac.empty()) whole.clear();
        out += whole + "." + frac;
        i = k;
    }
    return out;
}

// The minified text: comments out, each preprocessor line on a line of its
// own (a #define keeps the space that tells an object-like macro from a
// function-like one), everything else on as few lines as that allows.
static std::string minify(const std::string& src) {
    std::string code;   // without comments
    for (size_t i = 0; i < src.size();) {
        if (src.compare(i, 2, "//") == 0) {
            i = src.find('\n', i);
            if (i == std::string::npos) i = src.size();
        } else if (src.compare(i, 2, "/*") == 0) {
            size_t e = src.find("*/", i + 2);
            i = e == std::string::npos ? src.size() : e + 2;
            code += ' ';
        } else {
            code += src[i++];
        }
    }
    std::string out;
    std::istringstream lines(code);
    for (std::string line; std::getline(lines, line);) {
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos) continue;
        if (line[first] == '#') {
            std::string directive = line.substr(first);
            std::string head;
            size_t name_end = std::string::npos;
            if (directive.compare(0, 8, "#define ") == 0) {
                size_t n = directive.find_first_not_of(" \t", 7);
                name_end = n;
                while (name_end < directive.size() && ident_char(directive[name_end])) ++name_end;
                head = "#define " + directive.substr(n, name_end - n);
                directive = directive.substr(name_end);
                if (!directive.empty() && directive[0] != '(') head += ' ';
            }
            std::string body = short_numerals(squeeze(directive));
            if (!head.empty() && !body.empty() && body[0] == ' ') body.erase(0, 1);
            if (!out.empty() && out.back() != '\n') out += '\n';
            out += head + body + '\n';
        } else {
            std::string s = short_numerals(squeeze(line.substr(first)));
            if (s.empty() || s == " ") continue;
            if (s.front() == ' ') s.erase(0, 1);
            if (s.back() == ' ') s.pop_back();
            char before = out.empty() ? 0 : out.back();
            if ((ident_char(before) && ident_char(s.front())) || (operator_char(before) && operator_char(s.front())))
                out += ' ';
            out += s;
        }
    }
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

std::string short_names(const std::string& text);   // minify_names.cpp

static std::string base_name(const std::string& path) {
    size_t s = path.find_last_of('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

// The text as a constant, and its minified form as NAME_minified.
static void write_literal(std::ostream& out, const std::string& name, const std::vector<std::string>& parts) {
    out << "inline constexpr char " << name << "[] =\n";
    std::string whole;
    for (const std::string& p : parts) {
        out << "R\"GLSL(" << p << ")GLSL\"\n";
        whole += p;
    }
    out << ";\n\ninline constexpr char " << name << "_minified[] =\nR\"GLSL(" << short_names(minify(whole)) << ")GLSL\";\n\n";
}

int main(int argc, char** argv) {
    if (argc < 6 || std::string(argv[5]) != "--") {
        std::fprintf(stderr, "usage: embed_shaders OUT.h VERT TORUS_VERT TORUS_FRAG -- PIECES...\n");
        return 1;
    }
    std::vector<std::string> scene;
    for (int i = 6; i < argc; ++i) {
        std::string piece = expand_strings(read_file(argv[i]), base_name(argv[i]));
        // The first piece carries the #version line, which must stay first.
        scene.push_back(i == 6 ? piece : "// ---- " + base_name(argv[i]) + "\n" + piece);
    }
    std::ostringstream out;
    out << "// Generated from shaders/ at build time; do not edit.\n#pragma once\n\n";
    write_literal(out, "fullscreen_vertex_source", {read_file(argv[2])});
    write_literal(out, "torus_vertex_source", {read_file(argv[3])});
    write_literal(out, "torus_fragment_source", {read_file(argv[4])});
    write_literal(out, "scene_fragment_source", scene);
    std::ofstream(argv[1], std::ios::binary) << out.str();
    return 0;
}
