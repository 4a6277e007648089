// The show's clock and controls as pure functions, free of X11 and GL, so
// that the frame loop's decisions can be tested on their own.
#pragma once
#include <array>
#include <cstdint>
#include <sys/time.h>

// Act one's card and scene start times and its end: the space-bar skip's
// targets. The scene shader's timeline constants are the same times (a test
// compares the two).
inline constexpr std::array<float, 12> scene_boundaries = {
    0.0f, 2.0f, 4.0f, 8.0f, 16.0f, 22.0f, 30.0f, 33.0f, 41.0f, 49.0f, 57.0f, 63.0f};

inline constexpr float quit_time = 338.0f;       // the show ends after this
inline constexpr float jump_time = 99.0f;        // Return: the second prompt
inline constexpr float skip_past = 0.05f;        // space lands this far past a boundary
inline constexpr float beat_start = 9.0f;        // drums and beat pulse begin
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
// w to just past the next boundary of the current 63-second cycle.
float skip_amount(float w);

// Applies the quits and controls in their fixed order.
ControlResult apply_controls(const KeyInput& keys, const ClockReading& clock, float visual_time_offset);
