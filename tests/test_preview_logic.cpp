// The preview's decisions: keys to actions, the transport's seeks, loop and
// pause, the end of a burst of file events, and the frame time per second.
#include "preview_logic.h"
#include "show.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

TEST(PreviewLogic, KeysToActions) {
    struct Case {
        unsigned long sym;
        bool shift;
        Action action;
    } cases[] = {
        {XK_space, false, Action::pause},          {XK_Left, false, Action::back},
        {XK_Left, true, Action::back_tenth},       {XK_Right, false, Action::forward},
        {XK_Right, true, Action::forward_tenth},   {XK_Page_Up, false, Action::previous_stretch},
        {XK_Page_Down, false, Action::next_stretch}, {XK_Home, false, Action::home},
        {XK_bracketleft, false, Action::loop_start}, {XK_bracketright, false, Action::loop_end},
        {XK_l, false, Action::loop_toggle},        {XK_BackSpace, false, Action::loop_clear},
        {XK_Tab, false, Action::strip},            {XK_q, false, Action::quit},
        {XK_Escape, false, Action::quit},          {XK_y, false, Action::none},
        {XK_Return, false, Action::none},
    };
    for (const Case& c : cases) EXPECT_EQ(key_action(c.sym, c.shift), c.action) << c.sym << " " << c.shift;
}

// Seeks move within the show, by a second, a tenth or a stretch, and each
// is a jump (the song restarts there).
TEST(PreviewLogic, SeeksStayInTheShowAndAreJumps) {
    const float second = static_cast<float>(stretch_starts[40]);   // a stretch's first second
    struct Case {
        float at;
        Action action;
        float to;
    } cases[] = {
        {10.0f, Action::forward, 11.0f},
        {10.0f, Action::back_tenth, 9.9f},
        {0.5f, Action::back, 0.0f},
        {quit_time - 0.5f, Action::forward, quit_time},
        {second + 1.0f, Action::previous_stretch, second},   // well into a stretch: its own start
        {second + 0.2f, Action::previous_stretch, static_cast<float>(stretch_starts[39])},   // just in: the one before
        {second + 1.0f, Action::next_stretch, static_cast<float>(stretch_starts[41])},
        {0.3f, Action::previous_stretch, 0.0f},
        {200.0f, Action::home, 0.0f},
    };
    for (const Case& c : cases) {
        Transport p;
        p.time = c.at;
        Outcome o = apply_action(p, c.action);
        EXPECT_TRUE(o.jumped) << c.at;
        EXPECT_NEAR(p.time, c.to, 1e-4f) << c.at << " " << static_cast<int>(c.action);
    }
}

// Paused, the sound stops; resumed, it restarts at the picture's time.
TEST(PreviewLogic, PauseStopsAndResumeJumps) {
    Transport p;
    p.time = 42.0f;
    Outcome paused = apply_action(p, Action::pause);
    EXPECT_TRUE(p.paused && paused.paused && !paused.jumped);
    Outcome resumed = apply_action(p, Action::pause);
    EXPECT_TRUE(!p.paused && resumed.resumed && resumed.jumped);
    EXPECT_EQ(p.time, 42.0f);
}

// The loop's ends at the current time; playing past its end wraps to its
// start (a jump); toggled off or cleared it does not; an end before the
// start makes no loop.
TEST(PreviewLogic, LoopWrapsAndIsSetAtTheCurrentTime) {
    Transport p;
    p.time = 115.0f;
    apply_action(p, Action::loop_start);
    EXPECT_FALSE(p.looping);   // no end yet
    p.time = 116.0f;
    apply_action(p, Action::loop_end);
    EXPECT_TRUE(p.looping);
    EXPECT_FALSE(advance(p, 115.9f));
    EXPECT_EQ(p.time, 115.9f);
    EXPECT_TRUE(advance(p, 116.02f));
    EXPECT_EQ(p.time, 115.0f);
    apply_action(p, Action::loop_toggle);
    EXPECT_FALSE(advance(p, 116.5f));
    EXPECT_EQ(p.time, 116.5f);
    apply_action(p, Action::loop_toggle);
    EXPECT_TRUE(p.looping);
    apply_action(p, Action::loop_clear);
    EXPECT_FALSE(p.looping);
    apply_action(p, Action::loop_toggle);   // nothing to loop
    EXPECT_FALSE(p.looping);
    p.time = 120.0f;
    apply_action(p, Action::loop_end);
    p.time = 121.0f;
    apply_action(p, Action::loop_start);   // after the end: the end goes
    EXPECT_FALSE(p.looping);
    EXPECT_LT(p.loop_to, 0.0f);
    EXPECT_FALSE(advance(p, quit_time + 5.0f));   // the show's end holds
    EXPECT_EQ(p.time, quit_time);
}

// Events closer than `quiet` are one burst; it is due once, `quiet` after
// its last event.
TEST(PreviewLogic, DebounceEndsABurstOnce) {
    Debounce d;
    EXPECT_FALSE(debounce_due(d, 1.0, 0.05));
    for (double t : {1.0, 1.01, 1.03, 1.07}) {
        debounce_event(d, t);
        EXPECT_FALSE(debounce_due(d, t + 0.01, 0.05)) << t;
    }
    EXPECT_FALSE(debounce_due(d, 1.11, 0.05));
    EXPECT_TRUE(debounce_due(d, 1.12, 0.05));
    EXPECT_FALSE(debounce_due(d, 1.3, 0.05));
}

TEST(PreviewLogic, CostBinsAverageEachSecond) {
    CostBins c;
    add_frame(c, 10.2f, 30.0f);
    add_frame(c, 10.9f, 50.0f);
    add_frame(c, 12.0f, 20.0f);
    add_frame(c, -1.0f, 99.0f);   // before the show: not kept
    EXPECT_EQ(bin_ms(c, 10), 40.0f);
    EXPECT_EQ(bin_ms(c, 11), 0.0f);
    EXPECT_EQ(bin_ms(c, 12), 20.0f);
    EXPECT_EQ(bin_ms(c, 400), 0.0f);
    EXPECT_EQ(bin_ms(c, -1), 0.0f);
}

TEST(PreviewLogic, OnlyTheTimelineNeedsARebuild) {
    EXPECT_TRUE(needs_rebuild("src/host/timeline.h"));
    EXPECT_FALSE(needs_rebuild("src/shaders/scene/vignettes/pong.glsl"));
    EXPECT_FALSE(needs_rebuild("src/host/show.h"));
}
