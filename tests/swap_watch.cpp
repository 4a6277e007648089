// Preloaded into the show by the real-time benchmark: watches its frames
// without any help from the show. Appends to the file named by
// SWAP_WATCH_LOG one line a frame, at its buffer swap or, for a picture
// drawn smaller, at its composite into the window by the X server: the
// seconds since the first frame, the show time T handed to the scene
// program just before it, and the width and height of the viewport that
// thread had set when it first handed a T after the last frame (the size
// the scene was drawn at, not that of the parts drawn over it). The scene
// programs' uniforms are found through the entry points the show loads at
// run time; the warming thread's draws in its own context are kept apart
// from the frame loop's.
//
// With SWAP_WATCH_SPLIT=1 the line also says where the frame's time went,
// in milliseconds: the loop's own work before its first draw (events, keys,
// clock), the scene pass, the torus, the upscale (for the X server: the
// reads of the parts, waiting for the server's last frame and sending this
// one), the passes drawn over the scaled picture (the HUD) and the swap
// itself. The watcher finishes the GL work (glFinish) whenever the frame
// moves from one of these to the next, so that each is timed alone; that
// costs a little and is only for measuring.
#include <GL/glx.h>
#include <X11/extensions/Xrender.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;
using Proc = void (*)();
using GetProc = Proc (*)(const GLubyte*);
using GetUniformLocation = GLint (*)(GLuint, const GLchar*);
using UseProgram = void (*)(GLuint);
using Uniform1f = void (*)(GLint, GLfloat);
using Blit = void (*)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield, GLenum);

GetUniformLocation real_get_uniform_location;
UseProgram real_use_program;
Uniform1f real_uniform1f;
Blit real_blit;

std::mutex lock;
std::map<GLuint, GLint> t_locations;   // of "T" in each program (names are reused)
thread_local GLuint current_program;
thread_local float last_t = -1.0f;
thread_local int viewport_w, viewport_h, drawn_w, drawn_h;
thread_local bool drawn;   // a T was handed since the last swap

// The split of a frame's time, on the thread that swaps.
enum Phase { loop, scene, torus, upscale, over, swap, phase_count };
const bool split = [] {
    const char* s = std::getenv("SWAP_WATCH_SPLIT");
    return s && *s == '1';
}();
thread_local bool swapper;      // this thread swaps: the frame loop
thread_local Phase phase = loop;
thread_local bool scaled;       // the upscale has run this frame
thread_local bool swapping;     // inside the swap, which syncs with the X server itself
thread_local Clock::time_point phase_start;
thread_local double spent[phase_count];

// Ends the phase under way and starts p (the same phase goes on).
void enter(Phase p) {
    if (!split || !swapper || p == phase) return;
    static const auto finish = reinterpret_cast<void (*)()>(dlsym(RTLD_NEXT, "glFinish"));
    if (phase != loop) finish();
    Clock::time_point now = Clock::now();
    spent[phase] += std::chrono::duration<double, std::milli>(now - phase_start).count();
    phase_start = now;
    phase = p;
}

GetProc real_get_proc() {
    static const GetProc real = reinterpret_cast<GetProc>(dlsym(RTLD_NEXT, "glXGetProcAddressARB"));
    return real;
}

GLint watch_get_uniform_location(GLuint program, const GLchar* name) {
    GLint loc = real_get_uniform_location(program, name);
    if (std::strcmp(name, "T") == 0) {
        std::lock_guard<std::mutex> g(lock);
        t_locations[program] = loc;
    }
    return loc;
}

void watch_use_program(GLuint program) {
    current_program = program;
    real_use_program(program);
}

void watch_uniform1f(GLint loc, GLfloat v) {
    {
        std::lock_guard<std::mutex> g(lock);
        auto p = t_locations.find(current_program);
        if (loc >= 0 && p != t_locations.end() && p->second == loc) {
            last_t = v;
            if (!drawn) drawn_w = viewport_w, drawn_h = viewport_h;
            drawn = true;
        }
    }
    real_uniform1f(loc, v);
}

void watch_blit(GLint a, GLint b, GLint c, GLint d, GLint e, GLint f, GLint g, GLint h, GLbitfield m, GLenum fl) {
    enter(upscale);
    real_blit(a, b, c, d, e, f, g, h, m, fl);
    scaled = true;
}

}  // namespace

