// Rendered frames of the torus overlay and the TORUS watermark backdrop.
// The overlay is checked over a flat black scene, where every lit pixel is
// the torus alone, and over the real backdrop; the watermark at glyph pixels
// whose colour is known exactly (up to the paper's grain).
#include "frames.h"
#include "torus.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A scene that leaves only black under the torus.
const char* const black_scene =
    "#version 330 core\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = vec4(0.0, 0.0, 0.0, 1.0); }\n";

Frame render_over_black(float t, int w, int h, float b) { return render_custom(black_scene, t, w, h, b); }

struct Box {
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    void add(double x, double y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool empty() const { return x1 < x0; }
};

// Where the mesh's vertices land in window coordinates: rotation about x,
// then y, then z, the beat's swell and lift, 4.5 units ahead, focal length
// 1.4 on the window height. The silhouette's extent is its vertices' extent.
Box predicted_box(float t, float b, int w, int h) {
    const double lt = t <= 16.0f ? t - 9.0 : t - 40.0;
    const double a1 = 0.5 * lt + 0.6, a2 = 0.7 * lt, a3 = 0.35 * lt;
    const TorusMesh m = torus_mesh();
    Box box;
    for (int i = 0; i < torus_vertex_count; ++i) {
        double x = m.vertices[3 * i], y = m.vertices[3 * i + 1], z = m.vertices[3 * i + 2];
        double y1 = y * std::cos(a1) - z * std::sin(a1), z1 = y * std::sin(a1) + z * std::cos(a1);
        double x2 = x * std::cos(a2) + z1 * std::sin(a2), z2 = -x * std::sin(a2) + z1 * std::cos(a2);
        double x3 = x2 * std::cos(a3) - y1 * std::sin(a3), y3 = x2 * std::sin(a3) + y1 * std::cos(a3);
        double s = 1.0 + 0.18 * b;
        double px = x3 * s, py = y3 * s + 0.10 * b, pz = z2 * s + 4.5;
        box.add((1.4 * px * h / w / pz + 1.0) * 0.5 * w, (1.4 * py / pz + 1.0) * 0.5 * h);
    }
    return box;
}

// Pixel centres of the pixels that differ from black.
Box lit_box(const Frame& f) {
    Box box;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            Rgb p = f.at(x, y);
            if (p.r || p.g || p.b) box.add(x + 0.5, y + 0.5);
        }
    return box;
}

bool is_wire(Rgb p) { return std::abs(p.r - 26) <= 1 && std::abs(p.g - 26) <= 1 && std::abs(p.b - 33) <= 1; }

// The solid's colour for shading weight k in [0.55, 1], tinted and clipped,
// in 8-bit levels.
void solid_levels(double k, const double tint[3], double out[3]) {
    const double base[3] = {0.28 + 0.44 * k, 0.28 + 0.44 * k, 0.31 + 0.45 * k};
    for (int c = 0; c < 3; ++c) out[c] = std::min(1.0, base[c] * tint[c]) * 255.0;
}

// Largest channel error of pixel p against the best shading weight.
double solid_error(Rgb p, const double tint[3]) {
    double best = 1e9;
    for (double k = 0.55; k <= 1.0; k += 0.0005) {
        double want[3];
        solid_levels(k, tint, want);
        double e = std::max({std::abs(p.r - want[0]), std::abs(p.g - want[1]), std::abs(p.b - want[2])});
        best = std::min(best, e);
    }
    return best;
}

}  // namespace

// The vertex shader's rotation, swell and projection: the silhouette covers
// exactly where the vertices project, and keeps its pixel size and shape
// whatever the window's width.
TEST(TorusFrames, SilhouetteWhereTheVerticesProject) {
    struct Case {
        float t, b;
        int w, h;
    };
    const Case cases[] = {
        {12.0f, 0.0f, 1280, 720}, {12.0f, 0.0f, 720, 720}, {12.0f, 1.0f, 1280, 720},
        {47.3f, 0.0f, 1280, 720}, {10.7f, 0.4f, 720, 720},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T " << c.t << " B " << c.b << " " << c.w << "x" << c.h);
        const Box want = predicted_box(c.t, c.b, c.w, c.h);
        const Frame f = render_over_black(c.t, c.w, c.h, c.b);
        const Box got = lit_box(f);
        ASSERT_FALSE(got.empty());
        EXPECT_NEAR(got.x0, want.x0, 1.0);
        EXPECT_NEAR(got.x1, want.x1, 1.0);
        EXPECT_NEAR(got.y0, want.y0, 1.0);
        EXPECT_NEAR(got.y1, want.y1, 1.0);
    }
    const Box wide = lit_box(render_over_black(12.0f, 1280, 720, 0.0f));
    const Box square = lit_box(render_over_black(12.0f, 720, 720, 0.0f));
    EXPECT_NEAR(wide.x1 - wide.x0, square.x1 - square.x0, 1.0);
    EXPECT_NEAR(wide.y1 - wide.y0, square.y1 - square.y0, 1.0);
    EXPECT_NEAR(wide.x0 - 280.0, square.x0, 1.0);   // same picture, 280 px further right
}

