// Shared rig of the shader tests: one offscreen context and one compile of
// the scene program per test program, frames rendered at chosen show times.
#pragma once
#include "font_model.h"
#include "offscreen.h"
#include "shader_sources.h"
#include "show.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

inline Offscreen& shared_offscreen() {
    static Offscreen o;
    static bool opened = [] {
        std::string error;
        if (!offscreen_open(o, 1280, 720, &error)) {
            std::fprintf(stderr, "offscreen renderer: %s\n", error.c_str());
            std::abort();
        }
        return true;
    }();
    (void)opened;
    return o;
}

// The frame of show time t in a width x height window; the beat pulse is the
// host's own unless b is given.
inline Frame render_at(float t, int width = 1280, int height = 720, float b = -1.0f) {
    Offscreen& o = shared_offscreen();
    if (o.show.width != width || o.show.height != height) offscreen_resize(o, width, height);
    return offscreen_render(o, t, b < 0.0f ? beat_pulse(t) : b);
}

// Show time of local time x (script time since the start of the piece's
// window) in the script row of piece ("vignettes/pong").
inline float piece_time(const char* piece, float x) {
    int r = timeline::row_of(piece);
    if (r < 0) {
        ADD_FAILURE() << "the timeline has no row for " << piece;
        return -1.0f;
    }
    return static_cast<float>(timeline::placed[r].from) + x / static_cast<float>(timeline::placed[r].speed);
}

// Writes the frame where a developer can look at it when FRAMES_DIR is set.
inline void keep_frame(const Frame& f, const std::string& name) {
    if (const char* dir = std::getenv("FRAMES_DIR")) write_png(std::string(dir) + "/" + name + ".png", f);
}

// A 0..1 colour.
struct Colour {
    float r, g, b;
    Colour operator*(float k) const { return {r * k, g * k, b * k}; }
    bool operator==(const Colour&) const = default;
};

// The pixel whose centre is nearest to the point (u, v) of the show's centred
// coordinate (one unit = the frame's height).
inline int px(const Frame& f, float u) { return static_cast<int>(std::floor(u * f.height + 0.5f * f.width)); }
inline int py(const Frame& f, float v) { return static_cast<int>(std::floor(v * f.height + 0.5f * f.height)); }

// Colour of pixel (x, y) (bottom-left origin) within tol of the 0..1 colour.
inline ::testing::AssertionResult colour_near(const Frame& f, int x, int y, float r, float g, float b,
                                              int tol = 2) {
    Rgb p = f.at(x, y);
    int er = static_cast<int>(r * 255.0f + 0.5f), eg = static_cast<int>(g * 255.0f + 0.5f),
        eb = static_cast<int>(b * 255.0f + 0.5f);
    er = er < 0 ? 0 : (er > 255 ? 255 : er);
    eg = eg < 0 ? 0 : (eg > 255 ? 255 : eg);
    eb = eb < 0 ? 0 : (eb > 255 ? 255 : eb);
    if (std::abs(p.r - er) <= tol && std::abs(p.g - eg) <= tol && std::abs(p.b - eb) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << p.r << "," << p.g << ","
                                         << p.b << "), expected about (" << er << "," << eg << "," << eb << ")";
}

inline ::testing::AssertionResult colour_near(const Frame& f, int x, int y, Colour c, int tol = 2) {
    return colour_near(f, x, y, c.r, c.g, c.b, tol);
}
// The same at the pixel of the centred point (u, v).
inline ::testing::AssertionResult colour_at_uv(const Frame& f, float u, float v, Colour c, int tol = 2) {
    return colour_near(f, px(f, u), py(f, v), c, tol);
}

// Every pixel exactly black; else the first that is not.
inline ::testing::AssertionResult all_black(const Frame& f) {
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            Rgb p = f.at(x, y);
            if (p.r | p.g | p.b)
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << p.r << ","
                                                     << p.g << "," << p.b << ")";
        }
    return ::testing::AssertionSuccess();
}

