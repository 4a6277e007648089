// Build step: turns the shader files into constant strings of the program.
//
//   embed_shaders OUT.h fullscreen.vert torus.vert torus.frag -- scene/*.glsl
//
// The scene pieces are joined, in the order given, into one fragment shader.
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

static std::string base_name(const std::string& path) {
    size_t s = path.find_last_of('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

static void write_literal(std::ostream& out, const char* name, const std::vector<std::string>& parts) {
    out << "inline constexpr char " << name << "[] =\n";
    for (const std::string& p : parts) out << "R\"GLSL(" << p << ")GLSL\"\n";
    out << ";\n\n";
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
