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

// The last stretch built ahead of stretch i: the rest of i's context's run
// (a fade second after it) and the next run, in the other context.
static int ahead_end(int i) {
    int k = i + 1;
    while (k < stretch_count && stretch_context(k) == stretch_context(i)) ++k;
    while (k < stretch_count && stretch_context(k) != stretch_context(i)) ++k;
    return k - 1;
}

// The programs kept: the first stretch's, the one on screen and those ahead
// of it, and the last drawn in either context.
static bool wanted(const Relay& r, int i) {
    return i == 0 || (i >= r.main_stretch && i <= ahead_end(r.main_stretch)) || i == r.in_use[0] ||
           i == r.in_use[1];
}

// Takes the programs of context c no longer wanted out of its view into
// gone, for the caller to delete in c; returns how many.
static int take_unwanted(Relay& r, int c, GLuint* gone) {
    int n = 0;
    for (int i = 0; i < stretch_count; ++i) {
        if (stretch_context(i) != c || !r.built[i] || wanted(r, i)) continue;
        gone[n++] = r.views[c].scenes[i].program;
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

// The thread's work, one job at a time in the context the frame loop neither
// draws with nor waits for: deleting that context's programs left behind;
// building the next stretch's program; drawing it once.
static void* relay_run(void* p) {
    Relay& r = *static_cast<Relay*>(p);
    bool set_up[2] = {true, false};   // context 0 is the frame loop's, set up by init_show_gl
    pthread_mutex_lock(&r.lock);
    while (!r.stop) {
        int c = r.main_context < 0 ? -1 : 1 - r.main_context;
        bool free = c >= 0 && c != r.main_wants;
        int j = r.main_stretch + 1;   // the first ahead in c not drawn yet
        while (j <= ahead_end(r.main_stretch) && (stretch_context(j) != c || r.warmed[j])) ++j;
        GLuint gone[stretch_count];
        int n = free ? take_unwanted(r, c, gone) : 0;
        bool next = free && j <= ahead_end(r.main_stretch);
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
    r.views[1] = r.views[0];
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
        r.main_context = -1;   // the thread keeps off both while they change hands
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
