// The GL side of the show, shared by the window and the offscreen renderer:
// the programs, the fixed state and the drawing of one frame.
#pragma once
#include "gl_api.h"
#include "resolution.h"
#include "show.h"

// A scene program and its uniforms.
struct SceneProgram {
    GLuint program = 0;
    GLint loc_T = -1, loc_R = -1, loc_K = -1, loc_B = -1;
};

// How the scene text becomes programs: one per stretch, each keeping only
// its stretch's pieces, or the whole text as one program for every stretch.
enum class SceneBuild { stretches, whole };

// An offscreen colour and depth target the window's picture is drawn into
// when it is drawn smaller than the window, or the window is no longer the
// size the show started at. Framebuffers are not shared between contexts:
// each has its own.
struct Target {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
};

// What one context draws with. Programs and buffers are shared between
// contexts that share objects; the vertex arrays are each context's own.
struct ShowGl {
    GlApi gl{};
    int width = 0, height = 0;
    std::array<SceneProgram, stretch_count> scenes{};
    GLuint torus_program = 0;
    GLint loc_MROT = -1, loc_RES = -1, loc_ALPHA = -1, loc_WIRE = -1;
    GLint loc_torus_B = -1, loc_CR = -1, loc_CG = -1, loc_CB = -1;
    GLuint scene_vertex_array = 0;
    GLuint torus_vertex_array = 0, torus_vertex_buffer = 0, torus_index_buffer = 0;
    // The scene text and what building it needs later.
    const char* scene_text = nullptr;
    SceneBuild build = SceneBuild::stretches;
    GLuint fullscreen_shader = 0;
    bool scene_ok = true;   // false once the scene text failed (and was reported)
    Target warm_target;     // a small one, see warm_frame
};

// Compiles and links the scene programs of the first `stretches` stretches
// and the torus program, prints the compile reports on standard error,
// builds the torus mesh and sets up the current context for a width x height
// framebuffer. The table in gl must be loaded and a context current. Returns
// false when a checked shader failed to compile (after its report; the
// caller may go on regardless).
bool init_show_gl(ShowGl& s, int width, int height,
                  const char* scene_fragment = nullptr,
                  const char* torus_vertex = nullptr,
                  const char* torus_fragment = nullptr,
                  const char* fullscreen_vertex = nullptr,
                  SceneBuild build = SceneBuild::stretches,
                  int stretches = stretch_count);

// Compiles and links the scene program of stretch i into s.scenes[i], in
// whatever context sharing objects with the first is current. A scene text
// that fails is reported once, not once per stretch. Returns false on a
// failure.
bool build_scene_program(ShowGl& s, int i);

// Gives the current context its vertex arrays and the fixed state; for a
// second context that shares the programs of s.
void setup_context(ShowGl& s);

// Clears, draws the scene triangle at show time t with beat pulse b, and the
// torus over it when t lies in one of its windows, into a w x h viewport
// (the framebuffer's size when 0). Drawn smaller, every piece keeps its
// framing: R stays the framebuffer's size and the scene's pixel coordinates
// are scaled by the framebuffer's size over the viewport's.
void draw_frame(const ShowGl& s, float t, float b, int w = 0, int h = 0);

// Draws show time t once into the current framebuffer and once into a
// small offscreen target, so that a program's code is generated for both
// places the window's frames go: llvmpipe generates it separately for each
// framebuffer format, at the first draw.
void warm_frame(ShowGl& s, float t);

// Makes t w x h, creating it the first time, and binds it for drawing.
void draw_into(const GlApi& gl, Target& t, int w, int h);

// Scales t up (bilinear) into the window's ww x wh framebuffer at p, black
// around it, and binds the window's framebuffer again.
void show_target(const GlApi& gl, const Target& t, int ww, int wh, const Placement& p);
