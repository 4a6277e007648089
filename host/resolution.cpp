#include "resolution.h"

#include <algorithm>
#include <cmath>

float level_scale(int level) { return std::exp2(-0.25f * static_cast<float>(level)); }

int floor_level(int stretch) {
    float glyph = glyph_floors[0].glyph_pixel;
    for (const GlyphFloor& f : glyph_floors)
        if (stretch_starts[stretch] >= f.from) glyph = f.glyph_pixel;
    // The largest k with 2^(-k/4) * glyph >= 1.
    return std::min(scale_level_count - 1, static_cast<int>(std::floor(4.0f * std::log2(glyph))));
}

int scaled_size(int w, int level) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(w) * level_scale(level))));
}

float level_pixels(int level) { return std::exp2(-0.5f * static_cast<float>(level)); }

// The fixed part of a frame at level k: level 0 draws straight into the
// window, without the upscale.
static float fixed_part(const ResolutionControl& c, int k) { return k == 0 ? c.direct : c.fixed; }

// The pixels' part of a frame at full size, from a frame of dt seconds at
// level k.
static float pixels_part(const ResolutionControl& c, float dt, int k) {
    return std::max(0.0f, dt - fixed_part(c, k)) / level_pixels(k);
}

// Blends a new estimate into a known one: a single pair of levels is noisy
// (the piece's cost moves while it plays).
static void blend(float& part, bool known, float estimate) { part = known ? 0.7f * part + 0.3f * estimate : estimate; }

// The fixed parts, once a level has drawn settle_frames frames after a
// change, or sooner when it is about to change again, from its time and the
// level's before it in the same stretch: the line through two levels drawn
// smaller, or a frame at full size less the pixels' part that the level
// drawn smaller tells.
static void estimate_fixed(ResolutionControl& c, bool changing) {
    if (c.estimated || (c.frames_here < settle_frames && !changing)) return;
    c.estimated = true;
    float here = c.level_time[c.level], there = c.other >= 1 ? c.level_time[c.other] : 0.0f;
    if (here <= 0.0f || there <= 0.0f) return;
    if (c.level == 0) {
        float direct = here - pixels_part(c, there, c.other);
        // Without the upscale it cannot cost more than with it.
        if (c.fixed_known) blend(c.direct, c.direct_known, std::clamp(direct, 0.0f, c.fixed)), c.direct_known = true;
        return;
    }
    float per_pixel = (here - there) / (level_pixels(c.level) - level_pixels(c.other));
    if (per_pixel <= 0.0f) return;   // noise: the finer level measured faster
    // No frame drawn smaller was ever quicker than the fixed part.
    blend(c.fixed, c.fixed_known, std::clamp(there - per_pixel * level_pixels(c.other), 0.0f, c.quickest));
    c.fixed_known = true;
    if (c.direct_known) c.direct = std::min(c.direct, c.fixed);
}

// Whether a frame whose pixels' part takes per_pixel at full size fits at
// level k: the fixed part holds still, the pixels' part moves with what is
// on screen, so it gets 80% of what the budget leaves beside the fixed part
// (with no fixed part, settle_time). A fixed part that leaves less than a
// tenth of the budget leaves the pixels that tenth: going further down would
// buy next to nothing.
static float pixels_room(const ResolutionControl& c, int k) {
    return std::max(settle_time / frame_budget * (frame_budget - fixed_part(c, k)), 0.1f * frame_budget);
}
static bool fits(const ResolutionControl& c, float per_pixel, int k) { return per_pixel * level_pixels(k) <= pixels_room(c, k); }

// The finest level from `from` down to the floor that fits.
static int fitting_level(const ResolutionControl& c, float per_pixel, int from) {
    int lowest = floor_level(c.stretch), k = from;
    while (k < lowest && !fits(c, per_pixel, k)) ++k;
    return k;
}

// Changes the level within the stretch: the new level's frames start
// afresh, and the level left is the other of the next pair.
static void change_level(ResolutionControl& c, int level) {
    c.other = c.level;
    c.level = level;
    c.frames_here = 0;
    c.estimated = false;
    c.recent.fill(0.0f);
}

