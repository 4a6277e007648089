// The window's internal resolution, chosen from measured frame times, free
// of X11 and GL: when frames are slow the scene and the torus are drawn
// smaller and scaled up to the window; when they are fast, straight into it.
#pragma once
#include "show.h"

#include <array>

// Level k draws at 2^(-k/4) of the window's width and height, so each level
// down has about 71% of the pixels of the one above: 1 ... 0.125.
inline constexpr int scale_level_count = 13;
float level_scale(int level);

// The text floor. From each listed show time on, the smallest 3x5 glyph
// pixel the picture shows, in window pixels (text keeps its size in pixels
// whatever the window). An internal pixel never grows past it, so every
// glyph pixel keeps at least one sample. Keyed by the stretches' starts.
// Act one's HUD is not in it: drawn smaller, the picture gets the HUD in a
// pass of its own at full resolution (render.h).
struct GlyphFloor {
    int from;
    float glyph_pixel;
};
inline constexpr float no_text = 1000.0f;
inline constexpr std::array<GlyphFloor, 7> glyph_floors = {{
    {0, 18.0f},   // the cards, cells 72x90
    {static_cast<int>(timeline::start_of("act1/torus_backdrop")), 31.3f},   // its watermark
    {static_cast<int>(timeline::start_of("act1/solids")), no_text},
    {static_cast<int>(timeline::start_of("act1/terrain")), 9.6f},   // its credit scroll, cells 38.4x48
    {static_cast<int>(timeline::start_of("act1/tunnel")), no_text},
    {static_cast<int>(timeline::start_of("act1/credits")), 8.0f},   // its last line, cells 32x40
    {epilogue_start, 4.4f},   // the rain's glyphs, cells 17.6x22
}};

// The lowest level (the largest number) stretch i may draw at.
int floor_level(int stretch);

// w scaled to level, rounded, at least 1.
int scaled_size(int w, int level);

inline constexpr float frame_budget = 1.0f / 30.0f;   // aim: 30 frames a second or better
inline constexpr float settle_time = 0.8f * frame_budget;   // what a change of level aims for
inline constexpr int slow_frames = 2;   // slow frames in a row before a step down: one is a hitch
inline constexpr int fast_frames = 20;  // frames in a row with headroom before a step up
inline constexpr int settle_frames = 8; // frames at a new level before its time tells the fixed parts
inline constexpr int quiet_frames = 60; // frames without a slow one before a failed step up is tried once more

// The share of the window's pixels drawn at level k, 2^(-k/2).
float level_pixels(int level);

// A frame drawn smaller costs a fixed part (the X server's upscale to the
// whole window, the HUD pass; much the same at every level) and a part that
// follows the pixels drawn; a frame drawn straight into the window has a
// fixed part of its own, without the upscale. The controller estimates them
// from its frames: the fixed part from the times of two levels in the same
// stretch, the direct one from the full-size frames of a stretch whose
// pixels' part that tells, and the pixels' part from the last frames with
// the fixed part taken off. Until the direct part is known it is taken as
// nothing, so that full size is tried; its frames then tell.
struct ResolutionControl {
    int stretch = -1;    // of the last frame
    int level = 0;
    int ceiling = 0;     // the finest level this stretch may go back to
    int slow_run = 0;    // slow frames in a row, and the fastest of them
    float slow_least = 0.0f;
    int fast_run = 0;    // frames that leave room for a level up, in a run
    bool roomless = false;   // the last frame left none
    int since_up = fast_frames;   // frames since the last step up
    int quiet = 0;       // frames since the last slow one
    bool retried = false;    // this stretch has lifted its ceiling once
    float fixed = 0.0f;  // the fixed part of a frame drawn smaller, seconds
    bool fixed_known = false;
    float direct = 0.0f; // the fixed part of a frame drawn straight into the window
    bool direct_known = false;
    int frames_here = 0; // frames at this level since it changed
    bool estimated = false;  // what they tell is taken
    bool tried_full = false; // this stretch has stepped up to full size
    float quickest = 0.0f;   // the quickest frame drawn smaller so far, 0 none
    int other = -1;      // the level before the last change in this stretch
    float guess = 0.0f;  // this stretch's guess, 0 none
    float guess_scale = 1.0f;   // what the stretches' frames told of their pixels' part, over their guesses
    bool guess_scaled = false;
    std::array<float, scale_level_count> level_time{};   // this stretch's frame time at each level, 0 unseen
    std::array<float, slow_frames> recent{};   // the last frames, not yet in level_time
    std::array<signed char, stretch_count> settled = [] {   // each stretch's last level, -1 unseen
        std::array<signed char, stretch_count> a{};
        a.fill(-1);
        return a;
    }();
};

// Takes the seconds the last frame took (0 when there was none), and returns
// the level to draw the next frame at, in stretch. A stretch starts at the
// level it last ended at, or else at the finest level where guess (its
// pixels' part at full size, guessed beforehand) fits, or without a guess
// (0) where the one before it ended (whose last second crossfades into it in
// act one); never below its floor. A guess is taken to be as far off as
// those of the stretches before, drawn smaller, turned out to be.
int next_level(ResolutionControl& c, float frame_seconds, int stretch, float guess = 0.0f);

// Where a picture of pw x ph goes in a window of ww x wh: the largest
// rectangle of the picture's aspect that fits, centred.
struct Placement {
    int x, y, w, h;
};
Placement fit_picture(int ww, int wh, int pw, int ph);
