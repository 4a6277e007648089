// Build step: turns the shader files into constant strings of the program.
//
//   embed_shaders OUT.h fullscreen.vert torus.vert torus.frag -- SCENE_DIR/**.glsl
//
// The scene shader is joined from the files of the scene directory in the
// show's order: the kit, the timeline's constants, act one's pieces, the
// epilogue's, their dispatch, and the director. Which pieces there are, when
// each plays (its PLAYS() guard) and how it is called all come from the
// timeline (timeline.h); every file given must be one of them.
// Each text is written twice: as it is (NAME) and minified (NAME_minified:
// no comments, no needless white space, shorter numerals), the form the
// release carries.
// GLSL has no strings, so a string literal in a scene piece, "GAME OVER",
// is written out here as the glyph codes of the 3x5 font:
// int[9](G_G,G_A,G_M,G_E,0,G_O,G_V,G_E,G_R). Text rows take such arrays.
#include "timeline.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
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

// Whether two operator characters side by side would read as one token
// (a+ +b, a< =b) or open a comment (a/ *p): then a space stays between them.
static bool joins(char a, char b) {
    static const std::string pairs = "++ -- += -= *= /= %= <= >= == != && || ^^ << >> &= |= ^= // /*";
    return a && b && pairs.find(std::string{a, b}) != std::string::npos;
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
        if ((ident_char(before) && ident_char(after)) || joins(before, after))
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

// Whole float numerals (1., -2.) written as integers where GLSL turns the
// integer into the same float: an argument of a vector or matrix constructor
// or of a built-in that takes floats only, a side of a comparison, the value
// of an assignment or initialisation (float a=1,b=2;). Elsewhere an integer
// could change the type of what it is part of (1./2.), so it stays a float.
static std::string integer_numerals(const std::string& s) {
    static const std::string float_callees =
        " vec2 vec3 vec4 mat2 mat3 mat4 smoothstep mix step pow exp log sqrt sin cos tan asin acos atan fract mod"
        " floor ceil length distance dot cross normalize ";
    std::string out, word;
    std::vector<bool> converts;   // for each open parenthesis: whether its arguments become floats
    for (size_t i = 0; i < s.size();) {
        char c = s[i];
        if (ident_char(c) && !(c >= '0' && c <= '9')) {
            size_t j = i;
            while (j < s.size() && ident_char(s[j])) ++j;
            word = s.substr(i, j - i);
            out += word;
            i = j;
            continue;
        }
        if (c == '(') converts.push_back(float_callees.find(" " + word + " ") != std::string::npos);
        if (c == ')' && !converts.empty()) converts.pop_back();
        word.clear();
        bool numeral = c >= '0' && c <= '9' && (i == 0 || (!ident_char(s[i - 1]) && s[i - 1] != '.'));
        size_t j = i;
        while (numeral && j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
        if (!numeral || j + 1 >= s.size() || s[j] != '.' || ident_char(s[j + 1]) || s[j + 1] == '.') {
            out += c;
            ++i;
            continue;
        }
        size_t from = i > 0 && s[i - 1] == '-' ? i - 1 : i;   // a sign belongs to the numeral
        char before = from > 0 ? s[from - 1] : 0, after = s[j + 1];
        char before2 = from > 1 ? s[from - 2] : 0;
        bool argument = !converts.empty() && converts.back() && (before == '(' || before == ',') &&
                        (after == ',' || after == ')');
        bool relation = before == '<' || before == '>' ||
                        (before == '=' && before2 && std::string("=!<>").find(before2) != std::string::npos);
        bool compared = relation && std::string(");,&|?:]").find(after) != std::string::npos;
        bool assigned = before == '=' && (ident_char(before2) || before2 == ']') && (after == ';' || after == ',');
        out.append(s, i, j - i);
        if (!(argument || compared || assigned)) out += '.';
        i = j + 1;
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
        if (line.compare(first, 5, "#line") == 0) continue;   // the readable text's alone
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
            if ((ident_char(before) && ident_char(s.front())) || joins(before, s.front()))
                out += ' ';
            out += s;
        }
    }
    if (!out.empty() && out.back() != '\n') out += '\n';
    return out;
}

std::string short_names(const std::string& text);   // minify_names.cpp

// The text as a constant, and its minified form as NAME_minified.
static void write_literal(std::ostream& out, const std::string& name, const std::vector<std::string>& parts) {
    out << "inline constexpr char " << name << "[] =\n";
    std::string whole;
    for (const std::string& p : parts) {
        out << "R\"GLSL(" << p << ")GLSL\"\n";
        whole += p;
    }
    out << ";\n\ninline constexpr char " << name << "_minified[] =\nR\"GLSL(" << short_names(integer_numerals(minify(whole))) << ")GLSL\";\n\n";
}


// ---- The scene shader's parts derived from the timeline.

static std::string num(double v) {   // a GLSL float literal
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    std::string s = b;
    return s.find_first_of(".e") == std::string::npos ? s + ".0" : s;
}

// The guard of what plays from second a to b, by its length: most pieces
// play three seconds, which packs better than each end's own digits.
static std::string plays(double a, double b) {
    int from = static_cast<int>(a), to = static_cast<int>(b + 0.999);
    return "#if PLAYS_FOR(" + std::to_string(from) + ", " + std::to_string(to - from) + ")\n";
}

static std::string stem(const char* piece) {   // "vignettes/pong" -> "pong"
    std::string p = piece;
    return p.substr(p.find_last_of('/') + 1);
}

static std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return s;
}

