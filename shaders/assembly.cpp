// Joins the scene shader's text from the files of the scene folder, in the
// order and under the guards the timeline gives, and checks that the files
// and the timeline agree.
#include "assembly.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>

using namespace timeline;

// The files of the scene shader that are not pieces of the timeline: the
// kit that every piece uses, first, and the director, last.
static const char* const kit[] = {"kit/core", "kit/text", "kit/vignette", "epilogue/crt_screen"};
static const char* const director = "director";
static const std::string shown_dir = "shaders/scene/";   // how a report names the folder

// An empty result means the font lacks the character, which expand_strings turns into a fault.
// Lower-case letters end there too, while a space is the plain numeral 0.
static std::string glyph_name(char c) {
    if (c >= 'A' && c <= 'Z') return std::string("G_") + c;
    if (c >= '0' && c <= '9') return std::string("D_") + c;
    switch (c) {
    case ' ': return "0";
    case '?': return "G_QM";
    case '/': return "G_SL";
    case '.': return "G_DOT";
    }
    return "";
}

// The line, counted from 1, that holds byte i. A newline belongs to the line it ends: in "a\nb"
// index 1 gives 1 and index 2 gives 2, which the split at the version line counts on.
static int line_at(const std::string& s, size_t i) {
    return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(i), '\n'));
}

// One pass from left to right that copies everything but string literals. Newlines are neither
// added nor dropped, so line numbers in the result still fit the file.
std::string expand_strings(const std::string& src, std::string* fault) {
    std::string out;
    for (size_t i = 0; i < src.size();) {
        // Comments are copied whole so that a quotation mark inside one doesn't start a string.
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
            // The search also stops at a newline, so a string must close on the line it opens on.
            // There are no escapes: a backslash is just a character without a glyph.
            size_t e = src.find_first_of("\"\n", i + 1);
            if (e == std::string::npos || src[e] != '"') {
                *fault = std::to_string(line_at(src, i)) + ": error: unterminated string";
                return "";
            }
            std::string text = src.substr(i + 1, e - i - 1);
            // The length comes from the text, so "A 7" becomes int[3](G_A,0,D_7).
            out += "int[" + std::to_string(text.size()) + "](";
            for (size_t k = 0; k < text.size(); ++k) {
                std::string g = glyph_name(text[k]);
                if (g.empty()) {
                    *fault = std::to_string(line_at(src, i)) + ": error: the font has no glyph for '" + text[k] + "'";
                    return "";
                }
                out += (k ? "," : "") + g;
            }
            out += ')';
            i = e + 1;
        } else {
            out += src[i++];
        }
    }
    return out;
}

static int count_lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// A part generated from the timeline, named as such; its lines are counted
// from the heading.
static AssembledPart generated(const std::string& what, const std::string& text) {
    std::string name = "(generated) " + what;
    return {name, "// ---- " + name + "\n" + text, 1};
}

// When the walk fails partway, *error is set and the files found so far are still returned; on
// success *error is left untouched.
std::vector<std::string> scene_files(const std::string& scene_dir, std::string* error) {
    std::vector<std::string> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(scene_dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().extension() == ".glsl" && it->path().filename().string()[0] != '.')
            files.push_back(std::filesystem::relative(it->path(), scene_dir).string());
    if (ec) *error = scene_dir + ": " + ec.message();
    return files;
}

