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

// Frame time follows the pixel count, which halves every two levels.
static void account(ResolutionControl& c, float dt) {
    ++c.since_up;
    if (dt > frame_budget) {
        c.fast_run = 0;
        c.roomless = true;
        c.slow_least = c.slow_run == 0 ? dt : std::min(c.slow_least, dt);
        if (++c.slow_run < slow_frames) return;
        int steps = std::max(1, static_cast<int>(std::ceil(2.0f * std::log2(c.slow_least / settle_time))));
        if (c.since_up < fast_frames) c.ceiling = c.level + 1;   // the last step up failed: not again here
        c.level = std::min(c.level + steps, floor_level(c.stretch));
        c.slow_run = 0;
        return;
    }
    c.slow_run = 0;
    // Room when the level above, with sqrt(2) times the pixels, would still
    // settle; one frame in a run without it is a hitch, two end the run.
    bool room = c.level > c.ceiling && dt * std::sqrt(2.0f) < settle_time;
    if (room) ++c.fast_run;
    else if (c.roomless) c.fast_run = 0;
    c.roomless = !room;
    if (c.fast_run >= fast_frames) {
        --c.level;
        c.fast_run = 0;
        c.since_up = 0;
    }
}

int next_level(ResolutionControl& c, float frame_seconds, int stretch) {
    if (c.stretch >= 0 && frame_seconds > 0.0f) account(c, frame_seconds);
    if (stretch != c.stretch) {
        if (c.stretch >= 0) c.settled[c.stretch] = static_cast<signed char>(c.level);
        int start = c.settled[stretch] >= 0 ? c.settled[stretch] : c.level;
        c.level = std::min(start, floor_level(stretch));
        c.stretch = stretch;
        c.ceiling = c.slow_run = c.fast_run = 0;
        c.roomless = false;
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
