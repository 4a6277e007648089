// The picture drawn smaller and scaled up by the X server (x_upscale.h) in a
// real window on a private Xvfb, against the same frame scaled up by the GL
// driver (draw_scaled): the two upscales of one picture, with the torus and
// act one's HUD over it at the window's resolution, letterboxed or not.
#include "frames.h"
#include "torus.h"
#include "window.h"
#include "x_upscale.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// A private X server for this program, on the display it picks itself,
// with or without shared memory; DISPLAY names it.
struct Xvfb {
    pid_t pid = -1;
    std::string display;
    explicit Xvfb(bool shared_memory) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid = fork();
        if (pid == 0) {
            std::string fd = std::to_string(fds[1]);
            close(fds[0]);
            unsetenv("LD_PRELOAD");   // a sanitizer's run preloads its runtime: not into the server
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp", "-noreset",
                   shared_memory ? "+extension" : "-extension", "MIT-SHM", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        char number[16] = {};
        ssize_t n = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        number[std::strcspn(number, "\n")] = 0;
        if (n > 0) display = std::string(":") + number;
    }
    ~Xvfb() {
        if (pid > 0) kill(pid, SIGTERM), waitpid(pid, nullptr, 0);
    }
};

// The show at width x height in a window of ww x wh, its whole scene text
// as one program.
struct ShowWindow {
    Host h;
    ShowGl show;
    XUpscale server;
    XUpscaleTargets targets;
    Target reference_picture, frame;
    int ww, wh;
    bool ready = false;
    ShowWindow(int width, int height, int ww_, int wh_) : ww(ww_), wh(wh_) {
        if (!open_display(h) || !choose_config(h) || !open_window(h, ww, wh, false, "x upscale") ||
            !create_contexts(h))
            return;
        load_gl_api(show.gl, reinterpret_cast<GlProcLoader>(&glXGetProcAddressARB));
        ready = init_show_gl(show, width, height, {.build = SceneBuild::whole}) == Built::all &&
                open_x_upscale(server, h.glx.dpy, h.glx.win, h.visual->visual);
    }
    ~ShowWindow() {
        if (server.dpy) close_x_upscale(server);
        if (h.glx.contexts[0]) close_window(h);
    }
    Placement placement() const { return fit_picture(ww, wh, show.width, show.height); }

    // The window's pixels after the server scaled up level's picture of t.
    std::vector<Rgb> by_server(float t, int level) {
        int w = scaled_size(show.width, level), ht = scaled_size(show.height, level);
        draw_x_upscaled(server, show, targets, t, {w, ht, 0, ww, wh, placement()});
        XSync(h.glx.dpy, False);
        XImage* image = XGetImage(h.glx.dpy, h.glx.win, 0, 0, ww, wh, AllPlanes, ZPixmap);
        std::vector<Rgb> out;
        for (int y = wh - 1; y >= 0; --y)   // bottom row first, as GL reads
            for (int x = 0; x < ww; ++x) {
                unsigned long v = XGetPixel(image, x, y);
                out.push_back({static_cast<int>(v >> 16 & 255), static_cast<int>(v >> 8 & 255),
                               static_cast<int>(v & 255)});
            }
        XDestroyImage(image);
        return out;
    }

    // The same frame scaled up by the GL driver, into a framebuffer of the
    // window's size.
    std::vector<Rgb> by_gl(float t, int level) {
        const GlApi& gl = show.gl;
        if (!frame.framebuffer) {
            gl.glGenFramebuffers(1, &frame.framebuffer);
            gl.glGenRenderbuffers(1, &frame.colour);
            GLuint depth;
            gl.glGenRenderbuffers(1, &depth);
            gl.glBindFramebuffer(GL_FRAMEBUFFER, frame.framebuffer);
            gl.glBindRenderbuffer(GL_RENDERBUFFER, frame.colour);
            gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, ww, wh);
            gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, frame.colour);
            gl.glBindRenderbuffer(GL_RENDERBUFFER, depth);
            gl.glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, ww, wh);
            gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
        }
        int w = scaled_size(show.width, level), ht = scaled_size(show.height, level);
        draw_scaled(show, reference_picture, t, beat_pulse(t), {w, ht, frame.framebuffer, ww, wh, placement()});
        std::vector<uint8_t> rgba(4u * ww * wh);
        glReadPixels(0, 0, ww, wh, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
        std::vector<Rgb> out;
        for (size_t i = 0; i < rgba.size(); i += 4) out.push_back({rgba[i], rgba[i + 1], rgba[i + 2]});
        return out;
    }
};

struct Difference {
    int largest = 0;
    double mean = 0.0;
};
Difference compare(const std::vector<Rgb>& a, const std::vector<Rgb>& b) {
    Difference d;
    long sum = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int e = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        d.largest = std::max(d.largest, e);
        sum += e;
    }
    d.mean = static_cast<double>(sum) / static_cast<double>(a.size());
    return d;
}

}  // namespace

struct Case {
    const char* what;
    float t;
    int level;
};

// Frames where the picture is drawn smaller (act one with its HUD, the
// torus over it, the epilogue) in windows of the show's size and
// letterboxed, the pixels read from shared memory or sent.
TEST(XUpscale, GivesTheGlUpscalesPicture) {
    const Case cases[] = {
        {"solids, HUD, level 4", static_cast<float>(timeline::start_of("act1/solids")) + 3.0f, 4},
        {"nebula, HUD, level 8", static_cast<float>(timeline::start_of("act1/nebula")) + 1.0f, 8},
        {"torus backdrop, torus and HUD, level 6", static_cast<float>(timeline::start_of("act1/torus_backdrop")) + 4.0f, 6},
        {"tunnel, torus, level 2", static_cast<float>(timeline::start_of("act1/tunnel")) + 5.0f, 2},
        {"rain, level 3", static_cast<float>(timeline::start_of("epilogue/rain")) + 8.0f, 3},
        {"pong, level 1", piece_time("vignettes/pong", 6.0f), 1},
    };
    struct Size {
        int ww, wh;
    };
    for (bool shared : {true, false}) {
        Xvfb server(shared);
        ASSERT_FALSE(server.display.empty());
        setenv("DISPLAY", server.display.c_str(), 1);
        for (Size s : {Size{320, 240}, Size{320, 180}, Size{400, 180}}) {
            ShowWindow win(320, 180, s.ww, s.wh);
            ASSERT_TRUE(win.ready) << "no window, GL 3.3 core or RENDER on the private Xvfb";
            for (const Case& c : cases) {
                Difference d = compare(win.by_server(c.t, c.level), win.by_gl(c.t, c.level));
                SCOPED_TRACE(std::string(c.what) + " in a " + std::to_string(s.ww) + "x" + std::to_string(s.wh) +
                             " window" + (shared ? ", shared memory" : ", sent"));
                EXPECT_LE(d.largest, 3);
                EXPECT_LT(d.mean, 0.75);   // the server rounds its bilinear sums down
            }
            EXPECT_EQ(win.server.shared, shared);
        }
    }
}
