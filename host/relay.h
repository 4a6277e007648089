// Two contexts that share the programs take turns at drawing the show.
//
// llvmpipe generates a program's code at its first draw, separately in each
// context, and that takes from a few tens of milliseconds to half a second.
// So while the frame loop draws stretch i with one context, a second thread
// makes the other context draw stretch i + 1 once into a small target of the
// same formats; when the show reaches stretch i + 1 the frame loop changes
// context and finds its code ready. Even stretches are drawn with context 0,
// odd ones with context 1. The thread also compiles and links every program
// but the first one, so that start-up only waits for the first stretch.
#pragma once
#include "render.h"

#include <array>
#include <condition_variable>
#include <mutex>
#include <thread>

struct Relay {
    // Context c made current (on the small target) in the calling thread, or
    // none for c = -1. Set by the platform before relay_start.
    void (*bind)(void* platform, int c) = nullptr;
    void* platform = nullptr;

    std::array<ShowGl, 2> views;   // what each context draws with
    std::mutex lock;
    std::condition_variable changed;
    int main_context = 0;          // the frame loop's context; -1 while it changes
    int main_stretch = 0;
    int main_wants = -1;           // the context the frame loop waits for, or -1
    int warm_context = -1;         // the context the thread holds, or -1
    int main_needs = -1;           // the stretch whose program the frame loop waits for, or -1
    std::array<bool, stretch_count> built{};   // the stretches whose programs are linked
    std::array<std::array<bool, stretch_count>, 2> warmed{};
    bool cold = false;             // the frame's program has not drawn in its context yet
    bool stop = false;
    double waited = 0.0, longest_wait = 0.0;   // seconds relay_frame waited
    std::thread thread;
};

// Starts the thread. views[0] is the first context's, set up by
// init_show_gl for the first stretch only and current in the frame loop.
void relay_start(Relay& r);

// The frame loop's side, before drawing show time t: waits while the program
// of t's stretch is not linked yet or its context is the thread's, then
// returns what to draw with. When the stretch's context differs from the one
// current, switch_to(c) makes c current in the frame loop's thread. cold
// tells whether this draw will generate the program's code itself.
const ShowGl& relay_frame(Relay& r, float t, void (*switch_to)(void* platform, int c));

// Stops the thread and waits for it.
void relay_stop(Relay& r);
