// Where a line of the scene shader's text comes from: the text is joined
// from many files and generated parts, and a compiler names only a line of
// the whole. The build writes the table (shader_sources.h); the show's and
// the build's compile reports use it to name the file and its line.
#pragma once
#include <string>

struct SceneLines {
    const char* name;   // "shaders/scene/act1/solids.glsl", or a generated part's name
    int from;           // its first line in the whole text
    int file_line;      // that line's number in its file
};

// "name:line" of line `line` of a program made of the text with `prelude`
// lines (the stretch's bounds) inserted after its first line.
std::string scene_place(const SceneLines* table, int n, int line, int prelude);

// The compiler's log with each place it names, Mesa's "S:L(C): " or
// glslang's "ERROR: S:L: ", written as "name:line: ".
std::string scene_log(const SceneLines* table, int n, const std::string& log, int prelude);
