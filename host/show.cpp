/*
 * Works out, from the clock readings and key states passed in, the picture's time, when to quit
 * and which stretch draws. Nothing is kept between calls: apply_controls returns the visual
 * offset, changed or not, and the caller must pass it back next time.
 */
#include "show.h"

#include <cmath>

KeyPosition key_position(int keycode) {
    return {keycode >> 3, static_cast<unsigned char>(1u << (keycode & 7))};
}

bool key_held(const Keymap& keymap, KeyPosition k) {
    return (keymap[k.byte] & k.mask) != 0;
}

bool key_edge(const Keymap& keymap, const Keymap& previous, KeyPosition k) {
    return key_held(keymap, k) && !key_held(previous, k);
}

float wall_seconds_between(const timeval& start, const timeval& now) {
    long ds = now.tv_sec - start.tv_sec;
    // Negative when the second has turned: 1.9 to 2.1 gives ds 1 and du -800000, summing to 0.2.
    long du = now.tv_usec - start.tv_usec;
    return static_cast<float>(du) * 0.000001f + static_cast<float>(ds);
}

float beat_pulse(float t) {
    return t >= beat_start ? std::exp(-9.0f * std::fmod(t, 0.5f)) : 0.0f;
}

bool windowed_from_args(int argc, const char* const* argv) {
    return argc > 1 && argv[1][0] == 'w';
}

float clock_seconds(const ClockReading& c) {
    return c.audio > 0.0f ? c.audio : c.wall;
}

float skip_amount(float w) {
    const float cycle = scene_boundaries.back();   // act one's length
    // Time within the current cycle: with act one 63 seconds long, w = 70 gives m = 7, next = 8
    // and a result of 1.05.
    float m = w - cycle * static_cast<float>(static_cast<int>(w / cycle));
    float next = cycle;
    for (size_t i = 1; i < scene_boundaries.size(); ++i) {
        if (scene_boundaries[i] > m) {
            next = scene_boundaries[i];
            break;
        }
    }
    return (next - m) + skip_past;
}

ControlResult apply_controls(const KeyInput& keys, const ClockReading& clock, float visual_time_offset) {
    ControlResult r;
    r.visual_time_offset = visual_time_offset;
    if (keys.escape_held || keys.q_held || keys.n_edge) {
        r.quit = true;
        return r;
    }
    float t = clock_seconds(clock) + visual_time_offset;
    if (t > quit_time) {
        r.quit = true;
        return r;
    }
    if (keys.y_edge) {   // picture and music restart at 0
        r.audio_offset_changed = true;
        r.audio_time_offset = clock.audio;
        // t includes the old offset, so this leaves minus the clock reading, and the picture's
        // time becomes 0.
        r.visual_time_offset = r.visual_time_offset - t;
    }
    if (keys.return_edge) {   // both jump to the second prompt
        r.visual_time_offset = jump_time - t + r.visual_time_offset;
        r.audio_offset_changed = true;
        r.audio_time_offset = clock.audio - jump_time;
    }
    if (keys.space_edge) {   // the picture alone, measured on the wall clock
        r.visual_time_offset += skip_amount(clock.wall + r.visual_time_offset);
    }
    return r;
}

int stretch_at(float t) {
    int i = 0;
    while (i + 1 < stretch_count) {
        int next = stretch_starts[i + 1];
        // A start belongs to the stretch it opens, except epilogue_start: t = 63 stays in the one
        // before. Negative t gives index 0.
        if (t < next || (next == epilogue_start && t == next)) break;
        ++i;
    }
    return i;
}
