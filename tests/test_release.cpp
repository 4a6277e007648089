// The release's shader texts, minified at build time: valid GLSL, and the
// same frames as the readable texts.
#include "frames.h"

TEST(Release, MinifiedTextsDrawTheSameFrames) {
    Offscreen o;
    std::string error;
    ASSERT_TRUE(offscreen_open(o, 96, 54, &error, scene_fragment_source_minified, torus_vertex_source_minified,
                               torus_fragment_source_minified, fullscreen_vertex_source_minified))
        << error;
    std::vector<float> times = stretch_middles();
    for (float t : {12.0f, 15.5f, 46.0f, 56.5f, 64.0f, 67.5f, 101.0f})   // torus, crossfades, prompts, scatter
        times.push_back(t);
    for (float t : times)
        EXPECT_TRUE(identical(offscreen_render(o, t, beat_pulse(t)), render_at(t, 96, 54))) << "at " << t;
    offscreen_close(o);
}

TEST(Release, MinifiedSceneTextPassesTheReferenceCompiler) {
    int status = 0;
    std::string out = reference_compiler(scene_fragment_source_minified, "scene_minified", &status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("WARNING"), std::string::npos) << out;
}

TEST(Release, MinifiedTextIsMuchSmaller) {
    EXPECT_LT(sizeof scene_fragment_source_minified, sizeof scene_fragment_source * 6 / 10);
}
