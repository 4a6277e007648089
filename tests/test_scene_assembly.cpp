// The scene text's assembly and its checks: broken timelines named row by
// row, a scene folder that disagrees with the timeline named file by file,
// the build step failing on a broken piece with its file and line, and
// compile logs mapped back to the files.
#include "assembly.h"
#include "scene_lines.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using timeline::Draw;
using timeline::Row;
using timeline::Scene;

namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

// A fresh copy of the show's scene folder to break.
struct SceneCopy {
    fs::path dir = fs::path(testing::TempDir()) / ("scene_copy." + std::to_string(getpid()));
    SceneCopy() {
        fs::remove_all(dir);
        fs::copy(SCENE_DIR, dir, fs::copy_options::recursive);
    }
    ~SceneCopy() { fs::remove_all(dir); }
    std::vector<std::string> files() const {
        std::string error;
        std::vector<std::string> f = scene_files(dir.string(), &error);
        EXPECT_EQ(error, "");
        return f;
    }
    void write(const std::string& name, const std::string& text) const { std::ofstream(dir / name) << text; }
    std::string read(const std::string& name) const {
        std::ifstream in(dir / name);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

}  // namespace

TEST(SceneAssembly, TheShowsTimelineAndFilesAgree) {
    EXPECT_EQ(joined(timeline_faults(timeline::act_one, timeline::script)), "");
    SceneCopy copy;
    Assembly a = assemble_scene(copy.dir.string(), copy.files());
    EXPECT_EQ(joined(a.faults), "");
    // The version line first; every line of the text maps to a part.
    std::string text = joined_text(a);
    EXPECT_EQ(text.rfind("#version 330 core\n", 0), 0u);
    EXPECT_EQ(line_table(a).front().from, 1);
}

// Each broken script is named by one line: the row and what is wrong.
TEST(SceneAssembly, BrokenTimelinesAreNamedByTheirRows) {
    const Scene act_one[] = {{"act1/cards", 8, "INTRO", "scene_card(fc, idx, lt, dur)"}};
    struct Case {
        std::vector<Row> script;
        std::string fault;
    } cases[] = {
        {{{"vignettes/pong", 3, Draw::local}, {"vignettes/pong", 3, Draw::local}},
         "script row 2 (vignettes/pong): its piece has a row already"},
        {{{"vignettes/pong", 0, Draw::local}}, "script row 1 (vignettes/pong): its length must be above 0"},
        {{{.piece = "vignettes/pong", .seconds = 3, .draw = Draw::local, .joins = true}},
         "script row 1 (vignettes/pong): the first row cannot join the row above"},
        {{{"vignettes/pong", 3, Draw::black}},
         "script row 1 (vignettes/pong): a row draws black exactly when it has no piece"},
        {{{nullptr, 3, Draw::local}}, "script row 1 (no piece): a row draws black exactly when it has no piece"},
        {{{"vignettes/pong", 3, Draw::local}, {.piece = "vignettes/dvd", .seconds = 3, .draw = Draw::local, .at = 6}},
         "script row 2 (vignettes/dvd): its window starts at 6, inside the window above (to 12)"},
        {{{.piece = "epilogue/rain", .seconds = 3, .draw = Draw::local, .speed = 1},
          {.piece = "vignettes/dvd", .seconds = 1, .draw = Draw::still, .speed = 2, .joins = true}},
         "script row 2 (vignettes/dvd): a row that joins keeps the speed of the row above"},
    };
    for (const Case& c : cases) {
        std::string faults = joined(timeline_faults(act_one, c.script));
        EXPECT_EQ(faults, "host/timeline.h: " + c.fault + "\n");
    }
    const Scene named[] = {{"act1/cards", 8, "AN OVERLONG NAME", "scene_card(fc, idx, lt, dur)"}};
    EXPECT_EQ(joined(timeline_faults(named, timeline::script)),
              "host/timeline.h: act one row 1 (act1/cards): its HUD name must be 1 to 10 characters\n");
}

// A folder that disagrees with the timeline: one line per file.
TEST(SceneAssembly, FilesThatDisagreeWithTheTimelineAreNamed) {
    struct Case {
        const char* what;
        void (*change)(const SceneCopy&);
        std::string fault;
    } cases[] = {
        {"a piece's file is missing", [](const SceneCopy& c) { fs::remove(c.dir / "vignettes/pong.glsl"); },
         "shaders/scene/vignettes/pong.glsl: missing: the timeline's piece vignettes/pong has no file"},
        {"a file no row plays",
         [](const SceneCopy& c) {
             c.write("vignettes/no_row_plays_this.glsl", "vec3 scene_no_row_plays_this(vec2 fc, float x) { return vec3(x); }\n");
         },
         "shaders/scene/vignettes/no_row_plays_this.glsl: no row of the timeline (host/timeline.h) plays it"},
        {"a file that defines another function",
         [](const SceneCopy& c) {
             std::string t = c.read("vignettes/pong.glsl");
             c.write("vignettes/pong.glsl", t.replace(t.find("scene_pong("), 10, "scene_ping"));
         },
         "shaders/scene/vignettes/pong.glsl: defines no scene_pong(), which its row draws with"},
        {"an act-one piece without its function",
         [](const SceneCopy& c) {
             std::string t = c.read("act1/nebula.glsl");
             c.write("act1/nebula.glsl", t.replace(t.find("scene_nebula("), 12, "nebula_scene"));
         },
         "shaders/scene/act1/nebula.glsl: defines no scene_nebula(), which its row draws with"},
        {"a string the font cannot draw",
         [](const SceneCopy& c) { c.write("vignettes/pong.glsl", c.read("vignettes/pong.glsl") + "\n// two\n\"A+B\"\n"); },
         "shaders/scene/vignettes/pong.glsl:"},
    };
    for (const Case& c : cases) {
        SceneCopy copy;
        c.change(copy);
        Assembly a = assemble_scene(copy.dir.string(), copy.files());
        ASSERT_EQ(a.faults.size(), 1u) << c.what << ":\n" << joined(a.faults);
        EXPECT_EQ(a.faults[0].rfind(c.fault, 0), 0u) << c.what << ": " << a.faults[0];
    }
}

// The build step on a broken piece: no header, and the compiler's first
// error named by the piece's file and line.
TEST(SceneAssembly, BuildFailsOnABrokenPieceWithItsFileAndLine) {
    struct Case {
        const char* what;
        std::string from, to;   // the change to pong.glsl
        std::string first_line;
    } cases[] = {
        {"a missing semicolon", "float b = 0.9 * (0.35 * sin(1.5 * x));", "float b = 0.9 * (0.35 * sin(1.5 * x))",
         "shaders/scene/vignettes/pong.glsl:6: error: "},
        {"an unknown name", "vec3 col = vec3(0.0);", "vec3 col = vec3(zero);",
         "shaders/scene/vignettes/pong.glsl:3: error: 'zero' : undeclared identifier"},
    };
    for (const Case& c : cases) {
        SceneCopy copy;
        std::string t = copy.read("vignettes/pong.glsl");
        ASSERT_NE(t.find(c.from), std::string::npos) << c.what;
        copy.write("vignettes/pong.glsl", t.replace(t.find(c.from), c.from.size(), c.to));
        std::string out = copy.dir.string() + ".out.h";
        std::string cmd = std::string(EMBED_SHADERS) + " " + out + " " SHADERS_DIR "/fullscreen.vert " SHADERS_DIR
                          "/torus.vert " SHADERS_DIR "/torus.frag -- " + copy.dir.string();
        for (const std::string& f : copy.files()) cmd.append(" ").append((copy.dir / f).string());
        cmd.append(" 2>&1");
        std::FILE* p = popen(cmd.c_str(), "r");
        std::string log;
        char buf[512];
        while (p && std::fgets(buf, sizeof buf, p)) log += buf;
        int status = p ? pclose(p) : -1;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << c.what;
        EXPECT_EQ(log.rfind(c.first_line, 0), 0u) << c.what << ":\n" << log;
        EXPECT_FALSE(fs::exists(out)) << c.what;
    }
}

// Compile logs of Mesa and of glslang, with the lines of a stretch's
// prelude, named by file and line.
TEST(SceneAssembly, CompileLogsNameFilesAndLines) {
    const SceneLines table[] = {
        {"shaders/scene/kit/core.glsl", 1, 1},
        {"(generated) the timeline's constants", 2, 0},
        {"shaders/scene/kit/core.glsl", 30, 2},
        {"shaders/scene/vignettes/pong.glsl", 100, -1},   // after its heading and guard
    };
    struct Case {
        std::string log;
        int prelude;
        std::string placed;
    } cases[] = {
        {"0:1(10): error: bad version\n", 2, "shaders/scene/kit/core.glsl:1: error: bad version\n"},
        {"0:3(1): error: in the bounds\n", 2, "(generated) the stretch's bounds:2: error: in the bounds\n"},
        {"0:5(1): error: x\n", 2, "(generated) the timeline's constants:1: error: x\n"},
        {"0:5(1): error: x\n", 0, "(generated) the timeline's constants:3: error: x\n"},
        {"0:32(4): error: y\n", 2, "shaders/scene/kit/core.glsl:2: error: y\n"},
        {"0:107(2): error: syntax error\n", 2, "shaders/scene/vignettes/pong.glsl:4: error: syntax error\n"},
        {"ERROR: 0:107: '' : syntax error\n", 2, "shaders/scene/vignettes/pong.glsl:4: error: '' : syntax error\n"},
        {"ERROR: 1 compilation errors.  No code generated.\n", 2, "ERROR: 1 compilation errors.  No code generated.\n"},
        {"0:107(2): warning: w\n0:108(2): error: e", 2,
         "shaders/scene/vignettes/pong.glsl:4: warning: w\nshaders/scene/vignettes/pong.glsl:5: error: e"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scene_log(table, static_cast<int>(std::size(table)), c.log, c.prelude), c.placed) << c.log;
}

// Constants declared one after the other become one declaration; nothing
// else does: other types, a declaration that is the body of an if, or
// one inside a for's parentheses or a preprocessor line.
TEST(SceneAssembly, MinifiedConstantsShareOneDeclaration) {
    EXPECT_EQ(minify("uniform float T;\nconst int a=1;\nconst int b[2]=int[2](a,2);\nconst float c=1.;\n"),
              "uniform float T;const int a=1,b[2]=int[2](a,2);const float c=1.;\n");
    EXPECT_EQ(minify("float f(float x){const float a=x;const float b=a;return b;}\n"),
              "float f(float x){const float a=x,b=a;return b;}\n");
    EXPECT_EQ(minify("void f(){if(T>0.)const int a=1;const int b=2;}\n"),
              "void f(){if(T>0.)const int a=1;const int b=2;}\n");
    EXPECT_EQ(minify("void f(){for(const int a=1;;){}const int b=2;}\n"),
              "void f(){for(const int a=1;;){}const int b=2;}\n");
    EXPECT_EQ(minify("const int a=1;\n#define B const int b=2;const int c=3;\nconst vec2 d=vec2(0);\n"),
              "const int a=1;\n#define B const int b=2;const int c=3;\nconst vec2 d=vec2(0);\n");
    EXPECT_EQ(minify("const float a=1.;const float b(float x){return x;}\n"),
              "const float a=1.;const float b(float x){return x;}\n");
}

// A struct's fields take short names like any global, but for those that
// read as a swizzle; the version line's profile stays while a name spelled
// like it elsewhere is shortened.
TEST(SceneAssembly, ShortNamesForFieldsAndCore) {
    std::string text = short_names(
        "#version 330 core\nstruct Ball{vec3 centre;float rr;};\n"
        "float size(Ball core){vec3 v=core.centre;return core.rr+v.x+core.centre.y;}\n");
    EXPECT_EQ(text.compare(0, 18, "#version 330 core\n"), 0) << text;
    EXPECT_EQ(text.find("centre"), std::string::npos) << text;
    EXPECT_EQ(text.find("core", 18), std::string::npos) << text;
    EXPECT_NE(text.find(".rr+"), std::string::npos) << text;
    EXPECT_NE(text.find(".x+"), std::string::npos) << text;
    EXPECT_NE(text.find(".y;"), std::string::npos) << text;
}
