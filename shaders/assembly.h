// The scene shader's text, joined from the files of the scene folder in the
// show's order (the timeline's): the version line, the constants generated
// from the timeline, the kit, act one's pieces, the epilogue's, their
// generated dispatch, and the director. Each piece sits inside the guard of
// the seconds it is on screen. Shared by the build (embed_shaders) and the
// tools that assemble pieces from the source tree.
#pragma once
#include "scene_lines.h"
#include "timeline.h"

#include <span>

#include <string>
#include <vector>

// One part of the text: a file, or a part generated from the timeline.
struct AssembledPart {
    std::string name;   // "shaders/scene/act1/solids.glsl", or "(generated) the timeline's dispatch"
    std::string text;
    int first_line = 1;   // the line of its file where the part's text begins
};

struct Assembly {
    std::vector<AssembledPart> parts;
    std::vector<std::string> faults;   // one line each; the text is not usable when there are any
};

// Every .glsl file under scene_dir, relative to it (hidden files, an
// editor's, left out); a folder that cannot be read is named in *error.
std::vector<std::string> scene_files(const std::string& scene_dir, std::string* error);

// Reads the pieces from scene_dir (the folder that holds kit/, act1/, ...).
// `files` is every .glsl file found there (relative to scene_dir); each must
// be a piece of the timeline, and each of the timeline's pieces must be
// there and define its scene function.
Assembly assemble_scene(const std::string& scene_dir, const std::vector<std::string>& files);

// The whole text, and the table that maps its lines back to the parts.
std::string joined_text(const Assembly& a);
std::vector<SceneLines> line_table(const Assembly& a);

// The faults of the timeline's tables alone, one line each: ids unique, every
// length positive, joins and windows that make sense.
std::vector<std::string> timeline_faults(std::span<const timeline::Scene> act_one,
                                         std::span<const timeline::Row> script);

// Generated from the timeline (dispatch.cpp): the constants that come right
// after the version line, and the dispatch of act one and of the script.
std::string timeline_constants();
std::string timeline_dispatch();
std::string plays(double a, double b);   // "#if PLAYS_FOR(a, n)\n"

// A string literal "TEXT" in a piece written as the glyph codes of the 3x5
// font: int[4](G_T,G_E,G_X,G_T). Empty with *fault set when it cannot be.
std::string expand_strings(const std::string& src, std::string* fault);

// Small helpers of the generators: a character of a GLSL name or number,
// a piece's stem ("vignettes/pong" -> "pong"), capitals.
inline bool ident_char(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}
inline std::string stem(const std::string& piece) { return piece.substr(piece.find_last_of('/') + 1); }
inline std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    return s;
}

// The minified text (minify.cpp, minify_names.cpp): no comments, no needless
// white space, shorter numerals and names.
std::string minify(const std::string& src);
std::string integer_numerals(const std::string& s);
std::string short_names(const std::string& text);

// The font's glyph codes as a C++ header (font.cpp).
std::string font_constants(const std::string& text_piece);
