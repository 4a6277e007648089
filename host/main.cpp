// The show's host: one X11 window with a GL 3.3 core context, the frame loop
// with its clock and controls, and the tear-down. main() runs the steps in
// order; a step that fails has said why in one line.
#include "audio.h"
#include "relay.h"
#include "resolution.h"
#include "show.h"
#include "window.h"
#include "x_upscale.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

// The address space the show needs, in MB: llvmpipe's code generator, and a
// stack and a heap arena for each of its threads (1.1 GB at its peak with 8
// threads at 1920x1080; more threads on more cores). Below it the driver
// fails inside itself, one way or another, without a word.
static const long address_space_mb = 2048;

// Standard input, output and error open, on /dev/null where they were
// closed: else the X connection may take descriptor 2, and a library's
// warning goes into the X stream.
static void open_standard_files() {
    int fd;
    do fd = open("/dev/null", O_RDWR);
    while (fd >= 0 && fd < 3);
    close(fd);
}

// A limit on the address space below what the show needs, said before the
// GL driver fails inside itself without a word.
static bool address_space_enough() {
    rlimit limit;
    if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= static_cast<rlim_t>(address_space_mb) << 20)
        return true;
    std::fprintf(stderr, "64k: needs %ld MB of address space, has %ld (ulimit -v)\n", address_space_mb,
                 static_cast<long>(limit.rlim_cur >> 20));
    return false;
}

// The picture's clock without sound: steady, whatever the wall clock does.
static timeval steady_now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return {ts.tv_sec, ts.tv_nsec / 1000};
}

static float seconds_since(const timeval& start) { return wall_seconds_between(start, steady_now()); }

// The GL table and the programs: the first stretch's only when the warming
// thread builds the rest, else all of them.
static bool build_programs(Host& h, Relay& relay) {
    relay.bind = bind_on_pbuffer;
    relay.platform = &h.glx;
    ShowGl& show = relay.views[0];
    if (const char* missing = load_gl_api(show.gl, reinterpret_cast<GlProcLoader>(&glXGetProcAddressARB))) {
        std::fprintf(stderr, "64k: the GL driver lacks %s\n", missing);
        return false;
    }
    if (init_show_gl(show, h.width, h.height, {.stretches = h.relayed ? 1 : stretch_count}) == Built::nothing)
        return fail("the GL driver cannot build the show's programs");
    if (h.relayed && !relay_start(relay)) {
        fail("cannot create the relay thread: programs built first");
        for (int i = 1; i < stretch_count; ++i) build_scene_program(show, i);
        h.relayed = false;
    }
    return true;
}

// What the window's events asked for since the last frame: false to quit.
// Keeps the window's size.
static bool take_events(const Host& h, int& window_width, int& window_height) {
    Display* dpy = h.glx.dpy;
    while (XPending(dpy)) {
        XEvent ev;
        XNextEvent(dpy, &ev);
        if (ev.type == KeyPress) {
            KeySym sym = XLookupKeysym(&ev.xkey, 0);
            if (sym == key_syms[key_escape] || sym == key_syms[key_q]) return false;
        } else if (ev.type == ButtonPress) {
            return false;
        } else if (ev.type == ClientMessage) {
            if (static_cast<Atom>(ev.xclient.data.l[0]) == h.delete_atom) return false;
        } else if (ev.type == ConfigureNotify) {
            window_width = ev.xconfigure.width;
            window_height = ev.xconfigure.height;
        } else if (ev.type == DestroyNotify) {
            end_show("the window was destroyed");
        }
    }
    return true;
}

// The keys held and newly pressed since the previous keymap.
static KeyInput read_keys(Display* dpy, const KeyPosition (&keys)[key_count], Keymap& keymap,
                          const Keymap& previous) {
    XQueryKeymap(dpy, reinterpret_cast<char*>(keymap.data()));
    KeyInput input;
    input.escape_held = key_held(keymap, keys[key_escape]);
    input.q_held = key_held(keymap, keys[key_q]);
    input.n_edge = key_edge(keymap, previous, keys[key_n]);
    input.y_edge = key_edge(keymap, previous, keys[key_y]);
    input.return_edge = key_edge(keymap, previous, keys[key_return]);
    input.space_edge = key_edge(keymap, previous, keys[key_space]);
    return input;
}