// Faults are gathered rather than stopping at the first, so one run reports them all. A piece that
// can't be read or expanded is left out of the parts.
Assembly assemble_scene(const std::string& scene_dir, const std::vector<std::string>& files) {
    Assembly a;
    a.faults = timeline_faults(act_one, script);
    std::map<std::string, bool> given;   // every file, and whether a row uses it
    for (const std::string& f : files) given[f] = false;

    // A piece's text, inside its guard when it has one. `scene` names the
    // function it must define.
    auto add = [&](const std::string& piece, const std::string& guard, const std::string& scene) {
        std::string name = piece + ".glsl", shown = shown_dir + name;
        auto f = given.find(name);
        if (f == given.end()) {
            a.faults.push_back(shown + ": missing: the timeline's piece " + piece + " has no file");
            return;
        }
        // Marked before the file is read, so one that fails below isn't also reported as played by
        // no row.
        f->second = true;
        std::ifstream in(scene_dir + "/" + name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            a.faults.push_back(shown + ": cannot be read");
            return;
        }
        std::string fault, body = expand_strings(text.str(), &fault);
        if (!fault.empty()) {
            // The fault already starts with its line number, giving the usual "file:line: error:
            // ..." form.
            a.faults.push_back(shown + ":" + fault);
            return;
        }
        if (!scene.empty() && !std::regex_search(body, std::regex("\\bvec3\\s+" + scene + "\\s*\\(")))
            a.faults.push_back(shown + ": defines no " + scene + "(), which its row draws with");
        // The closing #endif, or the next part's heading, has to start on a line of its own, and
        // line_table counts newlines to find where each part begins.
        if (!body.empty() && body.back() != '\n') body += '\n';
        std::string head = "// ---- " + name + "\n" + guard;
        a.parts.push_back({shown, head + body + (guard.empty() ? "" : "#endif\n"), 1 - count_lines(head)});
    };

    // The version line first, then the timeline's constants, then the rest
    // of the kit's first file.
    add(kit[0], "", "");
    if (!a.parts.empty()) {
        AssembledPart& core = a.parts[0];
        // Whatever stands before #version, the heading included, is dropped, as GLSL lets only
        // comments and white space precede that line.
        size_t v = core.text.find("#version");
        size_t e = v == std::string::npos ? std::string::npos : core.text.find('\n', v);
        if (e == std::string::npos) {
            a.faults.push_back(core.name + ": does not begin with its #version line");
        } else {
            AssembledPart rest{core.name, core.text.substr(e + 1), core.first_line + line_at(core.text, e)};
            core = {core.name, core.text.substr(v, e + 1 - v), core.first_line + line_at(core.text, v) - 1};
            // These calls may reallocate a.parts, so the reference core must not be used from here
            // on.
            a.parts.push_back(generated("the timeline's constants", timeline_constants()));
            a.parts.push_back(rest);
        }
    }
    for (size_t k = 1; k < std::size(kit); ++k) add(kit[k], "", "");
    for (int i = 0; i < act_one_scenes; ++i)
        if (act_one[i].piece) {
            // A scene without a call leaves the name empty, which skips the check for its
            // function. Otherwise the name is what precedes the first parenthesis.
            std::string piece = act_one[i].piece, call = act_one[i].call ? act_one[i].call : "";
            // For a piece "act1/solids" the guard reads #if PLAYS_SOLIDS.
            add(piece, "#if PLAYS_" + upper(stem(piece)) + "\n", call.substr(0, call.find('(')));
        }
    add(opening, plays(act_one_end, script_start), "");
    // Rows without a piece add nothing. For the others the function name follows from the file:
    // "vignettes/pong" must define scene_pong.
    for (int r = 0; r < script_rows; ++r)
        if (script[r].piece) add(script[r].piece, plays(placed[r].from, placed[r].to), "scene_" + stem(script[r].piece));
    std::string fault, dispatch = expand_strings(timeline_dispatch(), &fault);
    a.parts.push_back(generated("the timeline's dispatch", dispatch));
    add(director, "", "");
    // Has to follow the last add, since those calls set the flags. The map is sorted, so the
    // reports come in name order however the folder was listed.
    for (const auto& [name, used] : given)
        if (!used) a.faults.push_back(shown_dir + name + ": no row of the timeline (host/timeline.h) plays it");
    return a;
}

// Nothing is put between the parts, so the text agrees with the lines line_table counts. Faults
// aren't looked at here; the caller has to check them first.
std::string joined_text(const Assembly& a) {
    std::string s;
    for (const AssembledPart& p : a.parts) s += p.text;
    return s;
}

std::vector<SceneLines> line_table(const Assembly& a) {
    std::vector<SceneLines> t;
    int line = 1;
    for (const AssembledPart& p : a.parts) {
        t.push_back({p.name.c_str(), line, p.first_line});
        line += count_lines(p.text);
    }
    return t;
}
