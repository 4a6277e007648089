// Short names for the minified shader texts: every identifier the text
// declares itself gets one or two letters, the most frequent the shortest.
// A name used outside the functions or on a preprocessor line is global: it
// has one short name everywhere. The other names are a function's own
// (parameters and locals): they are named from one sequence of slots, never
// a global's, so scopes and shadows read as before; a name that many
// functions use (uv, col) takes the same slot in all of them, so that the
// functions look alike to the packer. A field of a struct declared outside
// the functions is a global name too. Kept as they are: GLSL's own words,
// the #version line, the other names after a '.' (swizzles, fields that
// read as one, fields of structs inside functions), what the host
// and the other stage see (uniforms, inputs and outputs, main) and the
// stretch bounds and the HUD's switch the host defines (T0, T1, WITH_HUD).
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

// GLSL 3.30's keywords, types and built-in functions, the preprocessor's
// words, and the host's names.
static const char* const kept_words =
    "T0 T1 WITH_HUD main "
    "define undef if ifdef ifndef else elif endif defined version extension pragma line error "
    "attribute const uniform varying layout centroid flat smooth noperspective break continue do for while "
    "switch case default in out inout true false invariant discard return struct precision lowp mediump "
    "highp void bool int uint float double vec2 vec3 vec4 bvec2 bvec3 bvec4 ivec2 ivec3 ivec4 uvec2 uvec3 "
    "uvec4 dvec2 dvec3 dvec4 mat2 mat3 mat4 mat2x2 mat2x3 mat2x4 mat3x2 mat3x3 mat3x4 mat4x2 mat4x3 mat4x4 "
    "sampler1D sampler2D sampler3D samplerCube sampler2DRect sampler2DArray isampler2D usampler2D "
    "samplerBuffer sampler2DShadow subroutine patch sample "
    "asm class union enum typedef template this packed goto inline noinline volatile public static extern "
    "external interface long short half fixed unsigned superp input output hvec2 hvec3 hvec4 fvec2 fvec3 "
    "fvec4 sizeof cast namespace using row_major common partition active filter image resource "
    "radians degrees sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh pow exp log exp2 log2 sqrt "
    "inversesqrt abs sign floor trunc round roundEven ceil fract mod modf min max clamp mix step smoothstep "
    "isnan isinf floatBitsToInt floatBitsToUint intBitsToFloat uintBitsToFloat fma frexp ldexp length "
    "distance dot cross normalize faceforward reflect refract matrixCompMult outerProduct transpose "
    "determinant inverse lessThan lessThanEqual greaterThan greaterThanEqual equal notEqual any all not "
    "texture textureSize texelFetch textureLod dFdx dFdy fwidth packHalf2x16 unpackHalf2x16 "
    "uaddCarry usubBorrow bitfieldExtract bitfieldInsert bitfieldReverse bitCount findLSB findMSB";

