// The release's shader texts, minified and with short names at build time:
// valid GLSL, and the same frames as the readable texts.
#include "frames.h"

TEST(Release, MinifiedTextsDrawTheSameFrames) {
    Offscreen o;
    std::string error;
    ASSERT_TRUE(offscreen_open(o, 96, 54, &error,
                               {scene_fragment_source_minified, torus_vertex_source_minified,
                                torus_fragment_source_minified, fullscreen_vertex_source_minified}))
        << error;
    std::vector<float> times = stretch_middles();
    for (float t : {12.0f, 15.5f, 46.0f, 56.5f, 64.0f, 67.5f, 101.0f})   // torus, crossfades, prompts, scatter
        times.push_back(t);
    for (int start : stretch_starts) times.push_back(static_cast<float>(start));   // each program's first frame
    for (float t : times)
        EXPECT_TRUE(identical(offscreen_render(o, t, beat_pulse(t)), render_at(t, 96, 54))) << "at " << t;
    offscreen_close(o);
}

// The whole text, and each stretch's programs as the host builds them: its
// first and last second and the HUD's switch defined after the version line.
TEST(Release, MinifiedSceneTextPassesTheReferenceCompiler) {
    std::string text = scene_fragment_source_minified;
    size_t body = text.find('\n') + 1;
    std::vector<std::pair<std::string, std::string>> programs = {{"whole text", text}};
    for (int i = 0; i < stretch_count; ++i)
        for (int with_hud : {1, 0}) {
            if (!with_hud && !stretch_has_hud(i)) continue;
            char prelude[64];
            stretch_prelude(prelude, i, with_hud);
            programs.push_back({"stretch " + std::to_string(i) + (with_hud ? "" : " without the HUD"),
                                text.substr(0, body) + prelude + text.substr(body)});
        }
    for (const auto& [name, program] : programs) {
        int status = 0;
        std::string out = reference_compiler(program, "scene_minified", &status);
        EXPECT_EQ(status, 0) << name << ": " << out;
        EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
    }
}

TEST(Release, MinifiedTextIsMuchSmaller) {
    EXPECT_LT(sizeof scene_fragment_source_minified, sizeof scene_fragment_source * 6 / 10);
}
