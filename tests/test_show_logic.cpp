// The frame loop's decisions: clock, beat pulse, keys, controls and skip.
#include "show.h"

#include <gtest/gtest.h>

#include <cmath>

// Feeds fixed times and key states to the frame loop's decision functions and compares the results
// with worked values. A clock reading is written as audio seconds, then wall seconds; the audio
// value is used once it is above zero. apply_controls takes the keys, a reading and the current
// picture offset. Picture time is clock plus visual offset, while song time is clock minus audio
// offset, so the two offsets carry opposite signs.
TEST(Clock, WallSecondsCombinesSecondAndMicrosecondDifferences) {
    EXPECT_FLOAT_EQ(wall_seconds_between({10, 500000}, {12, 250000}), 1.75f);
    EXPECT_FLOAT_EQ(wall_seconds_between({10, 0}, {10, 0}), 0.0f);
    EXPECT_NEAR(wall_seconds_between({0, 999999}, {1, 0}), 0.000001f, 1e-7f);
}

TEST(Clock, AudioClockDrivesOnceItRuns) {
    EXPECT_FLOAT_EQ(clock_seconds({0.0f, 5.0f}), 5.0f);
    EXPECT_FLOAT_EQ(clock_seconds({0.0116f, 5.0f}), 0.0116f);
}

// The pulse is 0 before 9 s, then exp(-9 * phase) with the phase restarting every 0.5 s: 9.25 has
// phase 0.25 and gives exp(-2.25), and 10.0 is back at 1.
TEST(Clock, BeatPulse) {
    struct Case { float t, b; } cases[] = {
        {0.0f, 0.0f}, {8.999f, 0.0f}, {9.0f, 1.0f}, {9.25f, std::exp(-2.25f)},
        {9.4999f, std::exp(-9.0f * 0.4999f)}, {10.0f, 1.0f}, {100.5f, 1.0f}};
    for (auto c : cases) EXPECT_NEAR(beat_pulse(c.t), c.b, 1e-4f) << "t=" << c.t;
}

TEST(Args, WindowedOnlyForLowercaseW) {
    const char* prog = "64k";
    struct Case { const char* arg; bool windowed; } cases[] = {
        {"w", true}, {"window", true}, {"wide", true}, {"W", false}, {"-w", false}, {"", false}, {"x", false}};
    for (auto c : cases) {
        const char* argv[] = {prog, c.arg};
        EXPECT_EQ(windowed_from_args(2, argv), c.windowed) << '"' << c.arg << '"';
    }
    // This array has no second element, so the argument count must be checked before argv[1] is
    // read.
    const char* argv[] = {prog};
    EXPECT_FALSE(windowed_from_args(1, argv));
}

TEST(Keys, PositionAndEdges) {
    KeyPosition k = key_position(36);   // byte 4, bit 4
    EXPECT_EQ(k.byte, 4);
    EXPECT_EQ(k.mask, 0x10);
    Keymap now{}, before{};
    EXPECT_FALSE(key_edge(now, before, k));
    now[4] = 0x10;
    EXPECT_TRUE(key_edge(now, before, k));     // newly pressed
    before = now;
    EXPECT_FALSE(key_edge(now, before, k));    // held: acts once
    EXPECT_TRUE(key_held(now, k));
    now[4] = 0x00;
    EXPECT_FALSE(key_edge(now, before, k));    // released
}

// Boundaries repeat every 63 s and the landing is 0.05 s past one. At 70 the cycle position is 7,
// the next boundary is 8, so it lands on 63 + 8.05 = 71.05. A time exactly on a boundary, such as
// 16, moves on to the next one.
TEST(Skip, LandsJustPastTheNextBoundary) {
    struct Case { float w, lands; } cases[] = {
        {0.0f, 2.05f}, {5.0f, 8.05f}, {15.9f, 16.05f}, {16.0f, 22.05f}, {58.0f, 63.05f},
        {62.0f, 63.05f}, {63.0f, 65.05f}, {70.0f, 71.05f}, {100.0f, 104.05f}};
    for (auto c : cases) EXPECT_NEAR(c.w + skip_amount(c.w), c.lands, 1e-4f) << "w=" << c.w;
}

