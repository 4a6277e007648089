#include "relay.h"

#include "torus.h"

#include <algorithm>
#include <malloc.h>
#include <time.h>

// A show time inside stretch j that shows the torus if any of it does, so
// that one draw generates the code of everything the stretch draws.
static float warm_time(int j) {
    float start = static_cast<float>(stretch_starts[j]);
    for (float t = start + 0.5f; t < stretch_finish(j); t += 0.5f)
        if (torus_frame(t).visible) return t;
    return start + 0.5f;
}

// How many stretches after the one on screen are built ahead: one in each
// of the other contexts.
static constexpr int built_ahead = context_count - 1;

// The programs kept: the first stretch's, the one on screen and those ahead
// of it, and the last drawn in each context.
static bool wanted(const Relay& r, int i) {
    if (i == 0 || (i >= r.main_stretch && i <= r.main_stretch + built_ahead)) return true;
    for (int c = 0; c < context_count; ++c)
        if (i == r.in_use[c]) return true;
    return false;
}

// Takes the programs of context c no longer wanted out of its view into
// gone, for the caller to delete in c; returns how many.
static int take_unwanted(Relay& r, int c, GLuint* gone) {
    int n = 0;
    for (int i = 0; i < stretch_count; ++i) {
        if (stretch_context(i) != c || !r.built[i] || wanted(r, i)) continue;
        gone[n++] = r.views[c].scenes[i].whole.program;
        gone[n++] = r.views[c].scenes[i].picture.program;   // 0 past act one, which GL ignores
        r.views[c].scenes[i] = SceneProgram{};
        r.built[i] = r.warmed[i] = false;
    }
    return n;
}

// Builds stretch i's program in its context c, current, into c's view,
// with the lock held on entry and on return. A scene text that failed once
// is not reported again by either builder.
static void build(Relay& r, int c, int i) {
    ShowGl& v = r.views[c];
    v.scene_ok = r.scene_ok;
    pthread_mutex_unlock(&r.lock);
    build_scene_program(v, i);
    pthread_mutex_lock(&r.lock);
    r.scene_ok = r.scene_ok && v.scene_ok;
    r.built[i] = true;
}

// Steady seconds.
static double now_seconds() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + 1e-9 * static_cast<double>(ts.tv_nsec);
}

// Whether the thread may take context c: the frame loop neither draws with
// it nor waits for it.
static bool free_context(const Relay& r, int c) {
    return r.main_context >= 0 && c != r.main_context && c != r.main_wants;
}

// The thread's work, one job at a time in a context the frame loop neither
// draws with nor waits for: deleting that context's programs left behind;
// building the program of a stretch ahead, the nearest first; drawing it
// once.
static void* relay_run(void* p) {
    Relay& r = *static_cast<Relay*>(p);
    bool set_up[context_count] = {true};   // context 0 is the frame loop's, set up by init_show_gl
    pthread_mutex_lock(&r.lock);
    while (!r.stop) {
        int j = r.main_stretch + 1;
        while (j <= r.main_stretch + built_ahead && j < stretch_count &&
               (r.warmed[j] || !free_context(r, stretch_context(j))))
            ++j;
        bool next = j <= r.main_stretch + built_ahead && j < stretch_count;
        GLuint gone[2 * stretch_count];
        int n = 0, c = next ? stretch_context(j) : -1;
        for (int k = 0; k < context_count && !next && n == 0; ++k)
            if (free_context(r, k)) n = take_unwanted(r, c = k, gone);
        if (next) n = take_unwanted(r, c, gone);
        if (n == 0 && !next) {
            pthread_cond_wait(&r.changed, &r.lock);
            continue;
        }
        r.warm_context = c;
        pthread_mutex_unlock(&r.lock);
        r.bind(r.platform, c);
        ShowGl& v = r.views[c];
        if (!set_up[c]) setup_context(v);
        set_up[c] = true;
        for (int k = 0; k < n; ++k) v.gl.glDeleteProgram(gone[k]);
        if (n > 0) malloc_trim(0);   // else the heap keeps what their code took, and grows
        pthread_mutex_lock(&r.lock);
        if (next && !r.built[j]) build(r, c, j);
        if (next) {
            pthread_mutex_unlock(&r.lock);
            float t = warm_time(j);
            warm_frame(v, t);
            // Its cost, for the frame loop to start it where it fits: the
            // quicker of two frames at an eighth of the size.
            float quickest = 1.0f;
            for (int k = 0; k < 2; ++k) {
                glFinish();
                double start = now_seconds();
                XUpscaleDraw d;   // the picture alone
                d.w = v.width / 8;
                d.h = v.height / 8;
                d.parts[part_picture] = {0, 0, d.w, d.h};
                draw_for_x_upscale(v, v.warm_targets, t, 0.0f, d);
                glFinish();
                quickest = std::min(quickest, static_cast<float>(now_seconds() - start));
            }
            v.gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
            pthread_mutex_lock(&r.lock);
            r.guessed[j] = 64.0f * quickest;
            r.warmed[j] = true;
            r.in_use[c] = j;
        }
        pthread_mutex_unlock(&r.lock);
        glFinish();
        r.bind(r.platform, -1);
        pthread_mutex_lock(&r.lock);
        r.warm_context = -1;
        pthread_cond_broadcast(&r.changed);
    }
    pthread_mutex_unlock(&r.lock);
    return nullptr;
}

bool relay_start(Relay& r) {
    for (int c = 1; c < context_count; ++c) r.views[c] = r.views[0];
    r.scene_ok = r.views[0].scene_ok;
    r.built[0] = true;   // by init_show_gl
    r.started = pthread_create(&r.thread, nullptr, relay_run, &r) == 0;
    return r.started;
}

const ShowGl& relay_frame(Relay& r, float t, void (*switch_to)(void* platform, int c)) {
    double start = now_seconds();
    int i = stretch_at(t), c = stretch_context(i);
    pthread_mutex_lock(&r.lock);
    r.in_use[r.main_context] = r.main_stretch;   // the last frame was drawn
    r.main_wants = c;   // the thread takes no new job in c meanwhile
    while (r.warm_context == c) pthread_cond_wait(&r.changed, &r.lock);
    r.main_wants = -1;
    if (c != r.main_context) {
        r.main_context = -1;   // the thread keeps off all while they change hands
        pthread_mutex_unlock(&r.lock);
        switch_to(r.platform, c);
        pthread_mutex_lock(&r.lock);
        r.main_context = c;
    }
    r.main_stretch = i;
    pthread_cond_broadcast(&r.changed);
    if (!r.built[i]) build(r, c, i);   // a jump to a stretch left behind or far ahead
    r.cold = !r.warmed[i];
    r.frame_guess = r.guessed[i];
    r.warmed[i] = true;
    pthread_cond_broadcast(&r.changed);
    double w = now_seconds() - start;
    r.waited += w;
    if (w > r.longest_wait) r.longest_wait = w;
    pthread_mutex_unlock(&r.lock);
    return r.views[c];
}

void relay_stop(Relay& r) {
    if (!r.started) return;
    pthread_mutex_lock(&r.lock);
    r.stop = true;
    pthread_cond_broadcast(&r.changed);
    pthread_mutex_unlock(&r.lock);
    pthread_join(r.thread, nullptr);
    r.started = false;
}
