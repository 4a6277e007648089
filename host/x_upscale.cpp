#include "x_upscale.h"

#include "window.h"

#include <X11/Xutil.h>
#include <cstdlib>
#include <sys/shm.h>

// A segment of bytes for the server to read, or false. A server that cannot
// see it (another machine, another IPC namespace) refuses the attach, which
// is waited for here: the show's own handler would end it.
static bool refused;
static int note_refusal(Display*, XErrorEvent*) {
    refused = true;
    return 0;
}
static bool share(Display* dpy, XShmSegmentInfo& segment, unsigned bytes) {
    segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment.shmid < 0) return false;
    segment.shmaddr = static_cast<char*>(shmat(segment.shmid, nullptr, 0));
    shmctl(segment.shmid, IPC_RMID, nullptr);   // gone once both have let it go
    if (segment.shmaddr == reinterpret_cast<char*>(-1)) return false;
    refused = false;
    auto handler = XSetErrorHandler(note_refusal);
    XShmAttach(dpy, &segment);
    XSync(dpy, False);
    XSetErrorHandler(handler);
    if (refused) shmdt(segment.shmaddr);
    return !refused;
}

bool open_x_upscale(XUpscale& x, Display* dpy, Window win, Visual* visual) {
    int events, errors;
    if (!XRenderQueryExtension(dpy, &events, &errors)) return false;
    bad_picture_error = errors + BadPicture;
    XRenderPictFormat* window_format = XRenderFindVisualFormat(dpy, visual);
    x.formats[0] = XRenderFindStandardFormat(dpy, PictStandardRGB24);
    x.formats[1] = XRenderFindStandardFormat(dpy, PictStandardARGB32);
    if (!window_format || !x.formats[0] || !x.formats[1]) return false;
    x.dpy = dpy;
    x.win = win;
    x.visual = visual;
    x.window = XRenderCreatePicture(dpy, win, window_format, 0, nullptr);
    int major, minor;
    Bool pixmaps = False;
    x.shared = XShmQueryVersion(dpy, &major, &minor, &pixmaps) && pixmaps && XShmPixmapFormat(dpy) == ZPixmap;
    return true;
}

// Part i's server picture at w x h, made anew when its size changes; its
// pixels.
static char* pixels(XUpscale& x, int i, int w, int h) {
    ServerPicture& sp = x.parts[i];
    Display* dpy = x.dpy;
    const bool alpha = i != part_picture;
    const int depth = alpha ? 32 : 24;
    if (sp.width == w && sp.height == h) return sp.pixels;
    if (sp.pixmap) {
        XRenderFreePicture(dpy, sp.picture);
        XFreePixmap(dpy, sp.pixmap);
    }
    // Grown, never shrunk: the sizes come and go with the levels.
    const unsigned bytes = 4u * w * h;
    if (bytes > sp.capacity) {
        sp.capacity = bytes;
        if (sp.image) std::free(sp.pixels);
        else if (sp.pixels) XShmDetach(dpy, &sp.segment), shmdt(sp.pixels);
        x.shared = x.shared && share(dpy, sp.segment, bytes);
        sp.pixels = x.shared ? sp.segment.shmaddr : static_cast<char*>(std::malloc(bytes));
        if (sp.image) sp.image->data = nullptr, XDestroyImage(sp.image);   // the pixels were freed
        sp.image = nullptr;
        if (!x.shared) {
            sp.image = XCreateImage(dpy, x.visual, depth, ZPixmap, 0, sp.pixels, w, h, 32, 0);
            sp.image->byte_order = LSBFirst;   // BGRA bytes are the word 0xAARRGGBB read little-endian
        }
    }
    if (sp.image) {
        sp.pixmap = XCreatePixmap(dpy, x.win, w, h, depth);
        if (!sp.gc) sp.gc = XCreateGC(dpy, sp.pixmap, 0, nullptr);
        sp.image->width = w;   // in 32-bit words: rows of 4 w bytes
        sp.image->height = h;
        sp.image->bytes_per_line = 4 * w;
    } else {
        sp.pixmap = XShmCreatePixmap(dpy, x.win, sp.pixels, &sp.segment, w, h, depth);
    }
    // Clamped at the edges, as the GL upscale samples them.
    XRenderPictureAttributes pad;
    pad.repeat = RepeatPad;
    sp.picture = XRenderCreatePicture(dpy, sp.pixmap, x.formats[alpha], CPRepeat, &pad);
    // The picture is scaled up bilinear; the others keep their pixels (the
    // default, nearest).
    if (!alpha) XRenderSetPictureFilter(dpy, sp.picture, FilterBilinear, nullptr, 0);
    sp.width = w;
    sp.height = h;
    return sp.pixels;
}

