// The GL side of the show, shared by the window and the offscreen renderer:
// the two programs, the fixed state and the drawing of one frame.
#pragma once
#include "gl_api.h"

struct ShowGl {
    GlApi gl{};
    int width = 0, height = 0;
    GLuint scene_program = 0, torus_program = 0;
    GLint loc_T = -1, loc_R = -1, loc_B = -1;
    GLint loc_MROT = -1, loc_RES = -1, loc_ALPHA = -1, loc_WIRE = -1;
    GLint loc_torus_B = -1, loc_CR = -1, loc_CG = -1, loc_CB = -1;
    GLuint scene_vertex_array = 0;
    GLuint torus_vertex_array = 0, torus_vertex_buffer = 0, torus_index_buffer = 0;
};

// Compiles and links both programs, prints the compile reports on standard
// error, looks up the uniforms, builds the torus mesh and sets the fixed GL
// state for a width x height framebuffer. The table in gl must be loaded and
// a context current. Returns false when a checked shader failed to compile
// (after its report; the caller may go on regardless).
bool init_show_gl(ShowGl& s, int width, int height,
                  const char* scene_fragment = nullptr,
                  const char* torus_vertex = nullptr,
                  const char* torus_fragment = nullptr,
                  const char* fullscreen_vertex = nullptr);

// Clears, draws the scene triangle at show time t with beat pulse b, and the
// torus over it when t lies in one of its windows.
void draw_frame(const ShowGl& s, float t, float b);