// Drawn over a picture drawn smaller, the torus is drawn at the window's
// own resolution: over a black scene the frame is the full-size frame, pixel
// for pixel, at every level, fading or tinted, so its wire lines stay whole.
TEST(TorusFrames, AtTheWindowsResolutionOverAPictureDrawnSmaller) {
    const timeline::Window first = timeline::torus_windows[0], second = timeline::torus_windows[1];
    const float times[] = {first.from + 0.5f, 0.5f * (first.from + first.to), 0.5f * (second.from + second.to) + 0.3f};
    for (float t : times)
        for (int level : {1, 4, 8, scale_level_count - 1}) {
            SCOPED_TRACE(testing::Message() << "T " << t << " level " << level);
            Offscreen& o = custom_offscreen(black_scene, 640, 360);
            const Frame full = offscreen_render(o, t, beat_pulse(t));
            const Frame scaled = offscreen_render_scaled(o, t, beat_pulse(t), level);
            ASSERT_FALSE(lit_box(full).empty());
            EXPECT_TRUE(identical(scaled, full));
        }
}

// Drawn smaller, the picture gets the torus laid over it from a target of
// its bounds only: every vertex at every turn and beat, and every lit pixel
// of its frames, lies inside them.
TEST(TorusFrames, InsideItsBoundsAtEveryTurnAndBeat) {
    struct Size {
        int w, h;
    };
    for (Size s : {Size{1280, 720}, Size{720, 720}, Size{1920, 1080}, Size{300, 169}}) {
        const Placement b = torus_bounds(s.w, s.h);
        SCOPED_TRACE(testing::Message() << s.w << "x" << s.h);
        for (const timeline::Window& w : timeline::torus_windows)
            for (float t = w.from; t <= w.to; t += 0.05f)
                for (float beat : {0.0f, 0.5f, 1.0f}) {
                    const Box v = predicted_box(t, beat, s.w, s.h);
                    ASSERT_TRUE(v.x0 >= b.x + 1 && v.x1 <= b.x + b.w - 1 && v.y0 >= b.y + 1 && v.y1 <= b.y + b.h - 1)
                        << "T " << t << " B " << beat << ": vertices " << v.x0 << ".." << v.x1 << " x " << v.y0
                        << ".." << v.y1 << ", bounds " << b.x << "+" << b.w << " x " << b.y << "+" << b.h;
                }
    }
    for (float t : {10.0f, 12.0f, 14.5f, 45.0f, 47.3f, 50.0f}) {
        const Frame f = render_over_black(t, 640, 360, 1.0f);
        const Box lit = lit_box(f);
        const Placement b = torus_bounds(640, 360);
        ASSERT_FALSE(lit.empty());
        EXPECT_TRUE(lit.x0 > b.x && lit.x1 < b.x + b.w && lit.y0 > b.y && lit.y1 < b.y + b.h) << "T " << t;
    }
}

TEST(TorusFrames, AbsentOutsideItsWindows) {
    for (float t : {8.5f, 9.0f, 16.0f, 16.5f, 30.0f, 43.9f, 44.0f, 52.0f, 55.0f, 63.5f, 150.0f}) {
        const Frame f = render_over_black(t, 320, 180, beat_pulse(t));
        EXPECT_TRUE(lit_box(f).empty()) << "T " << t;
    }
}

