// The show's window and its GL 3.3 core contexts through GLX: the display,
// a configuration, the window, the frame loop's context and, where the
// configuration allows, more contexts on a small pbuffer that share its
// objects (the relay's, or a tool's builder's). Each step says why in one
// line when it fails.
#pragma once
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <GL/glx.h>

#include "show.h"

// The first word of every message: the program's name.
extern const char* host_name;

// The display, the window, and the relay's contexts: the frame loop draws
// into the window, the warming thread into a small pbuffer of the same
// configuration.
struct GlxPlatform {
    Display* dpy = nullptr;
    Window win = 0;
    GLXPbuffer pbuffer = 0;
    GLXContext contexts[context_count] = {};
};

struct Host {
    GlxPlatform glx;
    int screen = 0;
    GLXFBConfig config = nullptr;
    bool pbuffers = false;      // the configuration also makes pbuffers
    XVisualInfo* visual = nullptr;
    Atom delete_atom = 0;
    int width = 0, height = 0;   // the show's size: the window's at start-up
    bool relayed = false;        // the relay's contexts and its warming thread
};

// RENDER's BadPicture once the X server's upscale is set up: drawing into
// the picture of a window destroyed from outside fails with it.
extern int bad_picture_error;

// "name: what" on standard error; false.
bool fail(const char* what);
// Ends the program at once with one line and status 1 (see window.cpp).
[[noreturn]] void end_show(const char* why);

bool open_display(Host& h);
bool choose_config(Host& h);
bool open_window(Host& h, int width, int height, bool fullscreen, const char* title);
bool create_contexts(Host& h);
void close_window(Host& h);

// Context c made current (-1: none) on the pbuffer, or on the window.
void bind_on_pbuffer(void* platform, int c);
void bind_on_window(void* platform, int c);
