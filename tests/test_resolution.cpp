// The internal-resolution controller, fed tables of frame-time sequences.
#include "resolution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Stretches found through the timeline: the one each piece begins.
int stretch_of(const char* piece) { return stretch_at(timeline::start_of(piece)); }
const int cards = stretch_of("act1/cards");         // big lettering
const int solids = stretch_of("act1/solids");       // no text
const int orbit = stretch_of("act1/orbit");
const int terrain = stretch_of("act1/terrain");     // its credit scroll
const int credits = stretch_of("act1/credits");
const int dance = stretch_of("epilogue/dance");     // floor: the rain's glyphs are later, but the epilogue's
const int lowest = scale_level_count - 1;

// Feeds the frame times (seconds, each frame drawn in stretch) and returns
// the level after each.
std::vector<int> run(ResolutionControl& c, int stretch, const std::vector<float>& times) {
    std::vector<int> levels;
    for (float dt : times) levels.push_back(next_level(c, dt, stretch));
    return levels;
}

std::vector<float> repeat(float dt, int n) { return std::vector<float>(n, dt); }

std::vector<float> operator+(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The level after each frame of a run whose frame times follow a cost model:
// seconds at full size, times the pixel share of the level, plus a fixed part.
// Straight into the window (level 0) the fixed part is `direct`, without
// the upscale; the same as drawn smaller unless given. The stretch starts at
// level `start`, or where the last one ended when that is -1.
std::vector<int> simulate(ResolutionControl& c, int stretch, int frames, float full, float fixed = 0.0f,
                          int start = 0, float direct = -1.0f) {
    std::vector<int> levels;
    if (start >= 0) c.settled[stretch] = static_cast<signed char>(start);
    int level = next_level(c, 0.0f, stretch);
    for (int i = 0; i < frames; ++i) {
        float s = level_scale(level);
        level = next_level(c, (level == 0 && direct >= 0.0f ? direct : fixed) + full * s * s, stretch);
        levels.push_back(level);
    }
    return levels;
}

int changes(const std::vector<int>& levels) {
    int n = 0;
    for (size_t i = 1; i < levels.size(); ++i) n += levels[i] != levels[i - 1];
    return n;
}

TEST(ResolutionLevels, ScalesHalveThePixelsEveryTwoLevelsFromFullSizeToAnEighth) {
    EXPECT_EQ(level_scale(0), 1.0f);
    EXPECT_FLOAT_EQ(level_scale(2), 0.70710678f);
    EXPECT_FLOAT_EQ(level_scale(lowest), 0.125f);
    struct Case { int w, level, size; };
    for (const Case& k : std::vector<Case>{{1280, 0, 1280}, {720, 0, 720}, {1280, 4, 640}, {720, 4, 360},
                                           {1280, 8, 320}, {720, 5, 303}, {1280, 12, 160}, {720, 12, 90},
                                           {3, 8, 1}, {1, 12, 1}})
        EXPECT_EQ(scaled_size(k.w, k.level), k.size) << k.w << " at level " << k.level;
}

TEST(ResolutionLevels, NoGlyphPixelOfAStretchFallsBelowOneInternalPixel) {
    for (int i = 0; i < stretch_count; ++i) {
        float glyph = 0.0f;
        for (const GlyphFloor& g : glyph_floors)
            if (stretch_starts[i] >= g.from) glyph = g.glyph_pixel;
        int f = floor_level(i);
        EXPECT_GE(level_scale(f) * glyph, 1.0f) << "stretch " << i;
        if (f < lowest) {
            EXPECT_LT(level_scale(f + 1) * glyph, 1.0f) << "stretch " << i;
        }
    }
    // Act one's text is large (its HUD has a pass of its own): the credits'
    // smallest line, 8-pixel glyph pixels, is the first to hold the lowest
    // level, 0.125. The epilogue's rain glyphs, 4.4 pixels, hold it at 0.25.
    struct Case { int stretch, floor; };
    for (const Case& k : std::vector<Case>{{cards, lowest}, {solids, lowest}, {terrain, lowest}, {credits, lowest},
                                           {dance, 8}})
        EXPECT_EQ(floor_level(k.stretch), k.floor) << "stretch " << k.stretch;
}

TEST(ResolutionController, FrameSequences) {
    struct Case {
        const char* name;
        int stretch;
        int start_level;
        std::vector<float> times;
        int level;   // after the last frame
    };
    const float fast = 0.005f, ok = 0.025f, hitch = 0.5f;
    const std::vector<Case> cases = {
        {"fast frames stay at full size", cards, 0, repeat(fast, 200), 0},
        {"frames just within the budget stay", cards, 0, repeat(0.033f, 200), 0},
        {"a single hitch is ignored", cards, 0, repeat(fast, 10) + repeat(hitch, 1) + repeat(fast, 10), 0},
        {"hitches apart are each ignored", solids, 0, repeat(ok, 3) + repeat(hitch, 1) + repeat(ok, 3) + repeat(hitch, 1) + repeat(ok, 3), 0},
        {"two slow frames step down, as far as their cost says", dance, 0, repeat(0.1f, 2), 4},
        {"the faster of two slow frames decides", dance, 0, {0.4f, 0.1f}, 4},
        {"a little over the budget steps one level", dance, 2, repeat(0.035f, 2), 3},
        {"never below the text floor", dance, 0, repeat(1.0f, 10), 8},
        {"a scene without text goes to the lowest level", solids, 0, repeat(1.0f, 10), lowest},
        {"... as low as its cost says", solids, 0, repeat(0.4f, 2), 8},
        {"headroom steps up only after a run", dance, 6, repeat(fast, fast_frames - 1), 6},
        {"... to the finest level the run's cost affords", dance, 6, repeat(fast, fast_frames), 2},
        {"... and then up to full size", dance, 6, repeat(fast, 2 * fast_frames), 0},
        {"a slow frame breaks the run", dance, 6, repeat(fast, fast_frames - 1) + repeat(0.05f, 1) + repeat(fast, fast_frames - 1), 6},
        {"one frame without room in a run is a hitch", dance, 6, repeat(fast, 10) + repeat(ok, 1) + repeat(fast, fast_frames - 10), 2},
        {"two in a row end the run", dance, 6, repeat(fast, 10) + repeat(ok, 2) + repeat(fast, fast_frames - 1), 6},
        {"frames a level up would not afford keep the level", dance, 4, repeat(0.02f, 500), 4},
    };
    for (const Case& k : cases) {
        ResolutionControl c;
        c.settled[k.stretch] = static_cast<signed char>(k.start_level);
        next_level(c, 0.0f, k.stretch);
        EXPECT_EQ(run(c, k.stretch, k.times).back(), k.level) << k.name;
    }
}

TEST(ResolutionController, SettlesWithoutSwingingBetweenTwoLevels) {
    struct Case {
        const char* name;
        int stretch;
        float full, fixed;   // the cost model
        int level;           // where it settles
        int most_changes;
        int start = 0;       // the level it starts at
    };
    // With a fixed part, the finest level whose pixels' part takes at most
    // 80% of what the budget leaves beside it (a tenth of the budget at
    // least): with 15 ms fixed and 50 ms at full size, level 4 (27.5 ms).
    // A controller that took frame time to follow the pixel count alone
    // climbed from the lowest level only to level 7 in the first case (in
    // five steps), needed a step more in the second and third, and went on
    // down to the lowest level in the fourth.
    const std::vector<Case> cases = {
        {"a light piece stays at full size", dance, 0.010f, 0.0f, 0, 0},
        {"a heavy piece steps down at once", dance, 0.160f, 0.0f, 6, 1},
        {"a heavier one goes to the text floor", dance, 0.400f, 0.0f, 8, 1},
        {"without text, lower", solids, 0.400f, 0.0f, 8, 1},
        {"the Mandelbulb's cost at full size", solids, 1.000f, 0.0f, 11, 1},
        {"a fixed part of the frame time settles finer", dance, 0.060f, 0.004f, 3, 1},
        {"a fixed part weighs more low down: a level lower, still one step", solids, 0.600f, 0.006f, 10, 1},
        {"a large fixed part: climbs to the finest level that fits (full size tried once)", solids, 0.050f, 0.015f, 4, 5, lowest},
        {"a fixed part over settle_time: down to the budget, in few steps", solids, 0.050f, 0.030f, 8, 3},
        {"... from any level", solids, 0.050f, 0.030f, 8, 3, 2},
        {"a fixed part over the budget: not down to the floor for nothing", solids, 0.050f, 0.040f, 8, 3},
    };
    for (const Case& k : cases) {
        ResolutionControl c;
        std::vector<int> levels = simulate(c, k.stretch, 3000, k.full, k.fixed, k.start);
        EXPECT_EQ(levels.back(), k.level) << k.name;
        EXPECT_LE(changes(levels), k.most_changes) << k.name;
    }
}

TEST(ResolutionController, EstimatesTheFixedPartFromItsFrames) {
    // Any two levels drawn smaller tell it: climbing from the lowest level,
    // or stepping down twice from full size.
    struct Case { float full, fixed; int start; };
    for (const Case& k : std::vector<Case>{
             {0.050f, 0.015f, lowest}, {0.200f, 0.008f, lowest}, {0.100f, 0.020f, 0}, {0.600f, 0.002f, lowest}}) {
        ResolutionControl c;
        simulate(c, solids, 500, k.full, k.fixed, k.start);
        EXPECT_NEAR(c.fixed, k.fixed, 0.1f * k.fixed + 0.0005f) << k.full << " s at full size";
        // The next stretch starts with it known: its first step down lands.
        std::vector<int> levels = simulate(c, orbit, 500, k.full, k.fixed, -1);
        EXPECT_LE(changes(levels), 1) << k.full << " s at full size";
    }
}

// At 1920x1080 the upscale alone takes about 13 ms of the 33: a light piece
// is better drawn straight into the window than a level down with it.
TEST(ResolutionController, FullSizeWithoutTheUpscaleWhereItFits) {
    const float swap = 0.002f, upscale = 0.013f;
    struct Case {
        const char* name;
        float full;   // the piece at full size
        int start, level, most_changes;
        float misjudged = 1.0f;   // the fixed part as the controller has it, over the true one
    };
    const std::vector<Case> cases = {
        {"a light piece climbs back to full size", 0.022f, 3, 0, 1},
        {"... from any level", 0.022f, lowest, 0, 2},
        {"one that fits only without the upscale stays there", 0.028f, 0, 0, 0},
        {"one that does not fit straight steps down", 0.040f, 0, 3, 2},
        {"... and is tried there once a stretch, from below", 0.040f, 4, 3, 3},
        // Seen from level 6, a fixed part thought 20% smaller makes the
        // piece look twice as heavy: full size is tried and fits.
        {"a light piece found to fit full size though the fixed part is misjudged", 0.022f, 6, 0, 1, 0.8f},
    };
    for (const Case& k : cases) {
        ResolutionControl c;
        simulate(c, solids, 300, 0.200f, swap + upscale, 0, swap);   // a heavy stretch tells the fixed part
        ASSERT_TRUE(c.fixed_known);
        c.fixed *= k.misjudged;
        std::vector<int> levels = simulate(c, orbit, 1000, k.full, swap + upscale, k.start, swap);
        EXPECT_EQ(levels.back(), k.level) << k.name;
        EXPECT_LE(changes(levels), k.most_changes) << k.name;
    }
}

// Real frame times wander: 20% of noise, a hitch now and then and a piece
// whose cost swells and ebbs by a third neither make the level swing nor
// lose the fixed part.
TEST(ResolutionController, NoisyFramesSettleAndTellTheFixedPart) {
    struct Case { float full, fixed; int start, level; float swell; };
    for (const Case& k : std::vector<Case>{{0.050f, 0.015f, lowest, 4, 0.0f}, {0.100f, 0.020f, 0, 8, 0.0f},
                                           {0.200f, 0.008f, 0, 7, 0.0f}, {0.050f, 0.015f, 0, 4, 0.33f}}) {
        ResolutionControl c;
        c.settled[solids] = static_cast<signed char>(k.start);
        int level = next_level(c, 0.0f, solids);
        std::vector<int> levels;
        unsigned seed = 1;
        for (int i = 0; i < 3000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            float noise = 0.9f + 0.2f * static_cast<float>(seed >> 8) / 16777216.0f;
            float s = level_scale(level);
            float full = k.full * (1.0f + k.swell * std::sin(0.02f * static_cast<float>(i)));
            float dt = (k.fixed + full * s * s) * noise * (i % 500 == 250 ? 8.0f : 1.0f);
            level = next_level(c, dt, solids);
            levels.push_back(level);
        }
        std::vector<int> late(levels.begin() + 500, levels.end());
        EXPECT_LE(std::abs(levels.back() - k.level), k.swell > 0.0f ? 2 : 1) << k.full << " s at full size";
        // A swelling cost is followed, at most three changes a swell (2500
        // frames hold eight).
        EXPECT_LE(changes(late), k.swell > 0.0f ? 24 : 2) << k.full << " s at full size";
        EXPECT_NEAR(c.fixed, k.fixed, 0.25f * k.fixed) << k.full << " s at full size";
    }
}

TEST(ResolutionController, AFailedStepUpIsTriedOnceMoreAfterAQuietSpell) {
    // A piece whose cost does not follow its pixel count: a level up looks
    // affordable from below and is not. It is probed, and once more after a
    // quiet spell, never again in the stretch.
    ResolutionControl c;
    c.settled[dance] = 2;
    int level = next_level(c, 0.0f, dance);
    std::vector<int> levels;
    for (int i = 0; i < 2000; ++i) {
        level = next_level(c, level <= 1 ? 0.036f : 0.018f, dance);
        levels.push_back(level);
    }
    EXPECT_EQ(levels.back(), 2);
    EXPECT_EQ(changes(levels), 4);   // two probes up, each stepped back at once
    // A piece that fits a level up, whose first step up met a hitch (two
    // slow frames: the next stretch's program built meanwhile): it gets
    // there after the quiet spell.
    ResolutionControl d;
    d.settled[dance] = 2;
    level = next_level(d, 0.0f, dance);
    int probes = 0;
    for (int i = 0; i < 400; ++i) {
        bool hitch = level == 1 && probes++ < 2;
        level = next_level(d, hitch ? 0.040f : level <= 1 ? 0.024f : 0.018f, dance);
    }
    EXPECT_EQ(level, 1);
}

TEST(ResolutionController, EachStretchStartsWhereItLastWorkedOrWhereTheOneBeforeEnded) {
    ResolutionControl c;
    next_level(c, 0.0f, solids);
    run(c, solids, repeat(0.1f, 2));
    EXPECT_EQ(c.level, 4);
    EXPECT_EQ(next_level(c, 0.02f, orbit), 4) << "an unseen stretch starts where the last one ended";
    run(c, orbit, repeat(0.005f, 4 * fast_frames));
    EXPECT_EQ(c.level, 0);
    EXPECT_EQ(next_level(c, 0.005f, solids), 4) << "a stretch seen before starts where it ended";
    EXPECT_EQ(next_level(c, 0.005f, orbit), 0);
    c.settled[dance] = -1;
    c.level = lowest;
    c.stretch = solids;
    EXPECT_EQ(next_level(c, 0.005f, dance), 8) << "and never below its floor";
}

TEST(ResolutionController, AnUnseenStretchStartsWhereItsGuessFits) {
    // The starfield after the rotozoomer: half a second a frame at full size
    // where the stretch before drew 20 ms frames there; the credits after
    // the Mandelbulb.
    struct Case {
        const char* name;
        float guess;   // the pixels' part at full size, guessed beforehand
        int from;      // the level the stretch before ended at
        int start;
    };
    const Case cases[] = {
        {"no guess: where the one before ended", 0.0f, 0, 0},
        {"... wherever that was", 0.0f, 5, 5},
        {"a light guess: there too", 0.010f, 0, 0},
        {"a heavy guess: as low as it says", 0.500f, 0, 8},
        {"a light guess after a heavy piece: at full size at once", 0.010f, 6, 0},
        {"a middling one: as high as it fits", 0.060f, 6, 3},
        {"a heavy one never below the floor", 10.0f, 0, 8},
    };
    for (const Case& k : cases) {
        ResolutionControl c;
        c.level = k.from;
        c.stretch = dance - 1;
        EXPECT_EQ(next_level(c, 0.0f, dance, k.guess), k.start) << k.name;
        c.settled[dance] = 3;
        c.stretch = dance - 1;
        EXPECT_EQ(next_level(c, 0.0f, dance, k.guess), 3) << k.name << ": a stretch seen before starts where it ended";
    }
}

TEST(ResolutionController, GuessesAreTakenAsFarOffAsTheLastOnesTurnedOut) {
    // Stretches one after another, each 200 frames of the same cost model
    // (120 ms at full size, 4 ms fixed: level 5 fits), guessed at `off`
    // times their cost. The first starts where its raw guess fits; the
    // later ones where their guess, scaled by what the ones before showed,
    // fits: where the first settled. A right guess is kept as it is, and
    // so is one too low (the relay's frames only ever take longer than
    // the frame loop's).
    const float full = 0.120f, fixed = 0.004f;
    struct Case { float off; int first_start, later_start, settled; };
    for (const Case& k : {Case{3.0f, 8, 5, 5}, Case{1.0f, 5, 5, 5}, Case{0.5f, 3, 3, 5}}) {
        ResolutionControl c;
        std::vector<int> starts;
        int level = 0;
        float dt = 0.0f;
        for (int s = dance; s < dance + 4; ++s)
            for (int i = 0; i < 200; ++i) {
                level = next_level(c, dt, s, k.off * full);
                if (i == 0) starts.push_back(level);
                float p = level_scale(level);
                dt = fixed + full * p * p;
            }
        EXPECT_EQ(starts[0], k.first_start) << k.off << " times the cost";
        EXPECT_EQ(level, k.settled) << k.off << " times the cost";
        for (size_t i = 1; i < starts.size(); ++i)
            EXPECT_EQ(starts[i], k.later_start) << k.off << " times the cost, stretch " << i;
    }
}

TEST(ResolutionController, TheFirstFrameHasNoTimeAndTheFirstStretchStartsAtFullSize) {
    ResolutionControl c;
    EXPECT_EQ(next_level(c, 0.0f, cards), 0);
    EXPECT_EQ(next_level(c, 0.0f, cards), 0);
}

TEST(FitPicture, TheLargestRectangleOfThePicturesAspectCentred) {
    struct Case { int ww, wh, pw, ph; Placement p; };
    for (const Case& k : std::vector<Case>{
             {1280, 720, 1280, 720, {0, 0, 1280, 720}},
             {300, 200, 1280, 720, {0, 15, 300, 169}},     // bars above and below
             {1000, 300, 1280, 720, {233, 0, 533, 300}},   // bars left and right
             {2560, 1440, 1280, 720, {0, 0, 2560, 1440}},
             {1, 1, 1280, 720, {0, 0, 1, 1}}}) {
        Placement p = fit_picture(k.ww, k.wh, k.pw, k.ph);
        EXPECT_EQ(p.x, k.p.x);
        EXPECT_EQ(p.y, k.p.y);
        EXPECT_EQ(p.w, k.p.w) << k.ww << "x" << k.wh;
        EXPECT_EQ(p.h, k.p.h) << k.ww << "x" << k.wh;
    }
}

}  // namespace
