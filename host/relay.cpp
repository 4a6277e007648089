#include "relay.h"

#include "torus.h"

#include <chrono>

// A show time inside stretch j that shows the torus if any of it does, so
// that one draw generates the code of everything the stretch draws.
static float warm_time(int j) {
    float start = static_cast<float>(stretch_starts[j]);
    float end = j + 1 < stretch_count ? static_cast<float>(stretch_starts[j + 1]) : quit_time;
    for (float t = start + 0.5f; t < end; t += 0.5f)
        if (torus_frame(t).visible) return t;
    return start + 0.5f;
}

// The program to build next: the one the frame loop waits for, else the
// first one missing from its stretch on, else any missing one; -1 when all
// are built.
static int next_to_build(const Relay& r) {
    if (r.main_needs >= 0 && !r.built[r.main_needs]) return r.main_needs;
    for (int k = 0; k < stretch_count; ++k) {
        int i = (r.main_stretch + k) % stretch_count;
        if (!r.built[i]) return i;
    }
    return -1;
}

// The thread's work, one job at a time in the context the frame loop is not
// drawing with: a program the frame loop waits for; the next stretch's code
// when that context will draw it; else the next program not yet built.
static void relay_run(Relay& r) {
    bool set_up[2] = {true, false};   // context 0 is the frame loop's, set up by init_show_gl
    std::unique_lock<std::mutex> lk(r.lock);
    while (!r.stop) {
        // The context the frame loop neither draws with nor waits for.
        int free = r.main_context < 0 ? -1 : 1 - r.main_context;
        if (free == r.main_wants) free = -1;
        int j = r.main_stretch + 1;
        int i = next_to_build(r);
        bool urgent = i >= 0 && i == r.main_needs;
        bool warm = !urgent && j < stretch_count && r.built[j] && j % 2 == free && !r.warmed[free][j];
        bool build = !warm && i >= 0;
        if (free < 0 || (!warm && !build)) {
            r.changed.wait(lk);
            continue;
        }
        int c = free;
        r.warm_context = c;
        lk.unlock();
        r.bind(r.platform, c);
        ShowGl& v = r.views[c];
        if (!set_up[c]) setup_context(v);
        set_up[c] = true;
        if (build) {
            build_scene_program(v, i);
        } else {
            float t = warm_time(j);
            draw_frame(v, t, beat_pulse(t));
        }
        glFinish();
        r.bind(r.platform, -1);
        lk.lock();
        if (build) {
            r.views[1 - c].scenes[i] = v.scenes[i];
            r.views[1 - c].scene_ok = v.scene_ok;
            r.built[i] = true;
        } else {
            r.warmed[c][j] = true;
        }
        r.warm_context = -1;
        r.changed.notify_all();
    }
}

void relay_start(Relay& r) {
    r.views[1] = r.views[0];
    r.built[0] = true;   // by init_show_gl
    r.warmed[0][0] = true;
    r.thread = std::thread(relay_run, std::ref(r));
}

const ShowGl& relay_frame(Relay& r, float t, void (*switch_to)(void* platform, int c)) {
    auto start = std::chrono::steady_clock::now();
    int i = stretch_at(t), c = i % 2;
    std::unique_lock<std::mutex> lk(r.lock);
    r.main_needs = i;   // built first, in whichever context is free
    r.changed.notify_all();
    r.changed.wait(lk, [&] { return r.built[i]; });
    r.main_needs = -1;
    r.main_wants = c;   // the thread takes no new job in c meanwhile
    r.changed.wait(lk, [&] { return r.warm_context != c; });
    r.main_wants = -1;
    if (c != r.main_context) {
        r.main_context = -1;   // the thread keeps off both while they change hands
        lk.unlock();
        switch_to(r.platform, c);
        lk.lock();
        r.main_context = c;
    }
    r.main_stretch = i;
    r.cold = !r.warmed[c][i];
    r.warmed[c][i] = true;
    r.changed.notify_all();
    double w = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    r.waited += w;
    if (w > r.longest_wait) r.longest_wait = w;
    return r.views[c];
}

void relay_stop(Relay& r) {
    if (!r.thread.joinable()) return;
    {
        std::lock_guard<std::mutex> g(r.lock);
        r.stop = true;
        r.changed.notify_all();
    }
    r.thread.join();
}
