// The show's host: one X11 window with a GL 3.3 core context, the frame loop
// with its clock and controls, and the tear-down. main() runs the steps in
// order; a step that fails has said why in one line.
#include "audio.h"
#include "relay.h"
#include "resolution.h"
#include "show.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <GL/glx.h>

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

typedef GLXContext (*CreateContextAttribsProc)(Display*, GLXFBConfig, GLXContext, Bool, const int*);

static const long event_mask = KeyPressMask | ButtonPressMask | StructureNotifyMask | FocusChangeMask;

// The address space the show needs, in MB: llvmpipe's code generator, and a
// stack and a heap arena for each of its threads (1.1 GB at its peak with 8
// threads at 1920x1080; more threads on more cores). Below it the driver
// fails inside itself, one way or another, without a word.
static const long address_space_mb = 2048;

// Start-up failures the show cannot run without: one line, non-zero exit.
static bool fail(const char* what) {
    std::fprintf(stderr, "64k: %s\n", what);
    return false;
}

// Ends the show at once with one line and status 1, when the display is lost
// or the window destroyed from outside. Xlib's own handlers say as much but
// end with exit(), whose clean-up of the GL driver runs while the warming
// thread is still generating code in it, and that now and then crashes the
// process. Both threads make X calls: the second to get here waits for the
// first to end the process.
[[noreturn]] static void end_show(const char* why) {
    static std::atomic<bool> said{false};
    if (said.exchange(true))
        for (;;) pause();
    std::fprintf(stderr, "64k: %s\n", why);
    _exit(1);
}

// The display lost mid-show (its server ended, the connection broke).
static int display_lost(Display*) { end_show("lost the connection to the X display"); }

// A request refused: after the show's window was destroyed from outside,
// the next call that draws into it.
static int x_error(Display*, XErrorEvent* e) {
    end_show(e->error_code == BadWindow || e->error_code == BadDrawable ? "the window was destroyed"
                                                                           : "the X display refused a request");
}

// While the window and the contexts are made, a refused request is the
// failure of the call that made it: a driver without GL 3.3 core refuses the
// context, a 16-bit screen the window of an 8-bit RGB configuration.
static bool refused = false;
static int note_refusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}

// Standard input, output and error open, on /dev/null where they were
// closed: else the X connection may take descriptor 2, and a library's
// warning goes into the X stream.
static void open_standard_files() {
    int fd;
    do fd = open("/dev/null", O_RDWR);
    while (fd >= 0 && fd < 3);
    close(fd);
}

// No descriptor left to open (the GL driver, unable to open its files,
// offers no configuration; Xlib no connection).
static bool out_of_files() {
    int fd = open("/dev/null", O_RDONLY);
    if (fd >= 0) close(fd);
    return fd < 0 && errno == EMFILE;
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

// The display, the window, and the relay's two contexts: the frame loop
// draws into the window, the warming thread into a small pbuffer of the same
// configuration.
struct GlxPlatform {
    Display* dpy = nullptr;
    Window win = 0;
    GLXPbuffer pbuffer = 0;
    GLXContext contexts[2] = {nullptr, nullptr};
};

struct Host {
    GlxPlatform glx;
    int screen = 0;
    GLXFBConfig config = nullptr;
    bool pbuffers = false;      // the configuration also makes pbuffers
    XVisualInfo* visual = nullptr;
    Atom delete_atom = 0;
    int width = 0, height = 0;   // the show's size: the window's at start-up
    bool relayed = false;        // two contexts and the warming thread
};

static void bind_on_pbuffer(void* p, int c) {
    auto* g = static_cast<GlxPlatform*>(p);
    if (c < 0) glXMakeCurrent(g->dpy, None, nullptr);
    else glXMakeCurrent(g->dpy, g->pbuffer, g->contexts[c]);
}

static void bind_on_window(void* p, int c) {
    auto* g = static_cast<GlxPlatform*>(p);
    glXMakeCurrent(g->dpy, g->win, g->contexts[c]);
}

// The picture's clock without sound: steady, whatever the wall clock does.
static timeval steady_now() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return {ts.tv_sec, ts.tv_nsec / 1000};
}

static float seconds_since(const timeval& start) { return wall_seconds_between(start, steady_now()); }

static bool open_display(Host& h) {
    XInitThreads();   // the warming thread binds its context too
    XSetIOErrorHandler(display_lost);
    XSetErrorHandler(x_error);
    h.glx.dpy = XOpenDisplay(nullptr);
    if (!h.glx.dpy)
        return fail(out_of_files() ? "out of file descriptors (ulimit -n)" : "cannot open the X display (is DISPLAY set?)");
    h.screen = DefaultScreen(h.glx.dpy);
    return true;
}