// Fully opaque, every pixel is the front face: a flat grey of the ramp times
// the tint, or the wire pass's dark line drawn over it.
TEST(TorusFrames, SolidShadingTintsAndWireLines) {
    struct Case {
        float t;
        double tint[3];
    };
    const Case cases[] = {
        {12.0f, {1.0, 1.0, 1.0}},  {48.1f, {0.2, 1.4, 1.3}}, {48.6f, {1.4, 0.4, 1.1}},
        {49.1f, {0.2, 1.3, 0.3}},  {49.6f, {1.4, 1.3, 0.4}}, {50.1f, {0.4, 1.0, 1.4}},
        {50.6f, {1.3, 0.3, 0.9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "T " << c.t);
        const Frame f = render_over_black(c.t, 640, 360, 0.0f);
        keep_frame(f, "torus_black_" + std::to_string(c.t));
        int solid = 0, wire = 0, wrong = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                Rgb p = f.at(x, y);
                if (!(p.r || p.g || p.b)) continue;
                if (is_wire(p)) {
                    ++wire;
                    continue;
                }
                ++solid;
                // The search for the shading weight is slow: a sample is enough.
                if ((x + y) % 5 == 0 && solid_error(p, c.tint) > 1.5 && wrong++ < 3)
                    ADD_FAILURE() << "pixel (" << x << "," << y << ") is (" << p.r << "," << p.g << "," << p.b
                                  << "): neither wire nor a tinted grey";
            }
        EXPECT_EQ(wrong, 0);
        EXPECT_GT(solid, 10000);
        EXPECT_GT(wire, solid / 50);   // dark lines on the solid
    }
}

// Fading in over black, the tint decides the hue whatever the layering.
TEST(TorusFrames, TintHueWhileFadingIn) {
    struct Case {
        float t;
        int hue;   // 4 sky blue, 5 pink
    };
    for (const Case& c : {Case{44.25f, 4}, Case{44.5f, 5}}) {
        const Frame f = render_over_black(c.t, 640, 360, beat_pulse(c.t));
        double r = 0, g = 0, b = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x) {
                Rgb p = f.at(x, y);
                r += p.r;
                g += p.g;
                b += p.b;
            }
        SCOPED_TRACE(testing::Message() << "T " << c.t << " sums " << r << " " << g << " " << b);
        ASSERT_GT(g, 0.0);
        if (c.hue == 4) {
            EXPECT_GT(g / r, 2.0);   // 1.0 against 0.4, a little less with the dark lines
            EXPECT_GT(b, g);
        } else {
            EXPECT_GT(r / g, 3.0);   // 1.3 against 0.3
            EXPECT_GT(b / g, 2.0);   // 0.9 against 0.3
            EXPECT_GT(r, b);
        }
    }
}

// Over the real backdrop at 12 s: the torus covers its box and leaves every
// other pixel as the backdrop alone (8.5 s; the timer is left out).
TEST(TorusFrames, OverTheBackdropOnlyWhereItIs) {
    const Frame with = render_at(12.0f, 1280, 720, 0.0f);
    const Frame without = render_at(8.5f, 1280, 720, 0.0f);
    keep_frame(with, "torus_12s_b0");
    const Box box = predicted_box(12.0f, 0.0f, 1280, 720);
    int inside = 0, changed = 0, darker = 0, outside_changed = 0;
    for (int y = 50; y < 720; ++y)
        for (int x = 0; x < 1280; ++x) {
            bool in = x + 0.5 > box.x0 - 2 && x + 0.5 < box.x1 + 2 && y + 0.5 > box.y0 - 2 && y + 0.5 < box.y1 + 2;
            bool same = same_pixel(with, x, y, without, x, y);
            if (!in) {
                outside_changed += !same;
                continue;
            }
            ++inside;
            if (!same) {
                ++changed;
                darker += with.at(x, y).g < without.at(x, y).g - 20;
            }
        }
    EXPECT_EQ(outside_changed, 0);
    EXPECT_GT(changed, inside / 3);
    EXPECT_GT(darker, changed * 9 / 10);   // grey shading and dark lines on pale paper
}

namespace {

// The backdrop at pixel (x, y) without grain: paper with its 10% vignette,
// the watermark at 55% where lit, then the director's soft pass on the
// beat-zoomed uv.
void backdrop_colour(int x, int y, int w, int h, float beat, bool lit, double out[3]) {
    const double paper[3] = {0.933, 0.925, 0.965}, mark[3] = {0.78, 0.76, 0.85};
    const double cx = (x + 0.5 - 0.5 * w) / h, cy = (y + 0.5 - 0.5 * h) / h;
    const double len = std::sqrt(cx * cx + cy * cy);
    for (int c = 0; c < 3; ++c) {
        double col = paper[c] * (1.0 - 0.10 * len);
        if (lit) col += (mark[c] - col) * 0.55;
        out[c] = col * (1.0 - 0.12 * len * (1.0 - 0.04 * beat));
    }
}

}  // namespace

