// The minified text of a shader, the form the release carries: comments
// out, white space only where it parts two tokens, numerals without the
// digits that say nothing, constants declared one after the other in one
// declaration. Short names are minify_names.cpp's.
#include "assembly.h"

#include <sstream>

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
std::string integer_numerals(const std::string& s) {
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

// The length of the type that begins a declaration of constants at s[i]
// ("const vec3 "), 0 where none begins (or a function's name follows).
static size_t declared_type(const std::string& s, size_t i) {
    static const char* const types[] = {"float", "int",   "uint",  "bool",  "vec2",  "vec3",  "vec4",
                                        "ivec2", "ivec3", "ivec4", "uvec2", "uvec3", "uvec4", "bvec2",
                                        "bvec3", "bvec4", "mat2",  "mat3",  "mat4"};
    if (s.compare(i, 6, "const ") != 0) return 0;
    size_t j = i + 6;
    for (const std::string t : types) {
        if (s.compare(j, t.size(), t) != 0 || j + t.size() >= s.size() || s[j + t.size()] != ' ') continue;
        size_t name = j + t.size() + 1, end = name;
        while (end < s.size() && ident_char(s[end])) ++end;
        if (end == name || (s[name] >= '0' && s[name] <= '9') || end == s.size()) return 0;
        return std::string("=;,[").find(s[end]) != std::string::npos ? name - i : 0;
    }
    return 0;
}

// Statements that declare constants of one type one after the other joined
// into one (const int a=1;const int b=a; -> const int a=1,b=a;): the same
// constants in the same order and scope. A declaration counts only where a
// statement begins after ';', '{' or '}' on the same line, outside
// parentheses (not the body of an if or for), and never on a preprocessor
// line. Only constants: joined variables make the release 32 bytes larger,
// joined constants 12 bytes smaller.
static std::string joined_declarations(const std::string& s) {
    std::string out;
    int depth = 0;                       // parentheses and brackets open
    size_t type_at = 0, type_size = 0;   // the type of the declaration being copied, if one is
    bool directive = false;
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\n') {
            directive = false;
            depth = 0;
            type_size = 0;
        } else if ((i == 0 || s[i - 1] == '\n') && c == '#') {
            directive = true;
        }
        if (directive) {
            out += c;
            continue;
        }
        if (c == ';' && depth == 0 && type_size) {
            size_t t = declared_type(s, i + 1);
            if (t == type_size && s.compare(i + 1, t, s, type_at, t) == 0) {
                out += ',';
                i += t;
                continue;
            }
            type_size = 0;
        }
        if (c == '{' || c == '}') type_size = 0;
        depth += (c == '(' || c == '[') - (c == ')' || c == ']');
        out += c;
        if (depth == 0 && !type_size && (c == ';' || c == '{' || c == '}'))
            if (size_t t = declared_type(s, i + 1)) type_at = i + 1, type_size = t;
    }
    return out;
}

// The minified text: comments out, each preprocessor line on a line of its
// own (a #define keeps the space that tells an object-like macro from a
// function-like one), everything else on as few lines as that allows.
std::string minify(const std::string& src) {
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
    return joined_declarations(out);
}
