// The show's clock and controls as pure functions, free of X11 and GL, so
// that the frame loop's decisions can be tested on their own.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <sys/time.h>

#include "timeline.h"

// Act one's card and scene start times and its end: the space-bar skip's
// targets.
inline constexpr std::array<float, timeline::act_one_scenes + 1> scene_boundaries = [] {
    std::array<float, timeline::act_one_scenes + 1> a{};
    for (int i = 0; i < timeline::act_one_scenes; ++i) a[i] = timeline::scene_start(i);
    a[timeline::act_one_scenes] = static_cast<float>(timeline::act_one_end);
    return a;
}();

// The stretches of show time (timeline.h): stretch i runs from
// stretch_starts[i] to the next start. The shader's director still draws
// act one at exactly its end, so the epilogue's first stretch begins just
// after it.
inline constexpr int epilogue_start = timeline::act_one_end;
inline constexpr int stretch_end = 1000;   // past any frame the show draws
inline constexpr const auto& stretch_starts = timeline::stretch_starts;
inline constexpr int stretch_count = static_cast<int>(stretch_starts.size());

// Each stretch's program is the scene text with these lines after its
// version line: the stretch's first and last whole second, which keep only
// the pieces it can reach, and whether it draws act one's HUD (1, or 0 for
// the program of the picture alone).
inline constexpr char stretch_prelude_format[] = "#define T0 %d\n#define T1 %d\n#define WITH_HUD %d\n";
inline constexpr int stretch_prelude_lines = 3;
constexpr int stretch_last(int i) { return i + 1 < stretch_count ? stretch_starts[i + 1] : stretch_end; }
// Whether stretch i plays a part of act one, which has the HUD: it has the
// second program too.
constexpr bool stretch_has_hud(int i) { return stretch_starts[i] < epilogue_start; }
// The prelude of stretch i's program with the HUD or (with_hud 0) without.
inline void stretch_prelude(char (&out)[64], int i, int with_hud) {
    std::snprintf(out, sizeof out, stretch_prelude_format, stretch_starts[i], stretch_last(i), with_hud);
}

// The stretch that draws show time t.
int stretch_at(float t);

// The relay's contexts (host/relay.h) take turns stretch by stretch: three,
// so that a stretch's program is built while the two before it play (a
// fade second alone is too short to build the next scene's in).
inline constexpr int context_count = 3;
constexpr int stretch_context(int i) { return i % context_count; }

inline constexpr float quit_time = timeline::quit_second;   // the show ends after this
inline constexpr float jump_time = timeline::start_of("epilogue/second_prompt");   // Return
inline constexpr float skip_past = 0.05f;        // space lands this far past a boundary
inline constexpr float beat_start = timeline::beat_start;   // drums and beat pulse begin

// Where stretch i ends (the next one's start, or the show's end), and its
// middle.
inline float stretch_finish(int i) {
    return i + 1 < stretch_count ? static_cast<float>(stretch_starts[i + 1]) : quit_time;
}
inline float stretch_middle(int i) { return 0.5f * (static_cast<float>(stretch_starts[i]) + stretch_finish(i)); }
inline constexpr int windowed_width = 1280;
inline constexpr int windowed_height = 720;

// The keys the loop polls, in the order they are looked up.
enum Key { key_escape, key_q, key_space, key_y, key_n, key_return, key_count };
inline constexpr std::array<unsigned long, key_count> key_syms = {
    0xff1b, 0x71, 0x20, 0x79, 0x6e, 0xff0d};

// Where a key code sits in the 32-byte XQueryKeymap vector.
struct KeyPosition {
    int byte;
    unsigned char mask;
};
KeyPosition key_position(int keycode);
using Keymap = std::array<unsigned char, 32>;
bool key_held(const Keymap& keymap, KeyPosition k);
// Newly pressed: set in this frame's keymap, clear in the previous one.
bool key_edge(const Keymap& keymap, const Keymap& previous, KeyPosition k);

// Seconds from start to now, as (float)microseconds * 1e-6 + (float)seconds
// of the two differences.
float wall_seconds_between(const timeval& start, const timeval& now);

// exp(-9 * fmod(t, 0.5)) from 9 s on, else 0.
float beat_pulse(float t);

// True when the first argument begins with a lowercase w.
bool windowed_from_args(int argc, const char* const* argv);

// What the keyboard did this frame.
struct KeyInput {
    bool escape_held = false;
    bool q_held = false;
    bool n_edge = false;
    bool y_edge = false;
    bool return_edge = false;
    bool space_edge = false;
};

// The clocks as read this frame: audio_clock (0 until audio runs) and the
// wall clock.
struct ClockReading {
    float audio = 0.0f;
    float wall = 0.0f;
};

struct ControlResult {
    bool quit = false;
    float visual_time_offset = 0.0f;
    bool audio_offset_changed = false;
    float audio_time_offset = 0.0f;
};

// The clock that drives the picture: audio once it runs, else the wall clock.
float clock_seconds(const ClockReading& c);

// The space-bar skip: how far to move the picture from wall-clock show time
// w to just past the next boundary of the current cycle of act one.
float skip_amount(float w);

// Applies the quits and controls in their fixed order.
ControlResult apply_controls(const KeyInput& keys, const ClockReading& clock, float visual_time_offset);