// Watermark cells: 0.88 of the width over 9 slots, height cell/0.8, centred.
// In 1280x720: cells 125.16 x 156.44 from x 76.8, bottom 281.78, glyph
// pixels 31.29 square; in 1920x1080: 187.73 x 234.67 from 115.2, bottom
// 422.67. The points sit just inside or outside glyph edges.
TEST(TorusFrames, WatermarkGlyphPixels) {
    struct Case {
        float t, b;
        int w, h, x, y;
        bool lit;
        const char* what;
    };
    const Case cases[] = {
        {8.5f, 0, 1280, 720, 80, 420, true, "T top bar"},
        {8.5f, 0, 1280, 720, 77, 420, true, "T top bar, first column"},
        {8.5f, 0, 1280, 720, 76, 420, false, "left of the row"},
        {8.5f, 0, 1280, 720, 168, 420, true, "T top bar, right end"},
        {8.5f, 0, 1280, 720, 171, 420, false, "T cell spacing"},
        {8.5f, 0, 1280, 720, 80, 437, true, "T top bar, top row of pixels"},
        {8.5f, 0, 1280, 720, 80, 438, false, "above the row"},
        {8.5f, 0, 1280, 720, 100, 350, false, "beside the T stem"},
        {8.5f, 0, 1280, 720, 120, 282, true, "T stem, bottom edge"},
        {8.5f, 0, 1280, 720, 120, 281, false, "below the row"},
        {8.5f, 0, 1280, 720, 260, 360, false, "slot 1 blank"},
        {8.5f, 0, 1280, 720, 260, 420, false, "slot 1 blank, top"},
        {8.5f, 0, 1280, 720, 340, 360, true, "O left side"},
        {8.5f, 0, 1280, 720, 370, 360, false, "inside the O"},
        {8.5f, 0, 1280, 720, 625, 360, true, "R middle row"},
        {8.5f, 0, 1280, 720, 655, 360, false, "R middle row, right column"},
        {8.5f, 0, 1280, 720, 655, 390, true, "R bowl, right column"},
        {8.5f, 0, 1280, 720, 625, 390, false, "R bowl, inside"},
        {8.5f, 0, 1280, 720, 760, 360, false, "slot 5 blank"},
        {8.5f, 0, 1280, 720, 840, 420, true, "U left side"},
        {8.5f, 0, 1280, 720, 860, 420, false, "inside the U"},
        {8.5f, 0, 1280, 720, 1160, 330, true, "S lower right"},
        {8.5f, 0, 1280, 720, 1090, 330, false, "S lower left"},
        {8.5f, 0, 1280, 720, 1171, 290, true, "S bottom, right end"},
        {8.5f, 0, 1280, 720, 1172, 290, false, "S cell spacing"},
        // The beat zooms only uv: the lettering stays put under the torus's
        // window, only the soft pass shifts a little.
        {12.0f, 1, 1280, 720, 80, 420, true, "T top bar on a beat"},
        {12.0f, 1, 1280, 720, 76, 420, false, "left of the row on a beat"},
        {12.0f, 1, 1280, 720, 1171, 290, true, "S bottom on a beat"},
        {12.0f, 1, 1280, 720, 1172, 290, false, "S spacing on a beat"},
        {8.5f, 0, 1920, 1080, 118, 640, true, "1920: T top bar"},
        {8.5f, 0, 1920, 1080, 114, 640, false, "1920: left of the row"},
        {8.5f, 0, 1920, 1080, 118, 656, true, "1920: T top bar, top row"},
        {8.5f, 0, 1920, 1080, 118, 657, false, "1920: above the row"},
        {8.5f, 0, 1920, 1080, 180, 423, true, "1920: T stem, bottom edge"},
        {8.5f, 0, 1920, 1080, 180, 422, false, "1920: below the row"},
        {8.5f, 0, 1920, 1080, 1757, 440, true, "1920: S bottom, right end"},
        {8.5f, 0, 1920, 1080, 1758, 440, false, "1920: S cell spacing"},
    };
    Frame f;
    float ft = -1, fb = -1;
    int fw = 0;
    for (const Case& c : cases) {
        if (c.t != ft || c.b != fb || c.w != fw) {
            f = render_at(c.t, c.w, c.h, c.b);
            ft = c.t, fb = c.b, fw = c.w;
            keep_frame(f, "watermark_" + std::to_string(c.w) + "_" + std::to_string(c.t));
        }
        double want[3];
        backdrop_colour(c.x, c.y, c.w, c.h, c.b, c.lit, want);
        // The grain moves the paper by at most 0.0125.
        EXPECT_TRUE(colour_near(f, c.x, c.y, want[0], want[1], want[2], 4)) << c.what;
    }
}