using namespace timeline;

// s with every whole word w replaced by r.
static std::string replace_word(std::string s, const std::string& w, const std::string& r) {
    for (size_t i = s.find(w); i != std::string::npos; i = s.find(w, i)) {
        bool whole = (i == 0 || !ident_char(s[i - 1])) && (i + w.size() >= s.size() || !ident_char(s[i + w.size()]));
        if (whole) {
            s.replace(i, w.size(), r);
            i += r.size();
        } else {
            i += w.size();
        }
    }
    return s;
}

// Act one's scene i is on screen from its start (a second earlier when it
// fades in) to the start of the next piece's row.
static double scene_from(int i) {
    return act_one[i].start - (act_one[i].fades_in ? crossfade : 0.0f);
}
static double scene_to(int i) {
    int j = i + 1;
    while (j < act_one_scenes && !act_one[j].piece) ++j;
    return j < act_one_scenes ? act_one[j].start : act_one_end;
}

// Constants after the kit: act one's scene starts and rows, the epilogue's
// seconds.
static std::string timeline_constants() {
    std::string s = "// Generated from the show's timeline.\n";
    s += "#define ACT_ONE_END " + std::to_string(act_one_end) + "\n";
    s += "#define SHOW_END " + std::to_string(quit_second) + "\n";
    s += "const float SCENE_START[" + std::to_string(act_one_scenes + 1) + "] = float[" +
         std::to_string(act_one_scenes + 1) + "](";
    for (const Scene& c : act_one) s += num(c.start) + ", ";
    s += num(act_one_end) + ");\n";
    for (int i = 0; i < act_one_scenes; ++i)
        if (act_one[i].piece) s += "const int SCENE_" + upper(stem(act_one[i].piece)) + " = " + std::to_string(i) + ";\n";
    s += "const int FLAT_PAPER = " + std::to_string(act_one_scenes) + ";   // the paper the last scenes fade into\n";
    s += "const float FADE = " + num(crossfade) + ";   // length of a crossfade\n";
    return s;
}

