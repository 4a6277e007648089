/*
 * Draws the show into renderbuffers on a windowless EGL context and reads the pixels back as a
 * Frame. Starting makes the context and one framebuffer that stays bound; opening then sizes that
 * framebuffer's colour and depth buffers and builds the programs, after which frames can be drawn.
 * Drawing and reading act on whatever context and framebuffer are current, so the entry points
 * that draw or resize first make their own context current. With the relay, several contexts share
 * the renderbuffers, while each has framebuffers of its own.
 */
#include "offscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// The framebuffer entry points the show itself has no use for; the others
// come from the show's table.
struct FboApi {
    PFNGLDELETERENDERBUFFERSPROC glDeleteRenderbuffers;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC glCheckFramebufferStatus;
};
// Shared by every Offscreen and filled by offscreen_start, so it must have run before
// offscreen_resize uses these pointers.
FboApi fbo;

template <typename F>
bool load(F& f, const char* name) {
    f = reinterpret_cast<F>(eglGetProcAddress(name));
    return f != nullptr;
}

// Returns false whatever happens, so a caller can report and leave in one statement; error may be
// null, as it is by default in offscreen_resize.
bool fail(std::string* error, const std::string& what) {
    if (error) *error = what;
    return false;
}

const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                     EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                     EGL_NONE};

// A new renderbuffer of the given format and size.
unsigned new_renderbuffer(const GlApi& gl, GLenum format, int width, int height) {
    unsigned name = 0;
    gl.glGenRenderbuffers(1, &name);
    gl.glBindRenderbuffer(GL_RENDERBUFFER, name);
    gl.glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    return name;
}

}  // namespace

// The buffer holds 4 bytes a pixel: at width 160, pixel (3, 2) starts at byte (2 * 160 + 3) * 4 =
// 1292. The cast comes before the product so that it is reckoned in size_t. Nothing checks x and
// y, which must lie within the frame; alpha is dropped.
Rgb Frame::at(int x, int y) const {
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2]};
}

bool offscreen_start(Offscreen& o, std::string* error) {
    auto get_platform_display =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!get_platform_display) return fail(error, "EGL lacks eglGetPlatformDisplayEXT");
    EGLDisplay dpy = get_platform_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (dpy == EGL_NO_DISPLAY || !eglInitialize(dpy, nullptr, nullptr))
        return fail(error, "cannot open a surfaceless EGL display");
    if (!eglBindAPI(EGL_OPENGL_API)) return fail(error, "EGL cannot bind desktop OpenGL");
    // The configuration serves only to create contexts, as no surface is ever made: pixels go to
    // renderbuffers with formats of their own.
    const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    // eglChooseConfig can succeed with no match, so the count is checked too.
    if (!eglChooseConfig(dpy, config_attributes, &config, 1, &count) || count < 1)
        return fail(error, "no EGL configuration for desktop OpenGL");
    EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, context_attributes);
    if (ctx == EGL_NO_CONTEXT) return fail(error, "cannot create an OpenGL 3.3 core context");
    if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx))
        return fail(error, "cannot make the context current without a surface");
    // Stored only once the context is current: offscreen_open takes a set display to mean started,
    // and offscreen_close takes a null one to mean there is nothing to undo.
    o.display = dpy;
    o.config = config;
    o.context = ctx;

    if (const char* missing = load_gl_api(o.show.gl, reinterpret_cast<GlProcLoader>(&eglGetProcAddress)))
        return fail(error, std::string("the GL driver lacks ") + missing);
    if (!load(fbo.glDeleteRenderbuffers, "glDeleteRenderbuffers") ||
        !load(fbo.glCheckFramebufferStatus, "glCheckFramebufferStatus"))
        return fail(error, "the GL driver lacks framebuffer objects");
    // The viewport limit is a pair, width then height. The smallest of the three numbers bounds
    // both sides: 16384 with 32768 and 32768 gives 16384.
    GLint renderbuffer = 0, viewport[2] = {0, 0};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    o.size_limit = std::min({renderbuffer, viewport[0], viewport[1]});
    // Without a surface there is no default framebuffer to draw to. This one is left bound, and
    // offscreen_resize attaches its buffers to that binding.
    o.show.gl.glGenFramebuffers(1, &o.framebuffer);
    o.show.gl.glBindFramebuffer(GL_FRAMEBUFFER, o.framebuffer);
    return true;
}

bool offscreen_open(Offscreen& o, int width, int height, std::string* error, const ShowSources& sources) {
    if (!o.display && !offscreen_start(o, error)) return false;
    if (!offscreen_resize(o, width, height, error)) return false;

    auto start = std::chrono::steady_clock::now();
    const Built built = init_show_gl(o.show, width, height, sources);
    // Waits for the driver to finish what it was given, so that the time measured covers it.
    glFinish();
    o.compile_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (built == Built::nothing) return fail(error, "the GL driver cannot build the show's programs");
    if (built == Built::in_part) return fail(error, "a shader failed to compile");
    if (const GLenum e = glGetError()) return fail(error, "GL error " + std::to_string(e) + " while building the programs");
    return true;
}

