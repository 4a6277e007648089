// The GL side of the show, shared by the window and the offscreen renderer:
// the programs, the fixed state and the drawing of one frame.
#pragma once
#include "gl_api.h"
#include "resolution.h"
#include "scene_lines.h"
#include "show.h"
#include "torus.h"

#include <cstdint>

// A scene program and its uniforms.
struct ScenePass {
    GLuint program = 0;
    GLint loc_T = -1, loc_R = -1, loc_K = -1, loc_O = -1, loc_H = -1, loc_B = -1;
};
// A stretch's programs: the whole scene, and in act one the same without
// the HUD, for the picture drawn smaller (H = 1), where llvmpipe would
// still run the HUD's rows at every pixel.
struct SceneProgram {
    ScenePass whole, picture;
};

// How the scene text becomes programs: one per stretch, each keeping only
// its stretch's pieces, or the whole text as one program for every stretch.
enum class SceneBuild { stretches, whole };

// An offscreen colour target the window's picture is drawn into
// when it is drawn smaller than the window, or the window is no longer the
// size the show started at. Framebuffers are not shared between contexts:
// each has its own.
struct Target {
    GLuint framebuffer = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
};
// A frame drawn smaller is put together by the X server (x_upscale.h) from
// three parts: the scene's picture, scaled up, and the torus and act one's
// HUD laid over it at the window's resolution, each drawn where it can be
// (the torus in its bounds, the HUD in the band of its rows).
enum XPart { part_picture, part_torus, part_hud, part_count };
// Each context's targets for them (draw_for_x_upscale).
struct XUpscaleTargets {
    Target parts[part_count];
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
    // Where the scene text's lines come from, for its compile reports: the
    // build's table, unless a tool assembled the text itself; and, when
    // set, where a report goes instead of standard error.
    const SceneLines* lines = nullptr;
    int line_count = 0;
    void (*report)(void* user, const char* text) = nullptr;
    void* report_user = nullptr;
    Target warm_target;     // a small one, for a tool's own warming
    XUpscaleTargets warm_targets;   // small ones, see warm_frame
};

// The shader texts to build (null: the show's own) and how many of the
// scene programs to build at once.
struct ShowSources {
    const char* scene_fragment = nullptr;
    const char* torus_vertex = nullptr;
    const char* torus_fragment = nullptr;
    const char* fullscreen_vertex = nullptr;
    SceneBuild build = SceneBuild::stretches;
    int stretches = stretch_count;   // the first this many; the rest later (build_scene_program)
};

// What init_show_gl built: everything; all that can be drawn, after a checked
// shader failed to compile and printed its report (the show goes on); or
// nothing that can be drawn, the fullscreen triangle's vertex shader or both
// the scene text and the torus failing (a driver that refuses the GLSL
// version: then nothing more is built).
enum class Built { all, in_part, nothing };

// Compiles and links the scene programs of the first sources.stretches
// stretches and the torus program, prints the compile reports on standard
// error, builds the torus mesh and sets up the current context for a width x
// height framebuffer. The table in gl must be loaded and a context current.
Built init_show_gl(ShowGl& s, int width, int height, const ShowSources& sources = {});

// Compiles and links the scene programs of stretch i into s.scenes[i], in
// whatever context sharing objects with the first is current. A scene text
// that fails is reported once, not once per stretch. Returns false on a
// failure.
bool build_scene_program(ShowGl& s, int i);

// A program of the fullscreen triangle and the fragment shader text, for a
// tool's own drawing over the picture; 0 when it does not compile (its log
// printed with the format report).
GLuint build_fullscreen_program(const ShowGl& s, const char* fragment, const char* report);

// Gives the current context its vertex arrays and the fixed state; for a
// second context that shares the programs of s.
void setup_context(ShowGl& s);

// Clears, draws the scene triangle at show time t with beat pulse b, and the
// torus over it when t lies in one of its windows, into the current
// framebuffer at the show's size.
void draw_frame(const ShowGl& s, float t, float b);

// Where draw_scaled draws: the picture w x h, scaled up into framebuffer
// `to` of to_width x to_height at `at`.
struct ScaledDraw {
    int w = 0, h = 0;
    GLuint to = 0;
    int to_width = 0, to_height = 0;
    Placement at{};
};

// The same drawn smaller: the scene's picture d.w x d.h into target (made
// that size the first time and when the size changes, never otherwise),
// scaled up (bilinear) into d.to at d.at, black around it; then the torus and
// act one's HUD over it at the resolution of d.to (the HUD in a pass confined
// to its rows), so that the torus's lines and the HUD's lettering stay crisp
// whatever size the picture is drawn at. Every piece keeps its framing: R
// stays the show's size and the scene's pixel coordinates are scaled by the
// show's size over the size drawn at. Leaves d.to bound.
void draw_scaled(const ShowGl& s, Target& target, float t, float b, const ScaledDraw& d);

// What draw_for_x_upscale draws: the picture w x h, placed at `at`, and
// where each part goes over it (window pixels from the placement's lower
// left corner; w 0 where the frame lacks the part).
struct XUpscaleDraw {
    int w = 0, h = 0;   // the picture's size drawn; the others are drawn at their rectangles' sizes
    Placement at{};
    Placement parts[part_count] = {};
    uint32_t* pixels[part_count] = {};   // where each is read into
};

// The parts of show time t's frame, the picture drawn w x h and placed at p.
XUpscaleDraw x_upscale_parts(const ShowGl& s, float t, int w, int h, const Placement& p);

// Draws each part of d into its target in targets: the scene's picture,
// then over transparent black, premultiplied by their opacity (as
// draw_scaled blends them over the picture), the torus and act one's HUD
// alone in its rows' boxes. read_x_upscale then reads each into its pixels
// as 32-bit BGRA words, bottom row first, and leaves the default framebuffer
// bound.
void draw_for_x_upscale(const ShowGl& s, XUpscaleTargets& targets, float t, float b, const XUpscaleDraw& d);
void read_x_upscale(const ShowGl& s, const XUpscaleTargets& targets, const XUpscaleDraw& d);

// Draws show time t once into the current framebuffer, then once as for
// the X server's upscale into small targets, so that a program's code is
// generated for every place and state the window's frames draw it in:
// llvmpipe generates it separately for each framebuffer format and
// blending, at the first draw.
void warm_frame(ShowGl& s, float t);
