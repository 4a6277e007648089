// Renders the show's frames without a window: an EGL surfaceless context on
// Mesa, a framebuffer object of the chosen size, and the very same programs
// and draw calls as the window. Used by the tools and the shader tests.
#pragma once
#include "relay.h"
#include "render.h"

#include <cstdint>
#include <string>
#include <vector>

struct Rgb {
    int r, g, b;
};

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;   // bottom row first, like gl_FragCoord
    // Pixel whose centre is at fc = (x + 0.5, y + 0.5).
    Rgb at(int x, int y) const;
};

struct Offscreen {
    ShowGl show;
    void* display = nullptr;
    void* config = nullptr;
    void* context = nullptr;
    unsigned framebuffer = 0, colour = 0, depth = 0;
    double compile_seconds = 0.0;   // compile + link of every program built at opening
    int size_limit = 0;             // the largest width or height the driver draws
    // The relay's other contexts and each context's framebuffers: the
    // frame's, and a small one of the same formats for warming.
    void* other_contexts[context_count - 1] = {};
    unsigned frame_fbo[context_count] = {}, warm_fbo[context_count] = {}, warm_colour = 0, warm_depth = 0;
    Target smaller;   // the picture drawn smaller, see offscreen_render_scaled
};

// Creates the context and learns the driver's size limit, without building
// anything: for a tool to check its sizes before any work. Returns false
// with a message in error when the platform lacks something.
bool offscreen_start(Offscreen& o, std::string* error);
// Creates the context (unless started) and builds the programs for a width x
// height target. Returns false with a message in error when the platform
// lacks something, the driver cannot draw that size, or a shader fails to
// compile (the compiler's log is then on standard error, but for the
// fullscreen triangle's vertex shader's). The shader texts default to the
// show's own.
bool offscreen_open(Offscreen& o, int width, int height, std::string* error, const ShowSources& sources = {});
// Changes the target size; the programs stay. Returns false with a message
// in error when the driver cannot make a complete framebuffer of that size.
bool offscreen_resize(Offscreen& o, int width, int height, std::string* error = nullptr);
// Draws the frame of show time t with beat pulse b and reads it back.
Frame offscreen_render(Offscreen& o, float t, float b);
// The same as the window draws it at a level of its internal resolution:
// the picture drawn smaller, scaled up, and the torus and act one's HUD over
// it at the full size.
Frame offscreen_render_scaled(Offscreen& o, float t, float b, int level);
void offscreen_close(Offscreen& o);

// The window's relay of three contexts (see relay.h) on the offscreen target:
// for an Offscreen opened with only the first stretch built, starts the
// second context and its thread; frames then go through
// offscreen_relay_render. Returns false when EGL cannot make the context or
// the thread cannot be created.
bool offscreen_relay_start(Offscreen& o, Relay& r);
Frame offscreen_relay_render(Offscreen& o, Relay& r, float t, float b);
void offscreen_relay_stop(Offscreen& o, Relay& r);

struct Output;
// Writes an 8-bit RGB PNG, top row first as image viewers expect, into an
// open output file (tool_util.h); output_close tells whether it worked.
void write_png(Output& out, const Frame& f);
// The same into a file of that path, whole or not at all.
bool write_png(const std::string& path, const Frame& f);
