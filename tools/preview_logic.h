// The preview's decisions, free of X11, GL and sound: what a key does, the
// transport (play, pause, seek, the loop), when a burst of file events has
// ended, and the frame time measured at each second of the show.
#pragma once
#include <string>
#include <vector>

enum class Action {
    none, pause, back, forward, back_tenth, forward_tenth, previous_stretch, next_stretch, home,
    loop_start, loop_end, loop_toggle, loop_clear, strip, quit,
};

// The action of an X keysym, Shift held or not.
Action key_action(unsigned long keysym, bool shift);

struct Transport {
    float time = 0.0f;   // show time
    bool paused = false;
    float loop_from = -1.0f, loop_to = -1.0f;   // -1: not set
    bool looping = false;
    bool strip = true;
};

// What an action did: the picture's time jumped (the song restarts there),
// the sound stops or starts again, the tool quits.
struct Outcome {
    bool jumped = false, paused = false, resumed = false, quit = false;
};

// Applies an action to the transport. Times stay within the show.
Outcome apply_action(Transport& p, Action a);

// A seek to show time t (a click on the strip).
Outcome seek(Transport& p, float t);

// After the clock moved the transport on to show time t while playing:
// past the loop's end it wraps to its start (true: a jump), past the show's
// end it stops there.
bool advance(Transport& p, float t);

// A burst of file events ends when `quiet` seconds pass without another.
struct Debounce {
    double last = -1.0;   // the last event's time, -1 when none is waiting
};
void debounce_event(Debounce& d, double now);
bool debounce_due(Debounce& d, double now, double quiet);   // true once per burst

// The frame time measured so far at each second of show time (mean, ms).
struct CostBins {
    std::vector<double> sum;
    std::vector<int> count;
};
void add_frame(CostBins& c, float t, float ms);
float bin_ms(const CostBins& c, int second);   // 0 where nothing was measured

// A file that the tool cannot reload by itself: the timeline, compiled in.
bool needs_rebuild(const std::string& path);