// The frame loop, until a quit. The picture is drawn at an internal size the
// controller picks from the frame times, unless pinned at full size, and
// scaled up to fill the window, whatever size the window now has.
static void play(Host& h, Relay& relay) {
    Display* dpy = h.glx.dpy;
    const int width = h.width, height = h.height;
    KeyPosition keys[key_count];
    for (int k = 0; k < key_count; ++k) keys[k] = key_position(XKeysymToKeycode(dpy, key_syms[k]));
    Keymap keymap{}, previous_keymap{};
    start_audio_thread();
    const timeval start_time = steady_now();
    float visual_time_offset = 0.0f;
    // Drawn smaller, the picture is scaled up by the X server; without its
    // RENDER extension (no server lacks it these days) always at full size.
    XUpscale server;
    const bool server_scales = open_x_upscale(server, dpy, h.glx.win, h.visual->visual);
    const char* pin = std::getenv("ZD64K_FULL_RES");
    bool full_res = (pin && *pin && *pin != '0') || !server_scales;
    ResolutionControl resolution;
    XUpscaleTargets targets[context_count];   // one for each context
    int window_width = width, window_height = height;
    float frame_start = seconds_since(start_time);

    while (take_events(h, window_width, window_height)) {
        KeyInput input = read_keys(dpy, keys, keymap, previous_keymap);
        ClockReading clock{audio_clock.load(std::memory_order_relaxed), seconds_since(start_time)};
        ControlResult r = apply_controls(input, clock, visual_time_offset);
        if (r.quit) break;
        visual_time_offset = r.visual_time_offset;
        if (r.audio_offset_changed) audio_time_offset.store(r.audio_time_offset, std::memory_order_relaxed);
        previous_keymap = keymap;

        ClockReading now{audio_clock.load(std::memory_order_relaxed), seconds_since(start_time)};
        float t = clock_seconds(now) + visual_time_offset;
        const ShowGl& view = h.relayed ? relay_frame(relay, t, bind_on_window) : relay.views[0];
        int level = full_res ? 0 : next_level(resolution, now.wall - frame_start, stretch_at(t), relay.frame_guess);
        frame_start = now.wall;
        int w = scaled_size(width, level), ht = scaled_size(height, level);
        bool direct = !server_scales || (w == width && ht == height && window_width == width && window_height == height);
        const int c = h.relayed ? &view - relay.views : 0;   // each context its own targets
        if (direct) {
            draw_frame(view, t, beat_pulse(t));
            glXSwapBuffers(dpy, h.glx.win);
        } else {
            draw_x_upscaled(server, view, targets[c], t,
                            {w, ht, 0, window_width, window_height,
                             fit_picture(window_width, window_height, width, height)});
        }
    }
    if (server_scales) close_x_upscale(server);
}

int main(int argc, char** argv) {
    open_standard_files();
    // The sound library grows a shared-memory file: past a file-size limit
    // its write fails and the show plays on without sound, not killed.
    signal(SIGXFSZ, SIG_IGN);
    if (!address_space_enough()) return 1;
    // The audio thread first, at the default weight; then this thread
    // lowers its own, and the GL driver's threads and the relay that it
    // creates inherit that: the audio thread comes first without privileges.
    // Where no thread can be created, the GL driver's own (llvmpipe's) are
    // not either, and it would wait for them for ever.
    if (!create_audio_thread()) return !fail("cannot create the audio thread (ulimit -u)");
    nice(frame_loop_nice_step);
    Host h;
    if (!open_display(h) || !choose_config(h)) return 1;
    Relay relay;
    bool windowed = windowed_from_args(argc, argv);
    int width = windowed ? windowed_width : DisplayWidth(h.glx.dpy, h.screen);
    int height = windowed ? windowed_height : DisplayHeight(h.glx.dpy, h.screen);
    if (!open_window(h, width, height, !windowed, "64k") || !create_contexts(h) || !build_programs(h, relay))
        return 1;
    play(h, relay);
    relay_stop(relay);
    close_window(h);
    return 0;
}
