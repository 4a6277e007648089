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

static void relay_run(Relay& r) {
    // Every program but the first one, in the order the show needs them.
    r.bind(r.platform, 1);
    ShowGl& second = r.views[1];
    setup_context(second);
    for (int i = 1; i < stretch_count; ++i) {
        build_scene_program(second, i);
        glFinish();
        std::lock_guard<std::mutex> g(r.lock);
        r.views[0].scenes[i] = second.scenes[i];
        r.built = i + 1;
        r.changed.notify_all();
    }
    r.bind(r.platform, -1);

    // Then the next stretch's code, in the context that will draw it.
    std::unique_lock<std::mutex> lk(r.lock);
    r.warm_context = -1;
    r.changed.notify_all();
    while (!r.stop) {
        int j = r.main_stretch + 1, c = j % 2;
        if (j >= stretch_count || r.warmed[c][j] || r.main_context != 1 - c) {
            r.changed.wait(lk);
            continue;
        }
        r.warm_context = c;
        lk.unlock();
        r.bind(r.platform, c);
        float t = warm_time(j);
        draw_frame(r.views[c], t, beat_pulse(t));
        glFinish();
        r.bind(r.platform, -1);
        lk.lock();
        r.warm_context = -1;
        r.warmed[c][j] = true;
        r.changed.notify_all();
    }
}

void relay_start(Relay& r) {
    r.views[1] = r.views[0];
    r.warm_context = 1;   // the thread sets it up first
    r.warmed[0][0] = true;
    r.thread = std::thread(relay_run, std::ref(r));
}

const ShowGl& relay_frame(Relay& r, float t, void (*switch_to)(void* platform, int c)) {
    auto start = std::chrono::steady_clock::now();
    int i = stretch_at(t), c = i % 2;
    std::unique_lock<std::mutex> lk(r.lock);
    r.changed.wait(lk, [&] { return r.built > i && r.warm_context != c; });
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
