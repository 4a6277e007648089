// Three contexts that share the programs take turns at drawing the show.
//
// llvmpipe generates a program's code at its first draw, separately in each
// context, and that takes from a few tens of milliseconds to half a second.
// So while the frame loop draws stretch i with one context, a second thread
// makes the others build the programs of stretches i + 1 and i + 2 and draw
// each once into small targets of the formats the window's frames go to
// (warm_frame); when the show reaches the next stretch the frame loop changes
// context and finds its code ready. The contexts take turns stretch by
// stretch (stretch_context): a stretch's program has the two stretches
// before it to be built in, as a scene's fade second is short.
//
// The show holds a few programs at a time, not all of them: the thread
// deletes those left behind, but the first stretch's, where a restart lands.
// A program is built, drawn and deleted in its stretch's context only. Mesa
// frees what a program left in another context at that context's next flush
// and unbinds the shader bound there, behind its own cache of what is bound;
// a context that then draws on with the same program draws with none and
// crashes. For the same reason the program each context drew last is kept.
#pragma once
#include "render.h"

#include <pthread.h>

struct Relay {
    // Context c made current (on the small target) in the calling thread, or
    // none for c = -1. Set by the platform before relay_start.
    void (*bind)(void* platform, int c) = nullptr;
    void* platform = nullptr;

    ShowGl views[context_count];   // what each context draws with: its own stretches' programs
    pthread_mutex_t lock = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t changed = PTHREAD_COND_INITIALIZER;
    int main_context = 0;          // the frame loop's context; -1 while it changes
    int main_stretch = 0;
    int main_wants = -1;           // the context the frame loop waits for, or -1
    int warm_context = -1;         // the context the thread holds, or -1
    bool built[stretch_count] = {};    // the stretches whose programs are linked and kept
    bool warmed[stretch_count] = {};   // ... and whose code is generated
    int in_use[context_count] = {};    // the stretch each context drew last
    // Each stretch's pixels' part of a full-size frame, guessed by the thread
    // from a frame of it drawn at an eighth of the size (0 unknown), and the
    // guess for the stretch of the frame relay_frame last handed out.
    float guessed[stretch_count] = {};
    float frame_guess = 0.0f;
    bool scene_ok = true;          // the scene text has not failed in any build
    bool cold = false;             // the frame's program has not drawn yet
    bool stop = false;
    double waited = 0.0, longest_wait = 0.0;   // seconds relay_frame waited
    pthread_t thread{};
    bool started = false;
};

// Starts the thread. views[0] is the first context's, set up by
// init_show_gl for the first stretch only and current in the frame loop.
// False when the thread cannot be created.
bool relay_start(Relay& r);

// The frame loop's side, before drawing show time t: waits while the thread
// holds the context of t's stretch, makes that context current with
// switch_to(c) when it is not, builds the stretch's program itself when it
// is missing (after a jump), and returns what to draw with. cold tells
// whether this draw will generate the program's code itself.
const ShowGl& relay_frame(Relay& r, float t, void (*switch_to)(void* platform, int c));

// Stops the thread and waits for it.
void relay_stop(Relay& r);