static void account(ResolutionControl& c, float dt) {
    ++c.since_up;
    // The level's time, smoothed, a hitch weighing at most twice the last;
    // it takes each frame slow_frames frames late, so that the frames that
    // make the level change are not in the time it is judged by (they are
    // the slowest or the quickest of their level: that would make every
    // pair of levels tell too small a fixed part).
    float& seen = c.level_time[c.level];
    float late = c.recent[0];
    for (int i = 0; i + 1 < slow_frames; ++i) c.recent[i] = c.recent[i + 1];
    c.recent[slow_frames - 1] = dt;
    if (late > 0.0f) seen = seen > 0.0f ? 0.75f * seen + 0.25f * std::min(late, 2.0f * seen) : late;
    if (c.level >= 1 && (c.quickest == 0.0f || dt < c.quickest)) c.quickest = dt;
    ++c.frames_here;
    estimate_fixed(c, false);
    if (dt > frame_budget) {
        c.quiet = 0;
        c.fast_run = 0;
        c.roomless = true;
        c.slow_least = c.slow_run == 0 ? dt : std::min(c.slow_least, dt);
        if (++c.slow_run < slow_frames) return;
        c.slow_run = 0;
        // A level left at once has only the slow frames that leave it: they
        // tell a fixed part too small, so they stand for its time only while
        // none is known.
        if (seen <= 0.0f && !c.fixed_known) seen = c.slow_least;
        estimate_fixed(c, true);
        // Down to the first level that fits; none when the current one
        // already does and the fixed part is what is slow.
        int down = fitting_level(c, pixels_part(c, c.slow_least, c.level), c.level);
        if (down == c.level) return;
        if (c.since_up < fast_frames) c.ceiling = c.level + 1;   // the last step up failed: not again soon
        c.tried_full = c.tried_full || c.level == 0;
        change_level(c, down);
        return;
    }
    c.slow_run = 0;
    // A step up that failed at the stretch's start may have met a hitch of
    // its own (the relay building the next program): after a quiet spell it
    // is tried once more.
    if (++c.quiet >= quiet_frames && c.ceiling > 0 && !c.retried) c.ceiling = 0, c.retried = true;
    // Room when the level above would still fit; one frame in a run
    // without it is a hitch, two end the run.
    float per_pixel = pixels_part(c, dt, c.level);
    bool room = c.level > c.ceiling && fits(c, per_pixel, c.level - 1);
    if (room) ++c.fast_run;
    else if (c.roomless) c.fast_run = 0;
    c.roomless = !room;
    if (c.fast_run >= fast_frames) {
        estimate_fixed(c, true);
        // Up to the finest level the run's cost affords, at least one.
        float run = pixels_part(c, seen > 0.0f ? seen : dt, c.level);
        int up = std::min(c.level - 1, std::max(c.ceiling, fitting_level(c, run, c.ceiling)));
        // With a large fixed part, full size is tried once a stretch when it
        // is within twice its room: seen from a low level, a small error in
        // the fixed part makes the pixels' part look several times what it
        // is, and full size draws without the upscale. Its own frames then
        // tell.
        if (up >= 1 && c.ceiling == 0 && !c.tried_full && c.fixed > 0.25f * frame_budget &&
            run <= 2.0f * pixels_room(c, 0))
            up = 0;
        c.tried_full = c.tried_full || up == 0;
        change_level(c, up);
        c.fast_run = 0;
        c.since_up = 0;
    }
}

int next_level(ResolutionControl& c, float frame_seconds, int stretch, float guess) {
    if (c.stretch >= 0 && frame_seconds > 0.0f) account(c, frame_seconds);
    if (stretch != c.stretch) {
        if (c.stretch >= 0) {
            c.settled[c.stretch] = static_cast<signed char>(c.level);
            // The relay guesses from frames of its own, which share the
            // cores with the frame loop's: too high, by what the stretch's
            // frames then tell (several times, on two cores). A guess
            // that looks low was seen from a level where a small error in
            // the fixed part makes the pixels' part look larger: it stands.
            float seen = c.level_time[c.level];
            if (c.guess > 0.0f && c.level > 0 && seen > 0.0f && c.frames_here >= settle_frames)
                blend(c.guess_scale, c.guess_scaled, std::min(1.0f, pixels_part(c, seen, c.level) / c.guess)),
                    c.guess_scaled = true;
        }
        int start = c.settled[stretch];
        c.stretch = stretch;
        c.guess = guess;
        // From the level before, a piece far heavier would lose its first
        // frames (half a second each) before they step it down, and one far
        // lighter would climb to its level a step in a while.
        if (start < 0) start = guess > 0.0f ? fitting_level(c, guess * c.guess_scale, 0) : c.level;
        change_level(c, std::min(start, floor_level(stretch)));
        c.other = -1;   // nothing of this stretch measured yet
        c.level_time.fill(0.0f);
        c.ceiling = c.slow_run = c.fast_run = c.quiet = 0;
        c.roomless = c.tried_full = c.retried = false;
        c.since_up = fast_frames;
    }
    return c.level;
}

Placement fit_picture(int ww, int wh, int pw, int ph) {
    float k = std::min(static_cast<float>(ww) / static_cast<float>(pw), static_cast<float>(wh) / static_cast<float>(ph));
    int w = std::min(ww, static_cast<int>(std::lround(static_cast<float>(pw) * k)));
    int h = std::min(wh, static_cast<int>(std::lround(static_cast<float>(ph) * k)));
    return {(ww - w) / 2, (wh - h) / 2, w, h};
}
