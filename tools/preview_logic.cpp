/*
 * Turns keys and clock ticks into changes of a Transport, averages frame cost per second of show
 * time and tells when file events have settled. A key becomes an Action in key_action;
 * apply_action then changes the Transport and returns an Outcome telling the caller what happened
 * to picture and sound. Keys that move the time go through seek, which clamps it, while advance
 * moves it during play and handles the loop. No state is kept here: it lives in the structs passed
 * in.
 */
#include "preview_logic.h"

#include "show.h"

#include <X11/keysym.h>
#include <algorithm>

Action key_action(unsigned long keysym, bool shift) {
    switch (keysym) {
    case XK_space: return Action::pause;
    case XK_Left: return shift ? Action::back_tenth : Action::back;
    case XK_Right: return shift ? Action::forward_tenth : Action::forward;
    case XK_Page_Up: return Action::previous_stretch;
    case XK_Page_Down: return Action::next_stretch;
    case XK_Home: return Action::home;
    case XK_bracketleft: return Action::loop_start;
    case XK_bracketright: return Action::loop_end;
    case XK_l: return Action::loop_toggle;
    case XK_BackSpace: return Action::loop_clear;
    case XK_Tab: return Action::strip;
    case XK_q: case XK_Escape: return Action::quit;
    }
    return Action::none;
}

static float within_show(float t) { return std::clamp(t, 0.0f, quit_time); }

Outcome seek(Transport& p, float t) {
    p.time = within_show(t);
    return {.jumped = true};
}

// The start of the stretch before the one t is in (or of t's own, when t
// is more than half a second into it), and of the next one.
static float previous_start(float t) {
    int i = stretch_at(t);
    // With a stretch starting at 10, time 10.3 goes to the stretch before and 10.6 goes back to
    // 10. The first stretch has none before it, so i == 0 also keeps the index from reaching -1.
    if (t - static_cast<float>(stretch_starts[i]) > 0.5f || i == 0) return static_cast<float>(stretch_starts[i]);
    return static_cast<float>(stretch_starts[i - 1]);
}
static float next_start(float t) {
    int i = stretch_at(t);
    // Past the last stretch the jump goes to the show's end.
    return i + 1 < stretch_count ? static_cast<float>(stretch_starts[i + 1]) : quit_time;
}

Outcome apply_action(Transport& p, Action a) {
    switch (a) {
    case Action::none: return {};
    case Action::pause:
        p.paused = !p.paused;
        // Resuming counts as a jump too, though p.time has not moved, because the song has to
        // restart at that time.
        return p.paused ? Outcome{.paused = true} : Outcome{.jumped = true, .resumed = true};
    case Action::back: return seek(p, p.time - 1.0f);
    case Action::forward: return seek(p, p.time + 1.0f);
    case Action::back_tenth: return seek(p, p.time - 0.1f);
    case Action::forward_tenth: return seek(p, p.time + 0.1f);
    case Action::previous_stretch: return seek(p, previous_start(p.time));
    case Action::next_stretch: return seek(p, next_start(p.time));
    case Action::home: return seek(p, 0.0f);
    case Action::loop_start:
        p.loop_from = p.time;
        // An end at or before the new start is dropped. With loop_to at 20, a start set at 12
        // loops at once, while one set at 25 clears the end and waits for a new one.
        if (p.loop_to <= p.loop_from) p.loop_to = -1.0f;
        p.looping = p.loop_to > p.loop_from;
        return {};
    case Action::loop_end:
        p.loop_to = p.time;
        if (p.loop_from < 0.0f || p.loop_from >= p.loop_to) p.loop_from = -1.0f;
        p.looping = p.loop_from >= 0.0f;
        return {};
    case Action::loop_toggle:
        // Switching off needs nothing; switching on needs both ends set and in order, so advance
        // can rely on them.
        p.looping = !p.looping && p.loop_from >= 0.0f && p.loop_to > p.loop_from;
        return {};
    case Action::loop_clear:
        p.loop_from = p.loop_to = -1.0f;
        p.looping = false;
        return {};
    case Action::strip:
        p.strip = !p.strip;
        return {};
    case Action::quit: return {.quit = true};
    }
    return {};
}

bool advance(Transport& p, float t) {
    if (p.looping && t >= p.loop_to) {
        // The overshoot is dropped: a loop from 12 to 20 reached at 20.02 continues at exactly 12.
        p.time = p.loop_from;
        return true;
    }
    p.time = std::min(t, quit_time);
    return false;
}

void debounce_event(Debounce& d, double now) { d.last = now; }

bool debounce_due(Debounce& d, double now, double quiet) {
    if (d.last < 0.0 || now - d.last < quiet) return false;
    // Back to "none waiting", so later calls return false until another event comes.
    d.last = -1.0;
    return true;
}

void add_frame(CostBins& c, float t, float ms) {
    if (t < 0.0f) return;
    // Time 3.7 falls in bin 3. Both vectors grow together, which lets bin_ms check the size of
    // count alone.
    size_t s = static_cast<size_t>(t);
    if (s >= c.sum.size()) {
        c.sum.resize(s + 1, 0.0);
        c.count.resize(s + 1, 0);
    }
    c.sum[s] += ms;
    ++c.count[s];
}

float bin_ms(const CostBins& c, int second) {
    if (second < 0 || static_cast<size_t>(second) >= c.count.size() || c.count[second] == 0) return 0.0f;
    return static_cast<float>(c.sum[second] / c.count[second]);
}

bool needs_rebuild(const std::string& path) {
    // The length is tested first because size() - 10 would wrap around for a shorter path.
    return path.size() >= 10 && path.compare(path.size() - 10, 10, "timeline.h") == 0;
}