inline bool same_pixel(const Frame& f, int x, int y, const Frame& g, int gx, int gy, int tol = 1) {
    Rgb a = f.at(x, y), b = g.at(gx, gy);
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// Every pixel of a the same as in b; else the first that differs.
inline ::testing::AssertionResult identical(const Frame& a, const Frame& b) {
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!same_pixel(a, x, y, b, x, y, 0)) {
                Rgb p = a.at(x, y), q = b.at(x, y);
                return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is (" << p.r << "," << p.g
                                                     << "," << p.b << ") against (" << q.r << "," << q.g << ","
                                                     << q.b << ")";
            }
    return ::testing::AssertionSuccess();
}

// The pixels of a text row that the font model lights (cells w x h, left
// edge xs, bottom edge ys), within the frame, and how many of them have about
// the colour c.
// The left edge of a row of text in cells w wide, centred in a frame width
// pixels wide.
inline float centred_left(int width, const std::string& text, float w) { return (width - text.size() * w) / 2; }

// Is pixel (x, y) a lit pixel of the row `text` with cells w x h at (xs, ys)?
inline bool row_lit(const std::string& text, float xs, float ys, float w, float h, int x, int y) {
    return text_lit(text, xs, ys, w, h, x + 0.5f, y + 0.5f);
}

struct RowPixels {
    int lit = 0, in_colour = 0;
};
inline RowPixels row_pixels(const Frame& f, const std::string& text, float xs, float ys, float w, float h, Colour c) {
    RowPixels p;
    int x1 = std::min(f.width, static_cast<int>(xs + text.size() * w) + 1);
    int y1 = std::min(f.height, static_cast<int>(ys + h) + 1);
    for (int y = std::max(0, static_cast<int>(std::floor(ys))); y < y1; ++y)
        for (int x = std::max(0, static_cast<int>(std::floor(xs))); x < x1; ++x)
            if (row_lit(text, xs, ys, w, h, x, y)) {
                ++p.lit;
                p.in_colour += static_cast<bool>(colour_near(f, x, y, c));
            }
    return p;
}

// Runs the reference GLSL compiler on a fragment shader text; its output, and
// its exit status in *status.
inline std::string reference_compiler(const std::string& text, const std::string& name, int* status) {
    // Unique to the process: two test runs at once must not share the file.
    std::string path = testing::TempDir() + name + "." + std::to_string(getpid()) + ".frag";
    { std::FILE* f = std::fopen(path.c_str(), "w"); std::fputs(text.c_str(), f); std::fclose(f); }
    std::FILE* p = popen(("glslangValidator " + path + " 2>&1").c_str(), "r");
    std::string out;
    char buf[512];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    *status = p ? pclose(p) : -1;
    std::remove(path.c_str());
    return out;
}

// A show time in the middle of every stretch of the show.
inline std::vector<float> stretch_middles() {
    std::vector<float> times;
    for (int i = 0; i < stretch_count; ++i) times.push_back(stretch_middle(i));
    return times;
}

// The scene shader with the director's main() renamed, followed by main_src:
// a test shader that can call any function of the show's shader directly.
inline std::string shader_with_main(const std::string& main_src) {
    std::string s = scene_fragment_source;
    size_t at = s.rfind("void main()");
    s.replace(at, 11, "void director_main()");
    return s + "\n" + main_src;
}

// Renders one frame of a test shader built by shader_with_main (compiled
// once per distinct source).
inline Offscreen& custom_offscreen(const std::string& source, int width, int height) {
    static std::vector<std::pair<std::string, std::unique_ptr<Offscreen>>> opened;
    Offscreen* o = nullptr;
    for (auto& [src, off] : opened)
        if (src == source) o = off.get();
    if (!o) {
        auto made = std::make_unique<Offscreen>();
        o = made.get();
        std::string error;
        if (!offscreen_open(*o, width, height, &error, {.scene_fragment = source.c_str(), .build = SceneBuild::whole})) {
            std::fprintf(stderr, "test shader: %s\n", error.c_str());
            std::abort();
        }
        opened.emplace_back(source, std::move(made));
    }
    if (o->show.width != width || o->show.height != height) offscreen_resize(*o, width, height);
    return *o;
}
inline Frame render_custom(const std::string& source, float t, int width, int height, float b = 0.0f) {
    return offscreen_render(custom_offscreen(source, width, height), t, b);
}

// The 1280x720 frame of show time t as the window draws it at a level of its
// internal resolution.
inline Frame render_scaled(float t, int level) {
    Offscreen& o = shared_offscreen();
    if (o.show.width != 1280 || o.show.height != 720) offscreen_resize(o, 1280, 720);
    return offscreen_render_scaled(o, t, beat_pulse(t), level);
}
