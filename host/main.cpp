// The show's host: one X11 window with a GL 3.3 core context, the frame loop
// with its clock and controls, and the tear-down.
#include "audio.h"
#include "relay.h"
#include "resolution.h"
#include "show.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <GL/glx.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

typedef GLXContext (*CreateContextAttribsProc)(Display*, GLXFBConfig, GLXContext, Bool, const int*);

static const long event_mask = KeyPressMask | ButtonPressMask | StructureNotifyMask | FocusChangeMask;

// Start-up failures the show cannot run without: one line, non-zero exit.
static int fail(const char* what) {
    std::fprintf(stderr, "64k: %s\n", what);
    return 1;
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

// The two contexts of the relay: the frame loop draws into the window, the
// warming thread into a small pbuffer of the same configuration.
struct GlxPlatform {
    Display* dpy;
    Window win;
    GLXPbuffer pbuffer;
    GLXContext contexts[2];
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

static float wall_seconds(const timeval& start) {
    timeval now;
    gettimeofday(&now, nullptr);
    return wall_seconds_between(start, now);
}

int main(int argc, char** argv) {
    // The audio thread first, at the default weight; then this thread
    // lowers its own, and the GL driver's threads and the relay that it
    // creates inherit that: the audio thread comes first without privileges.
    create_audio_thread();
    nice(frame_loop_nice_step);
    XInitThreads();   // the warming thread binds its context too
    XSetIOErrorHandler(display_lost);
    XSetErrorHandler(x_error);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return fail("cannot open the X display (is DISPLAY set?)");
    int screen = DefaultScreen(dpy);
    Window root = RootWindow(dpy, screen);

    // A configuration that also makes pbuffers, for the second context's
    // small target; any window configuration when there is none.
    int fb_attributes[] = {
        GLX_X_RENDERABLE, True, GLX_DRAWABLE_TYPE, GLX_WINDOW_BIT | GLX_PBUFFER_BIT, GLX_RENDER_TYPE, GLX_RGBA_BIT,
        GLX_DOUBLEBUFFER, True, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8,
        GLX_DEPTH_SIZE, 24, None};
    int count = 0;
    GLXFBConfig* configs = glXChooseFBConfig(dpy, screen, fb_attributes, &count);
    bool pbuffers = configs && count > 0;
    if (!pbuffers) {
        fb_attributes[3] = GLX_WINDOW_BIT;
        configs = glXChooseFBConfig(dpy, screen, fb_attributes, &count);
    }
    if (!configs || count < 1) return fail("no GLX framebuffer configuration with 8-bit RGB and 24-bit depth");
    GLXFBConfig config = configs[0];
    XVisualInfo* visual = glXGetVisualFromFBConfig(dpy, config);
    if (!visual) return fail("the GLX framebuffer configuration has no X visual");
    Colormap colormap = XCreateColormap(dpy, root, visual->visual, AllocNone);

    bool windowed = windowed_from_args(argc, argv);
    int width = windowed ? windowed_width : DisplayWidth(dpy, screen);
    int height = windowed ? windowed_height : DisplayHeight(dpy, screen);

    XSetWindowAttributes wa;
    std::memset(&wa, 0, sizeof wa);
    wa.colormap = colormap;
    wa.event_mask = event_mask;
    Window win = XCreateWindow(dpy, root, 0, 0, width, height, 0, visual->depth, InputOutput,
                               visual->visual, CWColormap | CWEventMask, &wa);
    XStoreName(dpy, win, "64k");
    Atom delete_atom = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(dpy, win, &delete_atom, 1);
    XMapRaised(dpy, win);
    for (XEvent ev;;) {   // wait for the map; whatever came before is dropped
        XNextEvent(dpy, &ev);
        if (ev.type == MapNotify) break;
    }
    XSelectInput(dpy, win, event_mask);
    if (!windowed) request_fullscreen(dpy, root, win);

    auto create_context = reinterpret_cast<CreateContextAttribsProc>(
        glXGetProcAddressARB(reinterpret_cast<const GLubyte*>("glXCreateContextAttribsARB")));
    if (!create_context) return fail("the GL driver has no glXCreateContextAttribsARB");
    static const int context_attributes[] = {
        GLX_CONTEXT_MAJOR_VERSION_ARB, 3, GLX_CONTEXT_MINOR_VERSION_ARB, 3,
        GLX_CONTEXT_PROFILE_MASK_ARB, GLX_CONTEXT_CORE_PROFILE_BIT_ARB, None};
    GLXContext context = create_context(dpy, config, nullptr, True, context_attributes);
    if (!context) return fail("cannot create an OpenGL 3.3 core context");
    if (!glXMakeCurrent(dpy, win, context)) return fail("cannot make the OpenGL context current");

    // The second context and its pbuffer; without them every program is
    // built before the first frame and the window's context draws them all.
    static const int pbuffer_attributes[] = {GLX_PBUFFER_WIDTH, 16, GLX_PBUFFER_HEIGHT, 16, None};
    GlxPlatform glx{dpy, win, pbuffers ? glXCreatePbuffer(dpy, config, pbuffer_attributes) : 0,
                    {context, pbuffers ? create_context(dpy, config, context, True, context_attributes) : nullptr}};
    bool relayed = glx.pbuffer && glx.contexts[1];

    Relay relay;
    relay.bind = bind_on_pbuffer;
    relay.platform = &glx;
    ShowGl& show = relay.views[0];
    if (const char* missing = load_gl_api(show.gl, reinterpret_cast<GlProcLoader>(&glXGetProcAddressARB))) {
        std::fprintf(stderr, "64k: the GL driver lacks %s\n", missing);
        return 1;
    }
    init_show_gl(show, width, height, nullptr, nullptr, nullptr, nullptr, SceneBuild::stretches,
                 relayed ? 1 : stretch_count);
    if (relayed) relay_start(relay);

    KeyPosition keys[key_count];
    for (int k = 0; k < key_count; ++k) keys[k] = key_position(XKeysymToKeycode(dpy, key_syms[k]));
    Keymap keymap{}, previous_keymap{};
    start_audio_thread();
    timeval start_time;
    gettimeofday(&start_time, nullptr);
    float visual_time_offset = 0.0f;

    // The picture is drawn at an internal size the controller picks from
    // the frame times, unless pinned at full size, and scaled up to fill the
    // window, whatever size the window now has.
    const char* pin = std::getenv("ZD64K_FULL_RES");
    bool full_res = pin && *pin && *pin != '0';
    ResolutionControl resolution;
    Target targets[2];   // one for each context
    int window_width = width, window_height = height;
    float frame_start = wall_seconds(start_time);

    for (bool running = true; running;) {
        while (running && XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == KeyPress) {
                KeySym sym = XLookupKeysym(&ev.xkey, 0);
                if (sym == key_syms[key_escape] || sym == key_syms[key_q]) running = false;
            } else if (ev.type == ButtonPress) {
                running = false;
            } else if (ev.type == ClientMessage) {
                if (static_cast<Atom>(ev.xclient.data.l[0]) == delete_atom) running = false;
            } else if (ev.type == ConfigureNotify) {
                window_width = ev.xconfigure.width;
                window_height = ev.xconfigure.height;
            } else if (ev.type == DestroyNotify) {
                end_show("the window was destroyed");
            }
        }
        if (!running) break;

        XQueryKeymap(dpy, reinterpret_cast<char*>(keymap.data()));
        KeyInput input;
        input.escape_held = key_held(keymap, keys[key_escape]);
        input.q_held = key_held(keymap, keys[key_q]);
        input.n_edge = key_edge(keymap, previous_keymap, keys[key_n]);
        input.y_edge = key_edge(keymap, previous_keymap, keys[key_y]);
        input.return_edge = key_edge(keymap, previous_keymap, keys[key_return]);
        input.space_edge = key_edge(keymap, previous_keymap, keys[key_space]);
        ClockReading clock{audio_clock.load(std::memory_order_relaxed), wall_seconds(start_time)};
        ControlResult r = apply_controls(input, clock, visual_time_offset);
        if (r.quit) break;
        visual_time_offset = r.visual_time_offset;
        if (r.audio_offset_changed) audio_time_offset.store(r.audio_time_offset, std::memory_order_relaxed);
        previous_keymap = keymap;

        ClockReading now{audio_clock.load(std::memory_order_relaxed), wall_seconds(start_time)};
        float t = clock_seconds(now) + visual_time_offset;
        int level = full_res ? 0 : next_level(resolution, now.wall - frame_start, stretch_at(t));
        frame_start = now.wall;
        const ShowGl& view = relayed ? relay_frame(relay, t, bind_on_window) : show;
        int w = scaled_size(width, level), h = scaled_size(height, level);
        bool direct = w == width && h == height && window_width == width && window_height == height;
        Target& target = targets[relayed ? &view - relay.views : 0];   // each context its own
        if (direct) draw_frame(view, t, beat_pulse(t));
        else draw_scaled(view, target, t, beat_pulse(t), w, h, 0, window_width, window_height,
                         fit_picture(window_width, window_height, width, height));
        glXSwapBuffers(dpy, win);
    }

    relay_stop(relay);
    glXMakeCurrent(dpy, None, nullptr);
    glXDestroyContext(dpy, context);
    if (glx.contexts[1]) glXDestroyContext(dpy, glx.contexts[1]);
    if (glx.pbuffer) glXDestroyPbuffer(dpy, glx.pbuffer);
    XDestroyWindow(dpy, win);
    XCloseDisplay(dpy);
    return 0;
}