extern "C" Proc glXGetProcAddressARB(const GLubyte* name) {
    Proc real = real_get_proc()(name);
    const char* n = reinterpret_cast<const char*>(name);
    if (std::strcmp(n, "glGetUniformLocation") == 0) {
        real_get_uniform_location = reinterpret_cast<GetUniformLocation>(real);
        return reinterpret_cast<Proc>(&watch_get_uniform_location);
    }
    if (std::strcmp(n, "glUseProgram") == 0) {
        real_use_program = reinterpret_cast<UseProgram>(real);
        return reinterpret_cast<Proc>(&watch_use_program);
    }
    if (std::strcmp(n, "glBlitFramebuffer") == 0) {
        real_blit = reinterpret_cast<Blit>(real);
        return reinterpret_cast<Proc>(&watch_blit);
    }
    if (std::strcmp(n, "glUniform1f") == 0) {
        real_uniform1f = reinterpret_cast<Uniform1f>(real);
        return reinterpret_cast<Proc>(&watch_uniform1f);
    }
    return real;
}

extern "C" void glViewport(GLint x, GLint y, GLsizei w, GLsizei h) {
    using Viewport = void (*)(GLint, GLint, GLsizei, GLsizei);
    static const Viewport real = reinterpret_cast<Viewport>(dlsym(RTLD_NEXT, "glViewport"));
    viewport_w = w;
    viewport_h = h;
    real(x, y, w, h);
}

// The frame's first clear begins its scene pass; later clears belong to
// the pass under way.
extern "C" void glClear(GLbitfield mask) {
    static const auto real = reinterpret_cast<void (*)(GLbitfield)>(dlsym(RTLD_NEXT, "glClear"));
    if (phase == loop) enter(scene);
    real(mask);
}

extern "C" void glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static const auto real = reinterpret_cast<void (*)(GLenum, GLint, GLsizei)>(dlsym(RTLD_NEXT, "glDrawArrays"));
    enter(scaled ? over : scene);
    real(mode, first, count);
}

extern "C" void glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto real =
        reinterpret_cast<void (*)(GLenum, GLsizei, GLenum, const void*)>(dlsym(RTLD_NEXT, "glDrawElements"));
    enter(torus);
    real(mode, count, type, indices);
}

namespace {

// The frame's end: its swap, or the picture scaled up by the X server.
void frame_end() {
    static const int fd = [] {
        const char* path = std::getenv("SWAP_WATCH_LOG");
        return path ? open(path, O_WRONLY | O_CREAT | O_APPEND, 0644) : -1;
    }();
    static const Clock::time_point first = Clock::now();
    enter(loop);
    bool timed = swapper;   // the first frame began before the watcher knew its thread
    swapper = true;
    drawn = scaled = false;
    if (fd < 0) return;
    char line[160];
    int n = std::snprintf(line, sizeof line, "%.4f %.3f %d %d",
                          std::chrono::duration<double>(Clock::now() - first).count(),
                          static_cast<double>(last_t), drawn_w, drawn_h);
    if (split && timed)
        for (double ms : spent) n += std::snprintf(line + n, sizeof line - n, " %.2f", ms);
    line[n++] = '\n';
    for (double& ms : spent) ms = 0.0;
    if (write(fd, line, n) != n) return;
}

}  // namespace

extern "C" void glXSwapBuffers(Display* dpy, GLXDrawable drawable) {
    using Swap = void (*)(Display*, GLXDrawable);
    static const Swap real = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    enter(swap);
    swapping = true;
    real(dpy, drawable);
    swapping = false;
    frame_end();
}

// Drawn smaller, the picture is read back for the X server to scale up:
// from the first read to the frame's end is its upscale (the server's work
// is waited for at the next frame's). Its HUD band is read back too.
extern "C" void glReadPixels(GLint x, GLint y, GLsizei w, GLsizei h, GLenum format, GLenum type, void* data) {
    using Read = void (*)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    static const Read real = reinterpret_cast<Read>(dlsym(RTLD_NEXT, "glReadPixels"));
    enter(upscale);
    real(x, y, w, h, format, type, data);
    scaled = true;
}

// Waiting for the X server's last frame, before the parts are read.
extern "C" int XSync(Display* dpy, Bool discard) {
    static const auto real = reinterpret_cast<int (*)(Display*, Bool)>(dlsym(RTLD_NEXT, "XSync"));
    if (!swapping) enter(upscale);
    return real(dpy, discard);
}

// The picture's composite into the window ends a frame scaled up by the
// server (act one's HUD band goes over it after, into the next frame's
// loop).
extern "C" void XRenderComposite(Display* dpy, int op, Picture src, Picture mask, Picture dst, int sx, int sy,
                                 int mx, int my, int dx, int dy, unsigned w, unsigned h) {
    using Composite = void (*)(Display*, int, Picture, Picture, Picture, int, int, int, int, int, int, unsigned,
                               unsigned);
    static const Composite real = reinterpret_cast<Composite>(dlsym(RTLD_NEXT, "XRenderComposite"));
    real(dpy, op, src, mask, dst, sx, sy, mx, my, dx, dy, w, h);
    if (op == PictOpSrc) frame_end();
}