bool offscreen_resize(Offscreen& o, int width, int height, std::string* error) {
    // Checked before anything is touched, so a refused size leaves the present target as it was.
    if (width < 1 || height < 1 || width > o.size_limit || height > o.size_limit)
        return fail(error, std::to_string(width) + "x" + std::to_string(height) + " is past this GL driver's limit of " +
                               std::to_string(o.size_limit));
    eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, o.context);
    // Clears errors left by earlier calls, so that the check at the end sees only those of this
    // resize, such as storage that could not be allocated.
    while (glGetError()) {}
    // The names are 0 on the first call, when there is nothing to delete. Deleting the old buffers
    // before making the new ones avoids holding both sizes at once.
    if (o.colour) fbo.glDeleteRenderbuffers(1, &o.colour);
    if (o.depth) fbo.glDeleteRenderbuffers(1, &o.depth);
    const GlApi& gl = o.show.gl;
    o.colour = new_renderbuffer(gl, GL_RGBA8, width, height);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, o.colour);
    o.depth = new_renderbuffer(gl, GL_DEPTH_COMPONENT24, width, height);
    gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, o.depth);
    o.show.width = width;
    o.show.height = height;
    glViewport(0, 0, width, height);
    if (fbo.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE || glGetError())
        return fail(error, "the GL driver cannot make a " + std::to_string(width) + "x" + std::to_string(height) +
                               " framebuffer");
    return true;
}

// Reads the framebuffer bound in the current context, so the caller must have both in place;
// glReadPixels returns once the drawing before it is done.
static Frame read_frame(const Offscreen& o) {
    Frame f;
    f.width = o.show.width;
    f.height = o.show.height;
    f.rgba.resize(static_cast<size_t>(f.width) * f.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, f.width, f.height, GL_RGBA, GL_UNSIGNED_BYTE, f.rgba.data());
    return f;
}

Frame offscreen_render(Offscreen& o, float t, float b) {
    eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, o.context);   // several may be open
    draw_frame(o.show, t, b);
    return read_frame(o);
}

Frame offscreen_render_scaled(Offscreen& o, float t, float b, int level) {
    eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, o.context);
    int w = o.show.width, h = o.show.height;
    // Only the two scaled sizes depend on level; the target stays w by h, so the Frame is as large
    // as offscreen_render's.
    draw_scaled(o.show, o.smaller, t, b, {scaled_size(w, level), scaled_size(h, level), o.framebuffer, w, h, {0, 0, w, h}});
    return read_frame(o);
}

namespace {

// Context 0 is the Offscreen's own and the rest are stored one place down: context 2 is
// other_contexts[1].
EGLContext relay_context(const Offscreen& o, int c) {
    return c == 0 ? o.context : o.other_contexts[c - 1];
}

// A framebuffer of context c (made in it on first use) with the given
// colour and depth buffers, bound.
void bind_fbo(const GlApi& gl, unsigned& fbo_name, unsigned colour, unsigned depth) {
    // GL contexts share renderbuffers but not framebuffers, hence one name for each context. Once
    // it is made, colour and depth are ignored, so the same renderbuffers must stay in use while
    // the relay runs.
    if (!fbo_name) {
        gl.glGenFramebuffers(1, &fbo_name);
        gl.glBindFramebuffer(GL_FRAMEBUFFER, fbo_name);
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
        gl.glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, fbo_name);
}

void bind_for_warming(void* p, int c) {
    auto& o = *static_cast<Offscreen*>(p);
    // A negative c releases the calling thread's context: EGL lets a context be current in only
    // one thread at a time.
    if (c < 0) {
        eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        return;
    }
    eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, relay_context(o, c));
    bind_fbo(o.show.gl, o.warm_fbo[c], o.warm_colour, o.warm_depth);
}

void bind_for_frames(void* p, int c) {
    auto& o = *static_cast<Offscreen*>(p);
    eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, relay_context(o, c));
    bind_fbo(o.show.gl, o.frame_fbo[c], o.colour, o.depth);
}

}  // namespace

bool offscreen_relay_start(Offscreen& o, Relay& r) {
    for (void*& c : o.other_contexts) {
        // Naming o.context as the share context lets the new one use its renderbuffers and
        // programs.
        c = eglCreateContext(o.display, o.config, o.context, context_attributes);
        if (c == EGL_NO_CONTEXT) return false;
    }
    eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, o.context);
    // Context 0 already has a framebuffer with the frame's buffers, so bind_fbo finds a name here
    // and makes no second one.
    o.frame_fbo[0] = o.framebuffer;
    // The small warming target, shared by the contexts (one warms at a time).
    o.warm_colour = new_renderbuffer(o.show.gl, GL_RGBA8, 16, 16);
    o.warm_depth = new_renderbuffer(o.show.gl, GL_DEPTH_COMPONENT24, 16, 16);
    // Completes the new renderbuffers before another context attaches them.
    glFinish();
    r.bind = bind_for_warming;
    r.platform = &o;
    r.views[0] = o.show;
    return relay_start(r);
}

Frame offscreen_relay_render(Offscreen& o, Relay& r, float t, float b) {
    // Another offscreen may have made its context current since the last
    // frame, and relay_frame changes context only for a stretch of another.
    if (r.main_context >= 0) bind_for_frames(&o, r.main_context);
    // Every context's frame framebuffer has the same o.colour attached, so read_frame gets the
    // picture whichever context drew it.
    draw_frame(relay_frame(r, t, bind_for_frames), t, b);
    return read_frame(o);
}

void offscreen_relay_stop(Offscreen& o, Relay& r) {
    relay_stop(r);
    // Puts back the context and framebuffer that offscreen_render and offscreen_resize draw on,
    // and leaves none of the others current in this thread when they are destroyed.
    eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, o.context);
    o.show.gl.glBindFramebuffer(GL_FRAMEBUFFER, o.framebuffer);
    for (void*& c : o.other_contexts) {
        if (c) eglDestroyContext(o.display, c);
        c = nullptr;
    }
}

void offscreen_close(Offscreen& o) {
    // Does nothing if never started or already closed, since the display is set to null at the
    // end.
    if (!o.display) return;
    eglMakeCurrent(o.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(o.display, o.context);
    eglTerminate(o.display);
    o.display = nullptr;
}