// A configuration that also makes pbuffers, for the second context's small
// target; any window configuration when there is none.
static bool choose_config(Host& h) {
    int fb_attributes[] = {
        GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT | GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
        GLX_DOUBLEBUFFER, True, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
        GLX_DEPTH_SIZE, 24, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(h.glx.dpy, h.screen, fb_attributes, &count);
    h.pbuffers = configs && count > 0;
    if (!h.pbuffers) {
        fb_attributes[3] = GLX_WINDOW_BIT;
        configs = glXChooseFBConfig(h.glx.dpy, h.screen, fb_attributes, &count);
    }
    if (!configs || count < 1)
        return fail(out_of_files() ? "out of file descriptors (ulimit -n)"
                                   : "no GLX framebuffer configuration with 8-bit RGB and 24-bit depth");
    h.config = configs[0];
    h.visual = glXGetVisualFromFBConfig(h.glx.dpy, h.config);
    if (!h.visual) return fail("the GLX framebuffer configuration has no X visual");
    return true;
}

static void request_fullscreen(Display* dpy, Window root, Window win) {
    XEvent ev;
    std::memset(&ev, 0, sizeof ev);
    ev.xclient.type = ClientMessage;
    ev.xclient.window = win;
    ev.xclient.message_type = XInternAtom(dpy, "_NET_WM_STATE", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = 1;   // add the state
    ev.xclient.data.l[1] = static_cast<long>(XInternAtom(dpy, "_NET_WM_STATE_FULLSCREEN", False));
    XSendEvent(dpy, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
}

// The window, mapped, at the show's size: the screen's, or 1280x720.
// Requests refused from here until the contexts are made are noted.
static bool open_window(Host& h, bool windowed) {
    Display* dpy = h.glx.dpy;
    XSetErrorHandler(note_refusal);
    Window root = RootWindow(dpy, h.screen);
    h.width = windowed ? windowed_width : DisplayWidth(dpy, h.screen);
    h.height = windowed ? windowed_height : DisplayHeight(dpy, h.screen);
    XSetWindowAttributes wa;
    std::memset(&wa, 0, sizeof wa);
    wa.colormap = XCreateColormap(dpy, root, h.visual->visual, AllocNone);
    wa.event_mask = event_mask;
    Window win = XCreateWindow(dpy, root, 0, 0, h.width, h.height, 0, h.visual->depth, InputOutput,
                               h.visual->visual, CWColormap | CWEventMask, &wa);
    h.glx.win = win;
    XSync(dpy, False);
    if (refused) return fail("cannot create an OpenGL 3.3 core context: the screen refuses its window");
    XStoreName(dpy, win, "64k");
    h.delete_atom = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(dpy, win, &h.delete_atom, 1);
    XMapRaised(dpy, win);
    for (XEvent ev;;) {   // wait for the map; whatever came before is dropped
        XNextEvent(dpy, &ev);
        if (ev.type == MapNotify) break;
    }
    XSelectInput(dpy, win, event_mask);
    if (!windowed) request_fullscreen(dpy, root, win);
    return true;
}

// The window's GL 3.3 core context, current; and the second context and its
// pbuffer where the configuration allows, without which every program is
// built before the first frame and the window's context draws them all.
static bool create_contexts(Host& h) {
    Display* dpy = h.glx.dpy;
    auto create_context = reinterpret_cast<CreateContextAttribsProc>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    if (!create_context) return fail("the GL driver has no glXCreateContextAttribsARB");
    static const int context_attributes[] = {
        GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 3,
        GLX_CONTEXT_PROFILE_MASK_ARB, GLX_CONTEXT_CORE_PROFILE_BIT_ARB, None};
    GLXContext context = create_context(dpy, h.config, nullptr, True, context_attributes);
    XSync(dpy, False);
    h.glx.contexts[0] = refused ? nullptr : context;
    if (!h.glx.contexts[0]) return fail("cannot create an OpenGL 3.3 core context");
    if (!glXMakeCurrent(dpy, h.glx.win, context)) return fail("cannot make the OpenGL context current");
    static const int pbuffer_attributes[] = {GLX_PBUFFER_WIDTH, 16, GLX_PBUFFER_HEIGHT, 16, None};
    if (h.pbuffers) {
        h.glx.pbuffer = glXCreatePbuffer(dpy, h.config, pbuffer_attributes);
        h.glx.contexts[1] = create_context(dpy, h.config, context, True, context_attributes);
        XSync(dpy, False);
    }
    if (refused) h.glx = {dpy, h.glx.win, 0, {context, nullptr}};   // neither is used or destroyed
    h.relayed = h.glx.pbuffer && h.glx.contexts[1];
    XSetErrorHandler(x_error);
    return true;
}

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
    const char* pin = std::getenv("ZD64K_FULL_RES");
    bool full_res = pin && *pin && *pin != '0';
    ResolutionControl resolution;
    Target targets[2];   // one for each context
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
        int level = full_res ? 0 : next_level(resolution, now.wall - frame_start, stretch_at(t));
        frame_start = now.wall;
        const ShowGl& view = h.relayed ? relay_frame(relay, t, bind_on_window) : relay.views[0];
        int w = scaled_size(width, level), ht = scaled_size(height, level);
        bool direct = w == width && ht == height && window_width == width && window_height == height;
        Target& target = targets[h.relayed ? &view - relay.views : 0];   // each context its own
        if (direct) draw_frame(view, t, beat_pulse(t));
        else draw_scaled(view, target, t, beat_pulse(t),
                         {w, ht, 0, window_width, window_height,
                          fit_picture(window_width, window_height, width, height)});
        glXSwapBuffers(dpy, h.glx.win);
    }
}

static void close_host(Host& h, Relay& relay) {
    Display* dpy = h.glx.dpy;
    relay_stop(relay);
    glXMakeCurrent(dpy, None, nullptr);
    glXDestroyContext(dpy, h.glx.contexts[0]);
    if (h.glx.contexts[1]) glXDestroyContext(dpy, h.glx.contexts[1]);
    if (h.glx.pbuffer) glXDestroyPbuffer(dpy, h.glx.pbuffer);
    XDestroyWindow(dpy, h.glx.win);
    XCloseDisplay(dpy);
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
    if (!open_window(h, windowed_from_args(argc, argv)) || !create_contexts(h) || !build_programs(h, relay))
        return 1;
    play(h, relay);
    close_host(h, relay);
    return 0;
}
