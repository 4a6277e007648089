// One program per stretch of the show: the stretch table against the
// director's timeline, the same pixels from each stretch's programs as from
// the whole scene text (act one's picture drawn smaller too), the window's
// relay of three contexts through a run with jumps, and a broken piece
// reported once.
#include "frames.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <regex>
#include <set>
#include <thread>

namespace {

const int W = 96, H = 54;   // small: these tests compare programs, not looks

// The whole scene text as one program, next to the show's stretch programs.
Offscreen& whole_text() {
    static Offscreen o;
    static bool opened = [] {
        std::string error;
        if (!offscreen_open(o, W, H, &error, {.build = SceneBuild::whole}))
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
    // Act one's card and scene changes are stretch boundaries, and so is
    // the start of every fade, which its own stretch holds.
    std::set<int> starts(stretch_starts.begin(), stretch_starts.end());
    for (float b : scene_boundaries) EXPECT_TRUE(starts.count(static_cast<int>(b))) << b;
    for (int i = 0; i < timeline::act_one_scenes; ++i)
        if (timeline::act_one[i].fades_in) {
            int fade = stretch_at(timeline::scene_start(i) - timeline::crossfade);
            EXPECT_EQ(static_cast<float>(stretch_starts[fade]), timeline::scene_start(i) - timeline::crossfade) << i;
            EXPECT_EQ(stretch_finish(fade), timeline::scene_start(i)) << i;
        }
    // The director keeps exactly 63 s for act one; the epilogue begins after.
    EXPECT_EQ(stretch_at(63.0f), stretch_at(62.9f));
    EXPECT_EQ(stretch_at(std::nextafter(63.0f, 64.0f)), stretch_at(63.0f) + 1);
    // Elsewhere a stretch begins at its first second.
    for (int i = 0; i < stretch_count; ++i)
        if (stretch_starts[i] != epilogue_start) {
            EXPECT_EQ(stretch_at(static_cast<float>(stretch_starts[i])), i);
        }
    // Every script row that does not join the one above has its own stretch.
    for (int r = 0; r < timeline::script_rows; ++r)
        EXPECT_EQ(starts.count(timeline::placed[r].from), timeline::script[r].joins ? 0u : 1u) << r;
}

// The forms derived from the timeline agree with it: the host's stretches
// begin at act one's pieces and the script's rows, and the shader's remap
// and dispatch hold each row once, guarded by its seconds.
TEST(Stretches, DerivedFormsAgreeWithTheTimeline) {
    std::set<int> starts(stretch_starts.begin(), stretch_starts.end());
    std::string text = scene_fragment_source;
    for (int i = 0; i < timeline::act_one_scenes; ++i)
        if (timeline::act_one[i].piece) {
            EXPECT_TRUE(starts.count(static_cast<int>(timeline::scene_start(i)))) << timeline::act_one[i].piece;
        }
    for (int k = 0; k < timeline::script_rows; ++k) {
        const timeline::Row& r = timeline::script[k];
        const timeline::Placed& p = timeline::placed[k];
        if (!r.joins) {
            std::string remap = "REMAP_ROW(" + std::to_string(p.from - timeline::script_start) + ", ";
            EXPECT_NE(text.find(remap), std::string::npos) << p.from;
        }
        if (!r.piece) continue;
        std::string name = std::string(r.piece).substr(std::string(r.piece).rfind('/') + 1);
        std::string guard = "#if PLAYS_FOR(" + std::to_string(p.from) + ", " + std::to_string(r.seconds) + ")\n";
        std::string window = "    if (inWindow(ft_out, " + std::to_string(p.at) + ".0, ";
        size_t at = text.find(guard + window);
        ASSERT_NE(at, std::string::npos) << r.piece;
        EXPECT_EQ(text.find("col = scene_" + name + "(", at), text.find("col = ", at)) << r.piece;
        EXPECT_NE(text.find("// ---- " + std::string(r.piece) + ".glsl\n" + guard), std::string::npos) << r.piece;
    }
    // Windows of script time never overlap, in the order of the rows.
    for (int k = 1; k < timeline::script_rows; ++k)
        EXPECT_GE(timeline::placed[k].at,
                  timeline::placed[k - 1].at + timeline::placed[k - 1].speed * timeline::script[k - 1].seconds)
            << timeline::script[k].piece;
    EXPECT_EQ(timeline::placed[timeline::script_rows - 1].to, quit_time);   // black until the show quits
    EXPECT_EQ(jump_time, 99.0f);   // Return lands on the second prompt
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

// Drawn smaller, act one's picture comes from its stretch's program built
// without the HUD: the same pixels as the whole text's program, which leaves
// the HUD out by its uniform, in every act-one stretch and the fades into the
// paper. The epilogue's stretches have no such program.
TEST(Stretches, PictureWithoutTheHudIsTheWholeTextsPicture) {
    Offscreen& o = shared_offscreen();
    offscreen_resize(o, W, H);
    const std::vector<float> middles = stretch_middles();
    std::vector<float> times;
    for (int i = 0; i < stretch_count; ++i) {
        EXPECT_EQ(o.show.scenes[i].picture.program != 0, stretch_has_hud(i)) << "stretch " << i;
        if (stretch_has_hud(i)) times.push_back(middles[i]);
    }
    for (float b : scene_boundaries)
        if (b > 8.0f) times.push_back(b - 0.5f);
    for (float t : times)
        EXPECT_TRUE(identical(offscreen_render_scaled(o, t, beat_pulse(t), 3),
                              offscreen_render_scaled(whole_text(), t, beat_pulse(t), 3)))
            << " at show time " << t << " (stretch " << stretch_at(t) << ")";
}

// The stretches whose programs the relay holds, once its thread has done
// what it had to: all of `needed`, nothing outside `allowed` (or whatever it
// holds after five seconds).
std::set<int> settled_programs(Relay& r, const std::set<int>& needed, const std::set<int>& allowed) {
    std::set<int> kept;
    for (int wait = 0; wait < 500; ++wait) {
        kept.clear();
        pthread_mutex_lock(&r.lock);
        for (int i = 0; i < stretch_count; ++i)
            if (r.built[i]) kept.insert(i);
        pthread_mutex_unlock(&r.lock);
        if (std::includes(kept.begin(), kept.end(), needed.begin(), needed.end()) &&
            std::includes(allowed.begin(), allowed.end(), kept.begin(), kept.end()))
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return kept;
}

// Stretch i and those built ahead of it, one in each other context.
std::set<int> ahead(int i) {
    std::set<int> a;
    for (int k = i; k < std::min(i + context_count, stretch_count); ++k) a.insert(k);
    return a;
}

// Frames drawn through the relay match the whole text's, however the show
// moves: forward over boundaries, a jump ahead (Return), a restart (y) and
// on again over stretches whose programs were deleted. The programs kept are
// the first stretch's, the current and those ahead of it, and the last drawn in
// each context (still bound there: by a frame, or by drawing the stretch
// after the previous frame's ahead of time); those of the frame loop's
// context may wait until it changes context, but no other stays.
TEST(Stretches, RelayDrawsTheSameFramesAndKeepsFewPrograms) {
    Offscreen o;
    Relay r;
    std::string error;
    ASSERT_TRUE(offscreen_open(o, W, H, &error, {.stretches = 1}));
    ASSERT_TRUE(offscreen_relay_start(o, r));
    std::vector<float> middles = stretch_middles();
    std::vector<float> times;
    for (int i = 0; i < 8; ++i) times.push_back(middles[i]);   // over the first fade second
    times.push_back(jump_time);
    times.push_back(jump_time + 4.0f);
    for (int i = 0; i < 3; ++i) times.push_back(middles[i]);
    times.push_back(middles[stretch_count - 1]);
    times.push_back(middles[stretch_count - 2]);
    // What each context may have drawn last: the frame loop's frame there,
    // or a stretch the relay has drawn ahead there since.
    std::set<int> last_drawn[context_count];
    for (std::set<int>& d : last_drawn) d = {0};
    std::set<int> kept = {0};
    for (float t : times) {
        int i = stretch_at(t);
        EXPECT_TRUE(identical(offscreen_relay_render(o, r, t, beat_pulse(t)),
                              offscreen_render(whole_text(), t, beat_pulse(t))))
            << " at show time " << t << " (stretch " << i << ")";
        last_drawn[stretch_context(i)] = {i};
        std::set<int> needed = ahead(i);
        needed.insert(0);
        std::set<int> allowed = needed;
        for (int k : needed) last_drawn[stretch_context(k)].insert(k);
        for (const std::set<int>& d : last_drawn) allowed.insert(d.begin(), d.end());
        for (int k : kept)
            if (stretch_context(k) == stretch_context(i)) allowed.insert(k);
        kept = settled_programs(r, needed, allowed);
        EXPECT_TRUE(std::includes(kept.begin(), kept.end(), needed.begin(), needed.end())) << " at show time " << t;
        EXPECT_TRUE(std::includes(allowed.begin(), allowed.end(), kept.begin(), kept.end()))
            << " at show time " << t;
    }
    offscreen_relay_stop(o, r);
    offscreen_close(o);
}

// A broken piece is reported once, by its file and line; so is a call the
// generated dispatch makes to a function that is not there.
TEST(Stretches, BrokenPieceIsReportedOnceByFileAndLine) {
    struct Case {
        const char* find;   // in the scene text
        const char* insert;   // after it
        const char* part;     // the heading of the part it is in
        const char* name;     // how the report names that part
    } cases[] = {
        {"vec3 scene_nebula(vec2 uv, float t) {", " this is not glsl;", "// ---- act1/nebula.glsl\n#if PLAYS_NEBULA\n",
         "shaders/scene/act1/nebula.glsl"},
        {"return scene_nebula", "_", "// ---- (generated) the timeline's dispatch\n",
         "(generated) the timeline's dispatch"},
    };
    for (const Case& c : cases) {
        std::string text = scene_fragment_source;
        size_t at = text.find(c.find);
        ASSERT_NE(at, std::string::npos) << c.find;
        text.insert(at + std::strlen(c.find), c.insert);
        Offscreen o;
        std::string error;
        testing::internal::CaptureStderr();
        bool ok = offscreen_open(o, W, H, &error, {text.c_str()});
        std::string err = testing::internal::GetCapturedStderr();
        offscreen_close(o);
        EXPECT_FALSE(ok);
        ASSERT_EQ(err.rfind("SHADER COMPILE ERROR:\n", 0), 0u) << err;
        EXPECT_EQ(err.find("SHADER COMPILE ERROR", 1), std::string::npos) << err;
        size_t file = text.find(c.part);
        ASSERT_NE(file, std::string::npos);
        file += std::strlen(c.part);
        std::string name = c.name;
        int heading = name.rfind("(generated)", 0) == 0;   // a generated part counts its heading line
        int line = 1 + heading + static_cast<int>(std::count(text.begin() + static_cast<long>(file),
                                                               text.begin() + static_cast<long>(at), '\n'));
        std::string place = name.append(":").append(std::to_string(line)).append(": error: ");
        EXPECT_NE(err.find(place), std::string::npos) << place << " in\n" << err;
    }
}
