// Renders the show's frames without a window: an EGL surfaceless context on
// Mesa, a framebuffer object of the chosen size, and the very same programs
// and draw calls as the window. Used by the tools and the shader tests.
#pragma once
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
    void* context = nullptr;
    unsigned framebuffer = 0, colour = 0, depth = 0;
    double compile_seconds = 0.0;   // compile + link of both programs
};

// Creates the context and builds the programs for a width x height target.
// Returns false with a message in error when the platform lacks something or
// a shader fails to compile (the compiler's log is then on standard error).
// The shader texts default to the show's own.
bool offscreen_open(Offscreen& o, int width, int height, std::string* error,
                    const char* scene_fragment = nullptr, const char* torus_vertex = nullptr,
                    const char* torus_fragment = nullptr, const char* fullscreen_vertex = nullptr);
// Changes the target size; the programs stay.
void offscreen_resize(Offscreen& o, int width, int height);
// Draws the frame of show time t with beat pulse b and reads it back.
Frame offscreen_render(Offscreen& o, float t, float b);
void offscreen_close(Offscreen& o);

// Writes an 8-bit RGB PNG, top row first as image viewers expect.
bool write_png(const std::string& path, const Frame& f);