static bool starts_name(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
static bool digit(char c) { return c >= '0' && c <= '9'; }
static bool in_name(char c) { return starts_name(c) || digit(c); }

struct Token {
    size_t at, size;
    bool name;
};

// The text's names and numerals, in order; everything between stays as is.
static std::vector<Token> tokens(const std::string& s) {
    std::vector<Token> out;
    for (size_t i = 0; i < s.size();) {
        size_t j = i;
        if (starts_name(s[i])) {
            while (j < s.size() && in_name(s[j])) ++j;
            out.push_back({i, j - i, true});
        } else if (digit(s[i]) || (s[i] == '.' && i + 1 < s.size() && digit(s[i + 1]))) {
            while (j < s.size() && (in_name(s[j]) || s[j] == '.' ||
                                    ((s[j] == '-' || s[j] == '+') && (s[j - 1] == 'e' || s[j - 1] == 'E'))))
                ++j;
            out.push_back({i, j - i, false});
        } else {
            out.push_back({i, 1, false});
            j = i + 1;
        }
        i = j;
    }
    return out;
}

// The n-th short name: a..z A..Z, then two characters, and so on.
static std::string short_name(size_t n) {
    static const std::string first = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const std::string next = first + "0123456789";
    std::string name(1, first[n % first.size()]);
    for (n /= first.size(); n; n = (n - 1) / next.size()) name += next[(n - 1) % next.size()];
    return name;
}

std::string short_names(const std::string& text) {
    std::set<std::string> kept;
    std::istringstream words(kept_words);
    for (std::string w; words >> w;) kept.insert(w);

    std::vector<Token> ts = tokens(text);
    auto spelled = [&](const Token& t) { return text.substr(t.at, t.size); };

    // Each token's function (0: outside the functions, and preprocessor
    // lines); the names kept and the global ones.
    std::vector<int> function_of(ts.size(), 0);
    std::set<std::string> global;
    int functions = 0, current = 0, depth = 0;
    bool interface = false;   // inside a uniform, in, out or layout declaration
    // The fields of the structs declared outside the functions, which can
    // take short names as any global (those that read as a swizzle keep
    // theirs), and the other names after a '.'.
    bool in_struct = false;
    std::set<std::string> fields, dotted;
    bool directive = false, line_start = true;
    std::string last, before_last;   // the last two tokens outside preprocessor lines, white space aside
    char before = 0;                 // the last character that is not white space
    for (size_t i = 0; i < ts.size(); ++i) {
        std::string s = spelled(ts[i]);
        if (s == "\n") {
            directive = false;
            line_start = true;
            continue;
        }
        if (s == " " || s == "\t") continue;
        directive = directive || (line_start && s == "#");
        line_start = false;
        bool name = ts[i].name;
        if (!directive) {
            if (name && depth == 0 && (s == "uniform" || s == "in" || s == "out" || s == "layout")) interface = true;
            // A function: a name after a name (its type), then its parameters.
            if (s == "(" && depth == 0 && current == 0 && starts_name(last[0]) && starts_name(before_last[0]))
                current = ++functions;
            if (s == "{" && depth == 0 && before_last == "struct") in_struct = true;
            if (in_struct && depth == 1 && name && (starts_name(last[0]) || last == ",")) fields.insert(s);
            depth += (s == "(" || s == "{") - (s == ")" || s == "}");
            in_struct = in_struct && depth > 0;
            interface = interface && s != ";";
        }
        function_of[i] = directive ? 0 : current;
        if (name && before == '.') dotted.insert(s);
        if (name && (interface || s.compare(0, 3, "gl_") == 0)) kept.insert(s);
        if (name && function_of[i] == 0) global.insert(s);
        if (!directive) {
            if (depth == 0 && (s == "}" || s == ";")) current = 0;   // its body ends, or it was a prototype
            before_last = last;
            last = s;
        }
        before = s.back();
    }

    for (const std::string& s : dotted)
        if (!fields.count(s) || s.find_first_not_of("xyzw") == std::string::npos ||
            s.find_first_not_of("rgba") == std::string::npos || s.find_first_not_of("stpq") == std::string::npos)
            kept.insert(s);

    // How often each global name, and each function's own, is used.
    std::map<std::string, int> uses;
    std::map<int, std::map<std::string, int>> own_uses;
    for (size_t i = 0; i < ts.size(); ++i) {
        std::string s = spelled(ts[i]);
        if (!ts[i].name || kept.count(s)) continue;
        if (global.count(s)) ++uses[s];
        else ++own_uses[function_of[i]][s];
    }
    std::map<std::pair<int, std::string>, std::string> slot_of;
    std::vector<int> slot_uses;
    // Each own name, the most used over all functions first, takes the first
    // slot that no other name of a function it is used in holds: a name used
    // in many functions (uv, col) has the same short name in all of them.
    std::map<std::string, int> total;
    for (const auto& [f, names] : own_uses)
        for (const auto& [name, n] : names) total[name] += n;
    std::vector<std::pair<int, std::string>> by_total;
    for (const auto& [name, n] : total) by_total.push_back({-n, name});
    std::sort(by_total.begin(), by_total.end());
    std::map<int, std::set<size_t>> taken;   // each function's slots
    for (const auto& entry : by_total) {
        const std::string& name = entry.second;
        std::set<size_t> busy;
        for (const auto& [f, names] : own_uses)
            if (names.count(name)) busy.insert(taken[f].begin(), taken[f].end());
        size_t k = 0;
        while (busy.count(k)) ++k;
        if (slot_uses.size() <= k) slot_uses.resize(k + 1, 0);
        for (const auto& [f, names] : own_uses)
            if (names.count(name)) {
                taken[f].insert(k);
                slot_uses[k] += names.at(name);
                slot_of[{f, name}] = std::to_string(k);   // digits: never a name
            }
    }
    for (size_t k = 0; k < slot_uses.size(); ++k) uses[std::to_string(k)] = slot_uses[k];

    // Globals and slots, the most used first, take the short names in order:
    // the one-letter names go to the most used, and within each length the
    // names are given in the order the text first uses them (slots first),
    // so that pieces written one after the other are named alike.
    std::map<std::string, size_t> first;
    for (size_t i = ts.size(); i-- > 0;)
        if (ts[i].name) first[spelled(ts[i])] = i;
    std::vector<std::tuple<int, size_t, std::string>> order;
    for (const auto& [name, n] : uses) order.push_back({-n, first.count(name) ? first[name] : 0, name});
    std::sort(order.begin(), order.end());
    size_t one_letter = 0;
    for (size_t k = 0; short_name(k).size() == 1; ++k) one_letter += !kept.count(short_name(k));
    auto by_first = [](const auto& a, const auto& b) { return std::get<1>(a) < std::get<1>(b); };
    if (order.size() > one_letter) {
        std::stable_sort(order.begin(), order.begin() + one_letter, by_first);
        std::stable_sort(order.begin() + one_letter, order.end(), by_first);
    }
    std::map<std::string, std::string> renamed;
    size_t next = 0;
    for (const auto& entry : order) {
        std::string n;
        do n = short_name(next++);
        while (kept.count(n));
        renamed[std::get<2>(entry)] = n;
    }

    // (the #version line as it is: its profile, core, is a name elsewhere)
    std::string out;
    bool version = false;
    for (size_t i = 0; i < ts.size(); ++i) {
        std::string s = spelled(ts[i]);
        version = s != "\n" && (version || (s == "version" && !out.empty() && out.back() == '#'));
        if (ts[i].name && !kept.count(s) && !version)
            s = renamed[global.count(s) ? s : slot_of[{function_of[i], s}]];
        out += s;
    }
    return out;
}
