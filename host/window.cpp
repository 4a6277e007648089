#include "window.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

const char* host_name = "64k";
int bad_picture_error = -1;

typedef GLXContext (*CreateContextAttribsProc)(Display*, GLXFBConfig, GLXContext, Bool, const int*);

static const long event_mask = KeyPressMask | ButtonPressMask | StructureNotifyMask | FocusChangeMask;

bool fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", host_name, what);
    return false;
}

// Ends the show at once with one line and status 1, when the display is lost
// or the window destroyed from outside. Xlib's own handlers say as much but
// end with exit(), whose clean-up of the GL driver runs while the warming
// thread is still generating code in it, and that now and then crashes the
// process. Both threads make X calls: the second to get here waits for the
// first to end the process.
[[noreturn]] void end_show(const char* why) {
    static std::atomic<bool> said{false};
    if (said.exchange(true))
        for (;;) pause();
    std::fprintf(stderr, "%s: %s\n", host_name, why);
    _exit(1);
}

// The display lost mid-show (its server ended, the connection broke).
static int display_lost(Display*) { end_show("lost the connection to the X display"); }

// A request refused: after the show's window was destroyed from outside,
// the next call that draws into it.
static int x_error(Display*, XErrorEvent* e) {
    end_show(e->error_code == BadWindow || e->error_code == BadDrawable || e->error_code == bad_picture_error
                 ? "the window was destroyed"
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

// No descriptor left to open (the GL driver, unable to open its files,
// offers no configuration; Xlib no connection).
static bool out_of_files() {
    int fd = open("/dev/null", O_RDONLY);
    if (fd >= 0) close(fd);
    return fd < 0 && errno == EMFILE;
}

void bind_on_pbuffer(void* p, int c) {
    auto* g = static_cast<GlxPlatform*>(p);
    if (c < 0) glXMakeCurrent(g->dpy, None, nullptr);
    else glXMakeCurrent(g->dpy, g->pbuffer, g->contexts[c]);
}

void bind_on_window(void* p, int c) {
    auto* g = static_cast<GlxPlatform*>(p);
    glXMakeCurrent(g->dpy, g->win, g->contexts[c]);
}

bool open_display(Host& h) {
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
bool choose_config(Host& h) {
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
    XFree(configs);   // the configuration itself stays the display's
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

// The window, mapped, width x height, asked to fill the screen when
// fullscreen. Requests refused from here until the contexts are made are
// noted.
bool open_window(Host& h, int width, int height, bool fullscreen, const char* title) {
    Display* dpy = h.glx.dpy;
    XSetErrorHandler(note_refusal);
    Window root = RootWindow(dpy, h.screen);
    h.width = width;
    h.height = height;
    XSetWindowAttributes wa;
    std::memset(&wa, 0, sizeof wa);
    wa.colormap = XCreateColormap(dpy, root, h.visual->visual, AllocNone);
    wa.event_mask = event_mask;
    Window win = XCreateWindow(dpy, root, 0, 0, h.width, h.height, 0, h.visual->depth, InputOutput,
                               h.visual->visual, CWColormap | CWEventMask, &wa);
    h.glx.win = win;
    XSync(dpy, False);
    if (refused) return fail("cannot create an OpenGL 3.3 core context: the screen refuses its window");
    XStoreName(dpy, win, title);
    h.delete_atom = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(dpy, win, &h.delete_atom, 1);
    XMapRaised(dpy, win);
    for (XEvent ev;;) {   // wait for the map; whatever came before is dropped
        XNextEvent(dpy, &ev);
        if (ev.type == MapNotify) break;
    }
    XSelectInput(dpy, win, event_mask);
    if (fullscreen) request_fullscreen(dpy, root, win);
    return true;
}

// The window's GL 3.3 core context, current; and the relay's other contexts
// and their pbuffer where the configuration allows, without which every
// program is built before the first frame and the window's context draws
// them all.
bool create_contexts(Host& h) {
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
        for (int c = 1; c < context_count; ++c)
            h.glx.contexts[c] = create_context(dpy, h.config, context, True, context_attributes);
        XSync(dpy, False);
    }
    if (refused) h.glx = {dpy, h.glx.win, 0, {context}};   // none is used or destroyed
    h.relayed = h.glx.pbuffer;
    for (int c = 1; c < context_count; ++c) h.relayed = h.relayed && h.glx.contexts[c];
    XSetErrorHandler(x_error);
    return true;
}

void close_window(Host& h) {
    Display* dpy = h.glx.dpy;
    glXMakeCurrent(dpy, None, nullptr);
    glXDestroyContext(dpy, h.glx.contexts[0]);
    for (int c = 1; c < context_count; ++c)
        if (h.glx.contexts[c]) glXDestroyContext(dpy, h.glx.contexts[c]);
    if (h.glx.pbuffer) glXDestroyPbuffer(dpy, h.glx.pbuffer);
    XDestroyWindow(dpy, h.glx.win);
    XFree(h.visual);
    XCloseDisplay(dpy);
}