TEST(Controls, QuitsInOrderBeforeAnythingElse) {
    ClockReading clock{0.0f, 10.0f};
    KeyInput esc;
    esc.escape_held = true;
    KeyInput q;
    q.q_held = true;
    KeyInput n;
    n.n_edge = true;
    // Both edges are set to show that quitting wins over the restart, which would have changed the
    // audio offset.
    n.y_edge = true;
    for (const KeyInput& k : {esc, q, n}) {
        ControlResult r = apply_controls(k, clock, 3.0f);
        EXPECT_TRUE(r.quit);
        EXPECT_FALSE(r.audio_offset_changed);
    }
    EXPECT_FALSE(apply_controls({}, clock, 0.0f).quit);
}

// The show ends after its last row (338 s as the timeline stands).
TEST(Controls, QuitsOnlyAfterTheEnd) {
    EXPECT_FALSE(apply_controls({}, {0.0f, quit_time}, 0.0f).quit);
    // The sum is exactly quit_time, which does not quit yet: the end must be passed.
    EXPECT_FALSE(apply_controls({}, {0.0f, quit_time - 38.0f}, 38.0f).quit);
    EXPECT_TRUE(apply_controls({}, {0.0f, quit_time + 0.01f}, 0.0f).quit);
    EXPECT_TRUE(apply_controls({}, {quit_time - 8.0f, 1.0f}, 8.5f).quit);   // audio clock drives
}

TEST(Controls, RestartMovesPictureAndMusicToZero) {
    KeyInput y;
    y.y_edge = true;
    // The old offset of 5 is replaced, not added to: the new one is -120.
    ControlResult r = apply_controls(y, {120.0f, 121.3f}, 5.0f);
    EXPECT_FALSE(r.quit);
    EXPECT_FLOAT_EQ(120.0f + r.visual_time_offset, 0.0f);
    ASSERT_TRUE(r.audio_offset_changed);
    EXPECT_FLOAT_EQ(r.audio_time_offset, 120.0f);   // song time restarts at 0
    // Without audio the wall clock restarts.
    r = apply_controls(y, {0.0f, 40.0f}, 0.0f);
    EXPECT_FLOAT_EQ(40.0f + r.visual_time_offset, 0.0f);
}

TEST(Controls, ReturnJumpsBothTo99) {
    KeyInput ret;
    ret.return_edge = true;
    // The picture offset becomes 79 and the audio offset -79.
    ControlResult r = apply_controls(ret, {20.0f, 21.0f}, 3.0f);
    EXPECT_FLOAT_EQ(20.0f + r.visual_time_offset, 99.0f);
    ASSERT_TRUE(r.audio_offset_changed);
    EXPECT_FLOAT_EQ(20.0f - r.audio_time_offset, 99.0f);
}

TEST(Controls, SpaceSkipsThePictureOnlyByTheWallClock) {
    KeyInput space;
    space.space_edge = true;
    ControlResult r = apply_controls(space, {0.0f, 5.0f}, 0.0f);
    EXPECT_NEAR(5.0f + r.visual_time_offset, 8.05f, 1e-5f);
    EXPECT_FALSE(r.audio_offset_changed);
    r = apply_controls(space, {0.0f, 58.0f}, 42.0f);   // T = 100, cycle position 37
    EXPECT_NEAR(58.0f + r.visual_time_offset, 104.05f, 1e-4f);
    // While audio drives, m comes from the wall clock: the landing is shifted
    // by the clocks' difference.
    r = apply_controls(space, {5.2f, 5.0f}, 0.0f);
    EXPECT_NEAR(5.2f + r.visual_time_offset, 8.25f, 1e-5f);
}
