// One program per stretch of the show: the stretch table against the
// director's timeline, the same pixels from each stretch's program as from
// the whole scene text, and a broken piece reported once.
#include "frames.h"

#include <cmath>
#include <cstring>
#include <set>

namespace {

const int W = 96, H = 54;   // small: these tests compare programs, not looks

// The whole scene text as one program, next to the show's stretch programs.
Offscreen& whole_text() {
    static Offscreen o;
    static bool opened = [] {
        std::string error;
        if (!offscreen_open(o, W, H, &error, nullptr, nullptr, nullptr, nullptr, SceneBuild::whole))
            std::abort();
        return true;
    }();
    (void)opened;
    return o;
}

::testing::AssertionResult same_frames(float t) {
    return identical(render_at(t, W, H), offscreen_render(whole_text(), t, beat_pulse(t)))
           << " at show time " << t << " (stretch " << stretch_at(t) << ")";
}

}  // namespace

TEST(Stretches, CoverTheShowOnceInOrder) {
    EXPECT_EQ(stretch_starts.front(), 0);
    for (int i = 1; i < stretch_count; ++i) EXPECT_LT(stretch_starts[i - 1], stretch_starts[i]) << i;
    EXPECT_LT(stretch_starts.back(), quit_time);
    // Every show time lies in exactly one stretch: stretch_at never goes
    // back and never skips one.
    int last = 0;
    for (float t = 0.0f; t <= quit_time + 1.0f; t += 0.01f) {
        int i = stretch_at(t);
        ASSERT_TRUE(i == last || i == last + 1) << "at " << t << ": " << last << " then " << i;
        last = i;
    }
    EXPECT_EQ(last, stretch_count - 1);
}

TEST(Stretches, BoundariesAgreeWithTheDirector) {
    // Act one's scene changes are stretch boundaries (the cards share one).
    std::set<int> starts(stretch_starts.begin(), stretch_starts.end());
    for (float b : scene_boundaries)
        if (b >= 8.0f) {
            EXPECT_TRUE(starts.count(static_cast<int>(b))) << b;
        }
    // The director keeps exactly 63 s for act one; the epilogue begins after.
    EXPECT_EQ(stretch_at(63.0f), stretch_at(62.9f));
    EXPECT_EQ(stretch_at(std::nextafter(63.0f, 64.0f)), stretch_at(63.0f) + 1);
    // Elsewhere a stretch begins at its first second.
    for (int i = 0; i < stretch_count; ++i)
        if (stretch_starts[i] != epilogue_start) {
            EXPECT_EQ(stretch_at(static_cast<float>(stretch_starts[i])), i);
        }
    // The script's three-second windows each have their own stretch.
    for (int t = 106; t < 337; t += 3) EXPECT_TRUE(starts.count(t)) << t;
}

// The stretch's program and the whole text draw the same pixels: inside every
// stretch, on both sides of every boundary, and in the middle of every
// crossfade.
TEST(Stretches, SamePixelsAsTheWholeText) {
    std::vector<float> times = stretch_middles();
    for (int i = 0; i < stretch_count; ++i) {
        float a = static_cast<float>(stretch_starts[i]);
        times.push_back(std::nextafter(a, 0.0f));
        times.push_back(a);
        times.push_back(std::nextafter(a, 1e9f));
    }
    for (float b : scene_boundaries)
        if (b > 8.0f) times.push_back(b - 0.5f);   // crossfades end on the boundary
    for (float t : times)
        if (t >= 0.0f) {
            EXPECT_TRUE(same_frames(t));
        }
}

TEST(Stretches, BrokenPieceIsReportedOnce) {
    std::string text = scene_fragment_source;
    const char* piece = "vec3 scene_nebula(vec2 uv, float t) {";
    size_t at = text.find(piece);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + std::strlen(piece), " this is not glsl;");
    Offscreen o;
    std::string error;
    testing::internal::CaptureStderr();
    bool ok = offscreen_open(o, W, H, &error, text.c_str());
    std::string err = testing::internal::GetCapturedStderr();
    offscreen_close(o);
    EXPECT_FALSE(ok);
    ASSERT_EQ(err.rfind("SHADER COMPILE ERROR:\n", 0), 0u) << err;
    EXPECT_EQ(err.find("SHADER COMPILE ERROR", 1), std::string::npos) << err;
}
