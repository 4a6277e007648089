// The picture drawn smaller, scaled up to the window by the X server
// (RENDER) instead of by the GL driver. Without a GPU, llvmpipe's upscale of
// a small picture to a 1920x1080 window costs 13 ms of a frame and the
// swap's copy 1.2 ms more; the server's bilinear scaling of the same picture
// into the window costs it about 3 ms, and the picture it is sent is the
// small one. Act one's HUD goes over it as a band of lettering at the
// window's resolution, composited over the picture with its opacity.
#pragma once
#include "render.h"
#include "resolution.h"

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/Xrender.h>
#include <cstdint>

// A picture of the server's, w x h, and its pixels: 32-bit BGRA words,
// bottom row first (as GL reads them). With shared memory the pixmap's
// pixels are the segment GL reads into; without, they are sent from an
// image at each frame.
struct ServerPicture {
    Pixmap pixmap = 0;
    Picture picture = 0;
    XShmSegmentInfo segment{};
    GC gc = nullptr;   // of the pixmap's depth, for the image
    XImage* image = nullptr;
    char* pixels = nullptr;
    unsigned capacity = 0;    // bytes
    int width = 0, height = 0;
};

struct XUpscale {
    Display* dpy = nullptr;
    Window win = 0;
    Visual* visual = nullptr;
    Picture window = 0;
    bool shared = false;   // the server reads the pixels from shared memory (MIT-SHM)
    XRenderPictFormat* formats[2] = {nullptr, nullptr};   // the picture's (RGB) and the others' (premultiplied ARGB)
    ServerPicture parts[part_count];
};

// Ready to scale up into win, whose visual is visual; false when the server
// lacks RENDER or its formats.
bool open_x_upscale(XUpscale& x, Display* dpy, Window win, Visual* visual);

// Frees what the upscale holds, before the display closes.
void close_x_upscale(XUpscale& x);

// Show time t's frame drawn as d says (d.to unused) in s's context, with its
// targets: each part drawn and read into the image of a server picture of
// its size (made anew when the size changes). Then, once the server has
// shown the frame before, the picture sent and scaled up (bilinear) into the
// window of d.to_width x d.to_height at d.at, black around it, and the torus
// and the HUD laid over it where the frame has them. The frame loop's next
// look at its events sends the requests.
void draw_x_upscaled(XUpscale& x, const ShowGl& s, XUpscaleTargets& targets, float t, const ScaledDraw& d);
