// Building the programs: the compile reports on standard error, and the
// shader texts themselves against the reference GLSL compiler.
#include "frames.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {

// Opens a context with the given shader texts (null: the show's own) and
// returns what was printed on standard error; why, the reason it failed.
std::string reports_for(const char* scene_fs, const char* torus_vs, const char* torus_fs,
                        const char* vs, bool* compiled = nullptr, Frame* frame = nullptr,
                        std::string* why = nullptr) {
    Offscreen o;
    std::string error;
    testing::internal::CaptureStderr();
    bool ok = offscreen_open(o, 64, 36, &error, {scene_fs, torus_vs, torus_fs, vs});
    std::string err = testing::internal::GetCapturedStderr();
    if (compiled) *compiled = ok;
    if (why) *why = ok ? "" : error;
    if (frame) *frame = offscreen_render(o, 0.0f, 0.0f);   // the first card, still bare paper
    offscreen_close(o);
    return err;
}

const char* broken = "#version 330 core\nvoid main() { this is not glsl }\n";

}  // namespace

TEST(Startup, TheShowsShadersCompileSilently) {
    bool ok = false;
    EXPECT_EQ(reports_for(nullptr, nullptr, nullptr, nullptr, &ok), "");
    EXPECT_TRUE(ok);
}

TEST(Startup, BrokenSceneShaderIsReportedAndTheRestGoesOn) {
    bool ok = true;
    std::string err = reports_for(broken, nullptr, nullptr, nullptr, &ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(err.rfind("SHADER COMPILE ERROR:\n", 0), 0u) << err;
    EXPECT_GT(err.size(), std::string("SHADER COMPILE ERROR:\n\n").size());   // the compiler's log
    EXPECT_EQ(err.back(), '\n');
    EXPECT_EQ(err.find("TORUS"), std::string::npos);
}

TEST(Startup, BothBrokenTorusShadersAreReportedVertexFirst) {
    Frame f;
    std::string err = reports_for(nullptr, broken, broken, nullptr, nullptr, &f);
    size_t vs = err.find("TORUS VS ERROR:\n"), fs = err.find("TORUS FS ERROR:\n");
    ASSERT_NE(vs, std::string::npos) << err;
    ASSERT_NE(fs, std::string::npos) << err;
    EXPECT_EQ(vs, 0u);
    EXPECT_LT(vs, fs);
    EXPECT_EQ(err.find("SHADER COMPILE ERROR"), std::string::npos);
    // The scene program still draws the first card's paper.
    EXPECT_TRUE(colour_near(f, 32, 5, 0.96f, 0.93f, 0.85f, 6));
}

TEST(Startup, BrokenFullscreenVertexShaderIsNotReported) {
    EXPECT_EQ(reports_for(nullptr, nullptr, nullptr, broken), "");
}

// A text that does not compile is reported and the rest goes on, but with
// nothing that can be drawn (no fullscreen triangle, or neither the scene
// nor the torus) the start fails, saying so, and builds nothing more.
TEST(Startup, NothingToDrawFailsTheStart) {
    const char* refused = "#version 990 core\nvoid main() {}\n";   // as a driver refusing the version
    const std::string compile = "a shader failed to compile", nothing = "the GL driver cannot build the show's programs";
    struct Case {
        const char* what;
        const char *scene_fs, *torus_vs, *torus_fs, *vs;
        std::string error;
        const char* reported;   // the start of standard error
    };
    const Case cases[] = {
        {"the show's own", nullptr, nullptr, nullptr, nullptr, "", ""},
        {"the scene broken", broken, nullptr, nullptr, nullptr, compile, "SHADER COMPILE ERROR:\n"},
        {"the torus broken", nullptr, broken, nullptr, nullptr, compile, "TORUS VS ERROR:\n"},
        {"the fullscreen vertex shader broken", nullptr, nullptr, nullptr, broken, nothing, ""},
        {"the scene and the torus broken", broken, nullptr, broken, nullptr, nothing, "SHADER COMPILE ERROR:\n"},
        {"every version refused", refused, refused, refused, refused, nothing, ""},
    };
    for (const Case& c : cases) {
        std::string why;
        std::string err = reports_for(c.scene_fs, c.torus_vs, c.torus_fs, c.vs, nullptr, nullptr, &why);
        EXPECT_EQ(why, c.error) << c.what;
        EXPECT_EQ(err.substr(0, std::strlen(c.reported)), c.reported) << c.what << ": " << err;
        if (!*c.reported) {
            EXPECT_EQ(err, "") << c.what;
        }
    }
}

TEST(Startup, SceneShaderPassesTheReferenceCompiler) {
    int status = 0;
    std::string out = reference_compiler(scene_fragment_source, "scene", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("ERROR"), std::string::npos) << out;
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
}
