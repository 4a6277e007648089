// Build step: turns the shader files into constant strings of the program.
//
//   embed_shaders OUT.h fullscreen.vert torus.vert torus.frag -- SCENE_DIR/**.glsl
//
// The scene shader is joined from the files of the scene directory in the
// show's order (assembly.cpp); which pieces there are, when each plays and
// how it is called all come from the timeline (timeline.h), and the files
// and the timeline must agree. Every stretch's program is then compiled with
// the reference compiler, glslangValidator: the build fails on the first
// error, named by its file and line.
// Each text is written twice: as it is (NAME) and minified (NAME_minified),
// the form the release carries.
#include "assembly.h"
#include "show.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <filesystem>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

static std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "embed_shaders: cannot read %s\n", path.c_str());
        std::exit(1);
    }
    return s.str();
}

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

// Runs glslangValidator on every stretch's program; the first error it
// reports, as "file:line: error: ...", or "" when all of them compile.
static std::string first_compile_error(const std::string& text, const std::vector<SceneLines>& lines) {
    char dir[] = "/tmp/embed_shaders.XXXXXX";
    if (!mkdtemp(dir)) return "embed_shaders: cannot make a folder for the stretches' programs";
    size_t version_end = text.find('\n') + 1;
    std::vector<std::string> paths;
    for (int i = 0; i < stretch_count; ++i)
        for (int with_hud : {1, 0}) {
            if (!with_hud && !stretch_has_hud(i)) continue;
            char prelude[64];
            stretch_prelude(prelude, i, with_hud);
            paths.push_back(std::string(dir) + "/" + std::to_string(i) + (with_hud ? "" : "-picture") + ".frag");
            std::ofstream(paths.back(), std::ios::binary) << text.substr(0, version_end) << prelude
                                                          << text.substr(version_end);
        }
    std::string out_path = std::string(dir) + "/out";
    std::vector<char*> argv = {const_cast<char*>("glslangValidator")};
    for (std::string& p : paths) argv.push_back(p.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t io;
    posix_spawn_file_actions_init(&io);
    posix_spawn_file_actions_addopen(&io, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&io, 1, 2);
    pid_t pid;
    int spawned = posix_spawnp(&pid, "glslangValidator", &io, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&io);
    int status = 0;
    if (spawned == 0) waitpid(pid, &status, 0);
    std::string log = spawned == 0 ? read_file(out_path) : "";
    std::filesystem::remove_all(dir);
    if (spawned != 0)
        return "embed_shaders: cannot run glslangValidator, the GLSL reference compiler (scripts/setup.sh installs it)";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
    // The first error of the first program that has one.
    std::istringstream in(log);
    int stretch = -1;
    bool picture = false;
    for (std::string line; std::getline(in, line);) {
        if (line.size() > 5 && line.compare(line.size() - 5, 5, ".frag") == 0) {
            stretch = std::atoi(line.c_str() + line.find_last_of('/') + 1);
            picture = line.find("-picture") != std::string::npos;
            continue;
        }
        if (line.compare(0, 7, "ERROR: ") != 0 || line.find("compilation terminated") != std::string::npos)
            continue;
        std::string where = scene_log(lines.data(), static_cast<int>(lines.size()), line, stretch_prelude_lines);
        if (stretch >= 0)
            where += "\n(in the program of show seconds " + std::to_string(stretch_starts[stretch]) + " to " +
                     std::to_string(stretch_last(stretch)) + (picture ? ", without the HUD)" : ")");
        return where;
    }
    return "embed_shaders: glslangValidator failed:\n" + log;
}

int main(int argc, char** argv) {
    if (argc < 7 || std::string(argv[5]) != "--") {
        std::fprintf(stderr, "usage: embed_shaders OUT.h VERT TORUS_VERT TORUS_FRAG -- SCENE_DIR PIECES...\n");
        return 1;
    }
    std::string dir = std::string(argv[6]) + "/";
    std::vector<std::string> files;
    for (int i = 7; i < argc; ++i) {
        std::string f = argv[i];
        if (f.compare(0, dir.size(), dir) != 0) {
            std::fprintf(stderr, "embed_shaders: %s is not in %s\n", f.c_str(), dir.c_str());
            return 1;
        }
        files.push_back(f.substr(dir.size()));
    }
    Assembly scene = assemble_scene(dir, files);
    for (const std::string& f : scene.faults) std::fprintf(stderr, "%s\n", f.c_str());
    if (!scene.faults.empty()) return 1;
    std::string text = joined_text(scene);
    std::vector<SceneLines> lines = line_table(scene);
    if (std::string error = first_compile_error(text, lines); !error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    std::ostringstream out;
    out << "// Generated from shaders/ at build time; do not edit.\n#pragma once\n#include \"scene_lines.h\"\n\n";
    write_literal(out, "fullscreen_vertex_source", {read_file(argv[2])});
    write_literal(out, "torus_vertex_source", {read_file(argv[3])});
    write_literal(out, "torus_fragment_source", {read_file(argv[4])});
    std::vector<std::string> parts;
    for (const AssembledPart& p : scene.parts) parts.push_back(p.text);
    write_literal(out, "scene_fragment_source", parts);
    out << font_constants(read_file(dir + "kit/text.glsl")) << "\n";
    out << "// The font's piece alone, for the tools that draw text of their own.\n"
           "inline constexpr char text_piece_source[] = R\"GLSL(" << read_file(dir + "kit/text.glsl") << ")GLSL\";\n\n";
    out << "// Where the scene text's lines come from, for its compile reports.\n"
           "inline constexpr SceneLines scene_lines[] = {\n";
    for (const SceneLines& l : lines)
        out << "    {\"" << l.name << "\", " << l.from << ", " << l.file_line << "},\n";
    out << "};\n";
    std::string temp = std::string(argv[1]) + ".new";
    std::ofstream(temp, std::ios::binary) << out.str();
    std::filesystem::rename(temp, argv[1]);
    return 0;
}