// Act one's dispatch and HUD names, the script's remap and dispatch, and the
// epilogue's entry point.
static std::string timeline_dispatch() {
    std::string s = "// Generated from the show's timeline.\n" + plays(0, act_one_end);
    s += "// The colour of scene idx at show time t. Called from one place only, so\n"
         "// that each scene is compiled once.\n"
         "vec3 act_one_scene(int idx, vec2 uv, vec2 fc, float t) {\n"
         "    float st = t - " + num(scene_time_zero) + ";\n";
    for (int i = 0; i < act_one_scenes; ++i) {
        if (!act_one[i].piece) continue;
        int last = i;
        while (last + 1 < act_one_scenes && !act_one[last + 1].piece) ++last;
        std::string cond = last == i ? "idx == " + std::to_string(i)
                                     : (i == 0 ? "" : "idx >= " + std::to_string(i) + " && ") + "idx <= " +
                                           std::to_string(last);
        // lt and dur: constants for a piece of one row, looked up for a group.
        std::string from = last == i ? num(act_one[i].start) : "SCENE_START[idx]";
        std::string to = last == i ? num(scene_to(i)) : "SCENE_START[idx + 1]";
        std::string call = replace_word(replace_word(act_one[i].call, "lt", "(t - " + from + ")"), "dur",
                                        "(" + to + " - " + from + ")");
        s += plays(scene_from(i), scene_to(i)) + "    if (" + cond + ") return " + call + ";\n#endif\n";
    }
    s += "    return PAPER;\n}\n\nint[10] hud_name(int cur) {\n";
    for (int i = 0; i < act_one_scenes; ++i) {
        int last = i;
        while (last + 1 < act_one_scenes && std::string(act_one[last + 1].hud) == act_one[i].hud) ++last;
        std::string name = std::string(10 - std::string(act_one[i].hud).size(), ' ') + act_one[i].hud;
        s += last + 1 < act_one_scenes ? "    if (cur <= " + std::to_string(last) + ") return \"" + name + "\";\n"
                                       : "    return \"" + name + "\";\n";
        i = last;
    }
    s += "}\n#endif\n\n";

    s += plays(script_start, quit_second);
    s += "// The script. Real time new_ft (seconds since the script began) maps onto\n"
         "// ft_out piecewise: a row covers new_ft from a for n seconds and gives ft_out =\n"
         "// s + f * (new_ft - a). Rows are statements, not a table read at a computed\n"
         "// index, so that the rows of other stretches fold away and the rest cost a\n"
         "// comparison each.\n"
         "#define REMAP_ROW(a, n, s, f) if (PLAYS_FOR(" + std::to_string(script_start) +
         " + a, n) && new_ft >= float(a)) ft = float(s) + float(f) * (new_ft - float(a));\n\n"
         "// ft_out for new_ft, or -1 past the end of the script.\n"
         "float ftRemap(float new_ft) {\n"
         "    if (new_ft < 0.0 || new_ft >= " + num(script_end - script_start) + ") return -1.0;\n"
         "    float ft = -1.0;\n";
    for (int r = 0; r < script_rows; ++r) {
        if (script[r].joins) continue;
        int last = r;
        while (last + 1 < script_rows && script[last + 1].joins) ++last;
        s += "    REMAP_ROW(" + std::to_string(script[r].from - script_start) + ", " +
             std::to_string(script[last].to - script[r].from) + ", " + std::to_string(script[r].script_at) + ", " +
             std::to_string(script[r].speed) + ")   // " + std::to_string(script[r].from) + " s  " + script[r].piece +
             "\n";
    }
    s += "    return ft;\n}\n\n"
         "// The picture at script time ft_out: the piece whose window holds it, each\n"
         "// with exactly one call here, kept only in the programs of the seconds it\n"
         "// plays. Outside all windows the script is black. Assignments, not\n"
         "// returns: llvmpipe nests the ifs of early returns, at most 80 deep.\n"
         "vec3 scriptPiece(vec2 fc, float ft_out) {\n    vec3 col = vec3(0.0);\n    float x;\n";
    for (int r = 0; r < script_rows; ++r) {
        const Row& w = script[r];
        if (w.draw == Draw::black) continue;
        std::string f = "scene_" + stem(w.piece), call;
        switch (w.draw) {
        case Draw::local: call = f + "(fc, x)"; break;
        case Draw::local_faded: call = f + "(fc, x) * vigFade(x)"; break;
        case Draw::script_time: call = f + "(fc, ft_out)"; break;
        case Draw::still: call = f + "(fc)"; break;
        case Draw::black: break;
        }
        s += plays(w.from, w.to) + "    if (inWindow(ft_out, " + num(w.script_at) + ", " + num(w.speed * (w.to - w.from)) +
             ", x)) col = " + call + ";\n#endif\n";
    }
    s += "    return col;\n}\n#endif\n\n";
    s += "// The epilogue at t = T - " + std::to_string(act_one_end) + " s: its opening, then the script.\n"
         "vec3 scene_crt(vec2 fc, float t) {\n" +
         plays(act_one_end, script_start) + "    if (t < " + num(script_start - act_one_end) +
         ") return crtOpening(fc, t);\n#endif\n" + plays(script_start, quit_second) +
         "    float ft_out = ftRemap(t - " + num(script_start - act_one_end) + ");\n"
         "    if (ft_out < 0.0) return vec3(0.0);\n"
         "    return scriptPiece(fc, ft_out);\n#endif\n    return vec3(0.0);\n}\n";
    return s;
}