void close_x_upscale(XUpscale& x) {
    for (ServerPicture& sp : x.parts) {
        if (!sp.pixmap) continue;
        XRenderFreePicture(x.dpy, sp.picture);
        XFreePixmap(x.dpy, sp.pixmap);
        if (sp.gc) XFreeGC(x.dpy, sp.gc);
        if (sp.image) XDestroyImage(sp.image);   // and its pixels
        else XShmDetach(x.dpy, &sp.segment), shmdt(sp.pixels);
    }
    if (x.window) XRenderFreePicture(x.dpy, x.window);
}

void draw_x_upscaled(XUpscale& x, const ShowGl& s, XUpscaleTargets& targets, float t, const ScaledDraw& d) {
    Display* dpy = x.dpy;
    const Placement& p = d.at;
    XUpscaleDraw draw = x_upscale_parts(s, t, d.w, d.h, p);
    for (int i = 0; i < part_count; ++i) {
        const Placement& r = draw.parts[i];
        if (r.w) draw.pixels[i] = reinterpret_cast<uint32_t*>(pixels(x, i, i ? r.w : d.w, i ? r.h : d.h));
    }
    draw_for_x_upscale(s, targets, t, beat_pulse(t), draw);
    // One frame on its way at most: the server has done with the last, and
    // with the pixels it was shown from.
    XSync(dpy, False);
    read_x_upscale(s, targets, draw);
    const int ww = d.to_width, wh = d.to_height, top = wh - p.y - p.h;   // X counts rows from the top
    if (p.w < ww || p.h < wh) {   // the picture is centred: black bars above and below, or at the sides
        const int bars[4][4] = {{0, 0, ww, top}, {0, top + p.h, ww, p.y}, {0, 0, p.x, wh}, {p.x + p.w, 0, ww - p.x - p.w, wh}};
        for (const auto& b : bars)
            XRenderComposite(dpy, PictOpClear, x.window, None, x.window, 0, 0, 0, 0, b[0], b[1], b[2], b[3]);
    }
    for (int i = 0; i < part_count; ++i) {
        const Placement& r = draw.parts[i];
        if (!r.w) continue;
        ServerPicture& sp = x.parts[i];
        if (sp.image) XPutImage(dpy, sp.pixmap, sp.gc, sp.image, 0, 0, 0, 0, sp.width, sp.height);
        // From a window pixel of its rectangle, top row first, to its own,
        // bottom row first: turned over, and the picture scaled.
        XTransform m = {{{XDoubleToFixed(static_cast<double>(sp.width) / r.w), 0, 0},
                         {0, XDoubleToFixed(-static_cast<double>(sp.height) / r.h), XDoubleToFixed(sp.height)},
                         {0, 0, XDoubleToFixed(1)}}};
        XRenderSetPictureTransform(dpy, sp.picture, &m);
        XRenderComposite(dpy, i ? PictOpOver : PictOpSrc, sp.picture, None, x.window, 0, 0, 0, 0, p.x + r.x,
                         top + p.h - r.y - r.h, r.w, r.h);
    }
}