// The 3x5 font's glyph codes as the kit's text piece defines them (G_A = ...,
// D_0 = ..., G_QM, G_SL, G_DOT), for the tools and tests that draw or read
// the show's text: a header of constants, so the table exists once.
static std::string font_constants(const std::string& text) {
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

// The files of the scene shader that are not pieces of the timeline: the
// kit that every piece uses, first, and the director, last.
static const char* const kit[] = {"kit/core", "kit/text", "kit/vignette", "epilogue/crt_screen"};
static const char* const director = "director";

int main(int argc, char** argv) {
    if (argc < 7 || std::string(argv[5]) != "--") {
        std::fprintf(stderr, "usage: embed_shaders OUT.h VERT TORUS_VERT TORUS_FRAG -- SCENE_DIR PIECES...\n");
        return 1;
    }
    std::string dir = std::string(argv[6]) + "/";
    std::map<std::string, bool> files;   // every file given, and whether it is used
    for (int i = 7; i < argc; ++i) {
        std::string f = argv[i];
        if (f.compare(0, dir.size(), dir) != 0) {
            std::fprintf(stderr, "embed_shaders: %s is not in %s\n", f.c_str(), dir.c_str());
            return 1;
        }
        files[f.substr(dir.size())] = false;
    }
    std::vector<std::string> scene;
    // Each file and generated part is a source string number of its own
    // (#line 1 N), so that a compile report names it; N is its place here.
    std::vector<std::string> numbers = {"the stretch's #define lines"};
    auto line = [&](const std::string& name) {
        numbers.push_back(name);
        return "#line 1 " + std::to_string(numbers.size() - 1) + "\n";
    };
    // A piece's text, inside its guard when it has one.
    auto add = [&](const std::string& piece, const std::string& guard) {
        std::string name = piece + ".glsl";
        auto f = files.find(name);
        if (f == files.end()) {
            std::fprintf(stderr, "embed_shaders: the timeline's piece %s is not among the files\n", name.c_str());
            std::exit(1);
        }
        f->second = true;
        std::string text = expand_strings(read_file(dir + name), name);
        if (scene.empty()) {   // the first piece carries the #version line, which must stay first
            size_t v = text.find('\n') + 1;
            line(name);
            scene.push_back(text.substr(0, v) + "#line 2 1\n" + text.substr(v));
        } else {
            scene.push_back("// ---- " + name + "\n" + guard + line(name) + text + (guard.empty() ? "" : "#endif\n"));
        }
    };
    for (const char* k : kit) add(k, "");
    scene.push_back("// ---- the timeline's constants\n" + line("the timeline's constants") + timeline_constants());
    for (const Scene& s : act_one)
        if (s.piece) add(s.piece, "");   // act one's pieces guard their own parts
    add(opening, plays(act_one_end, script_start));
    for (const Row& r : script)
        if (r.piece) add(r.piece, plays(r.from, r.to));
    scene.push_back("// ---- the timeline's dispatch\n" + line("the timeline's dispatch") +
                    expand_strings(timeline_dispatch(), "dispatch"));
    add(director, "");
    for (const auto& [name, used] : files)
        if (!used) {
            std::fprintf(stderr, "embed_shaders: %s is not in the timeline\n", name.c_str());
            return 1;
        }
    std::ostringstream out;
    out << "// Generated from shaders/ at build time; do not edit.\n#pragma once\n\n";
    write_literal(out, "fullscreen_vertex_source", {read_file(argv[2])});
    write_literal(out, "torus_vertex_source", {read_file(argv[3])});
    write_literal(out, "torus_fragment_source", {read_file(argv[4])});
    write_literal(out, "scene_fragment_source", scene);
    out << font_constants(read_file(dir + "kit/text.glsl")) << "\n";
    out << "// The scene text's source string numbers, for its compile reports.\ninline constexpr char scene_source_numbers[] =\n";
    for (size_t i = 0; i < numbers.size(); ++i) out << "    \"  " << i << " " << numbers[i] << "\\n\"\n";
    out << ";\n";
    std::ofstream(argv[1], std::ios::binary) << out.str();
    return 0;
}
