// The epilogue's set pieces on rendered frames: the dance's title and fade,
// the digital rain's grid and typed lines, the shoot-'em-up's ship, bullets
// and aliens, and the falling-blocks game's frame, piece and label.
#include "font_model.h"
#include "frames.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const int W = 1280, H = 720;

// Pixel (x, y) lies within [lo, hi] on every channel (0..1, one step of slack).
bool within(const Frame& f, int x, int y, Colour lo, Colour hi) {
    Rgb p = f.at(x, y);
    auto in = [](int v, float l, float h) { return v >= l * 255.0f - 1.0f && v <= h * 255.0f + 1.0f; };
    return in(p.r, lo.r, hi.r) && in(p.g, lo.g, hi.g) && in(p.b, lo.b, hi.b);
}

// The range a lit pixel of a row with colour c and opacity a takes over any
// colour between under_lo and under_hi, times the fade.
Colour over(Colour under, Colour c, float a, float fade) {
    return {(under.r + (c.r - under.r) * a) * fade, (under.g + (c.g - under.g) * a) * fade,
            (under.b + (c.b - under.b) * a) * fade};
}

// Pixel centre (x + 0.5, y + 0.5) to uv and back for a W x H frame.
int px(float u) { return static_cast<int>(std::floor(u * H + 0.5f * W)); }
int py(float v) { return static_cast<int>(std::floor(v * H + 0.5f * H)); }

}  // namespace

// The title is a row of 5 cells whose height follows the dance's own kick;
// a lit pixel is at least 90% white, then faded. Pixels of the row's band
// that the glyphs leave unlit are rarely that bright.
TEST(Dance, TitlePulsesOnTheKickAndFades) {
    struct Case {
        float t;      // show time; tau = 6 + 2 (t - dance)
        float h;      // title cell height
        float fade;
    };
    const float dance = timeline::start_of("epilogue/dance");
    const Case cases[] = {
        {dance, 270.0f, 1.0f},                              // tau 6: a kick
        {dance + 0.374f / 2.0f, 200.0f * (1.0f + 0.35f * std::exp(-3.74f)), 1.0f},   // just before the next
        {dance + 9.5f, 200.0f * (1.0f + 0.35f * std::exp(-10.0f * std::fmod(25.0f, 0.375f))), 0.5f},   // tau 25
    };
    for (const Case& c : cases) {
        Frame f = render_at(c.t);
        keep_frame(f, "dance_" + std::to_string(c.t));
        float w = 0.8f * c.h, xs = (W - 5 * w) / 2, ys = (H - c.h) / 2;
        int lit = 0, bright_unlit = 0, unlit = 0, bad = 0;
        // Rows and columns away from the cell edges, where rounding decides.
        for (int y = static_cast<int>(ys) + 2; y < ys + c.h - 2; y += 3)
            for (int x = static_cast<int>(xs) + 2; x < xs + 5 * w - 2; x += 3) {
                float fx = x + 0.5f, fy = y + 0.5f;
                float gx = std::fmod(fx - xs, w / 4), gy = std::fmod(fy - ys, c.h / 5);
                if (gx < 1.5f || gx > w / 4 - 1.5f || gy < 1.5f || gy > c.h / 5 - 1.5f) continue;
                if (text_lit("DANCE", xs, ys, w, c.h, fx, fy)) {
                    ++lit;
                    if (!within(f, x, y, over({0, 0, 0}, {1, 1, 1}, 0.9f, c.fade),
                                over({2, 2, 2}, {1, 1, 1}, 0.9f, c.fade)) && bad++ < 3)
                        ADD_FAILURE() << "t=" << c.t << " lit pixel " << x << "," << y << " is not the title";
                } else {
                    ++unlit;
                    bright_unlit += within(f, x, y, over({0, 0, 0}, {1, 1, 1}, 0.9f, c.fade), {1, 1, 1});
                }
            }
        EXPECT_GT(lit, 500);
        EXPECT_EQ(bad, 0) << "t=" << c.t;
        EXPECT_LT(bright_unlit, unlit / 10) << "t=" << c.t;
    }
}

namespace {

// A text row of the rain: string, left edge (negative: centred), bottom
// edge, cell height, colour, opacity.
struct TextRow {
    std::string text;
    float xs, ys, h;
    Colour c;
    float a;
    float left() const { return xs >= 0 ? xs : (W - text.size() * 0.8f * h) / 2; }
};

const Colour typed{0.70f, 1.0f, 0.75f};
const TextRow line_a{"WAKE UP NEO..", -1, 0.70f * H - 23, 46, typed, 0.95f};
const TextRow line_b{"SABES LO QUE ES LA MATRIS?", -1, 0.52f * H - 17, 34, typed, 0.95f};
const TextRow line_c{"ES UNA RISTRA DE CEROS Y UNOS", -1, 0.40f * H - 17, 34, typed, 0.95f};
const TextRow line_d{"BIEN CURADOS...", -1, 0.28f * H - 17, 34, typed, 0.95f};
const TextRow label{"MATRIX", 20, 20, 34, {0.30f, 1.0f, 0.55f}, 0.9f};

}  // namespace

// The typed lines show int((m - start) rate) slots: the lit pixels of those
// slots take the text colour over the rain, the later slots' glyphs do not
// show. The rain under a row is at most the head colour (0.85, 1, 0.9).
TEST(Rain, LinesTypeSlotBySlot) {
    struct Case {
        float m;       // show time 81 + m
        const TextRow* row;
        size_t shown;  // slots in view
        float fade;
    } cases[] = {
        {1.2f, &line_a, 0, 1},   {1.26f, &line_a, 1, 1},      {2.3f, &line_a, 5, 1},       {4.26f, &line_a, 13, 1},     {4.26f, &line_b, 0, 1},
        {5.1f, &line_b, 0, 1},   {5.13f, &line_b, 1, 1},      {7.5f, &line_b, 20, 1},      {7.5f, &label, 6, 1},
        {12.0f, &line_c, 24, 1}, {15.0f, &line_d, 12, 1},     {17.5f, &line_c, 29, 0.5f},  {17.5f, &line_d, 15, 0.5f},
    };
    std::vector<std::pair<float, Frame>> frames;   // rendered once per time
    for (const Case& c : cases) {
        if (frames.empty() || frames.back().first != c.m) {
            frames.emplace_back(c.m, render_at(timeline::start_of("epilogue/rain") + c.m));
            keep_frame(frames.back().second, "rain_" + std::to_string(c.m));
        }
        const Frame& f = frames.back().second;
        const TextRow& r = *c.row;
        float w = 0.8f * r.h, xs = r.left();
        Colour lo = over({0, 0, 0}, r.c, r.a, c.fade), hi = over({0.85f, 1, 0.9f}, r.c, r.a, c.fade);
        int lit = 0, bad = 0;
        for (int y = static_cast<int>(r.ys); y < r.ys + r.h; ++y)
            for (int x = static_cast<int>(xs); x < xs + r.text.size() * w; ++x) {
                float fx = x + 0.5f, fy = y + 0.5f;
                if (!text_lit(r.text, xs, r.ys, w, r.h, fx, fy)) continue;
                bool shown = static_cast<size_t>((fx - xs) / w) < c.shown;
                lit += shown;
                if (within(f, x, y, lo, hi) != shown && bad++ < 3)
                    ADD_FAILURE() << "m=" << c.m << " \"" << r.text << "\" pixel " << x << "," << y
                                  << (shown ? " should" : " should not") << " be text";
            }
        if (c.shown > 0) {
            EXPECT_GT(lit, 0);
        }
        EXPECT_EQ(bad, 0) << "m=" << c.m << " \"" << r.text << "\"";
    }
}

// Rain glyphs fill the left three quarters of 17.6 px cells: the spacing
// quarter of every column, away from the text rows, keeps the background.
TEST(Rain, CellSpacingKeepsTheBackground) {
    Frame f = render_at(timeline::start_of("epilogue/rain") + 3.0f);
    for (int c = 0; c < 72; ++c) {
        int x = static_cast<int>(std::ceil(17.6f * c + 13.2f));   // first pixel centre past 3/4 of the cell
        if (x + 0.5f >= 17.6f * (c + 1)) continue;
        for (int y = 60; y < H; y += 7) {
            if (y >= line_a.ys && y < line_a.ys + line_a.h) continue;   // line A is typed by m = 3
            EXPECT_TRUE(colour_near(f, x, y, 0.0f, 0.02f, 0.0f, 1)) << "column " << c;
        }
    }
}

namespace {

struct Probe {
    float u, v;   // uv
    Colour c;
};

}  // namespace

// Local time x = 4.25 (show time 104.0625), a moment without an explosion:
// the ship at height 0.38 sin(5.1), its parts in their colours; every bullet
// in the window at (-0.62 + 2 age, height when fired); aliens 3 and 4 alive.
TEST(Shmup, ShipBulletsAndAliensInPlace) {
    const float x = 4.25f, ys = 0.38f * std::sin(1.2f * x);
    std::vector<Probe> probes = {
        {-0.75f - 0.05f, ys + 0.010f, {0.25f, 1.00f, 0.55f}},   // hull
        {-0.75f - 0.05f, ys, {0.10f, 0.55f, 0.25f}},            // centre line
        {-0.75f + 0.015f, ys + 0.006f, {0.55f, 0.95f, 1.0f}},   // cockpit
        {-0.75f + 0.08f, ys + 0.004f, {0.35f, 1.00f, 0.65f}},   // nose
        {-0.75f, ys + 0.03f, {0.15f, 0.65f, 0.30f}},            // upper wing
        {-0.75f, ys - 0.03f, {0.15f, 0.65f, 0.30f}},            // lower wing
    };
    for (int a : {3, 4}) {
        float life = 2.6f * std::fmod((x + 0.494f * a) / 2.6f, 1.0f);
        float ya = -0.35f + 0.18f * a + 0.08f * std::sin(0.9f * x + a);
        const Colour colour[] = {{0.50f, 0.60f, 1.0f}, {1.0f, 0.50f, 0.30f}};
        float u = 1.4f - 1.15f * life;
        probes.push_back({u, ya, colour[a - 3]});                   // body
        probes.push_back({u, ya + 0.04f, colour[a - 3]});           // head
        probes.push_back({u + 0.045f, ya - 0.035f, colour[a - 3]}); // leg
    }
    int bullets = 0;
    for (int b = 0; b < 12; ++b) {
        float age = std::fmod(x + 0.15f * b, 1.8f), u = -0.62f + 2.0f * age;
        if (u > 0.85f) continue;
        probes.push_back({u, 0.38f * std::sin(1.2f * (x - age)), {1.0f, 1.0f, 0.30f}});
        ++bullets;
    }
    EXPECT_EQ(bullets, 5);   // ages 0.05 to 0.65; the rest are past the right edge
    Frame f = render_at(piece_time("vignettes/shmup", x));
    keep_frame(f, "shmup_4.25");
    for (const Probe& p : probes)
        EXPECT_TRUE(colour_near(f, px(p.u), py(p.v), p.c.r, p.c.g, p.c.b)) << "uv " << p.u << "," << p.v;
}

// The frame lies 0.006 either side of the well's edges (square corners);
// the T drops a row every 1/4.5 units and rests on row 8; filled cells are
// inset blocks with a lit top-left and a shaded bottom-right band.
TEST(Blocks, FramePieceAndBands) {
    const Colour bg{0.02f, 0.02f, 0.08f}, border{0.85f, 0.85f, 0.95f}, piece{0.60f, 1.0f, 0.90f};
    const Colour lit{0.70f, 1.0f, 0.925f}, shaded{0.42f, 0.70f, 0.63f}, both{0.49f, 0.70f, 0.6475f};
    // The centre of (part of) a cell in uv.
    auto cell = [](float cx, float cy, float fx = 0.5f, float fy = 0.5f) {
        return std::pair<float, float>{-0.225f + 0.045f * (cx + fx), -0.45f + 0.045f * (cy + fy)};
    };
    struct Case {
        float x;   // local time; show time 106 + x / 4
        std::vector<std::pair<std::pair<float, float>, Colour>> probes;
    } cases[] = {
        {2.5f,   // resting on row 8
         {{cell(3, 8), piece}, {cell(4, 8), piece}, {cell(5, 8), piece}, {cell(4, 9), piece},
          {cell(3, 9), bg}, {cell(4, 10), bg},
          {cell(4, 9, 0.1f, 0.5f), lit}, {cell(4, 9, 0.5f, 0.9f), lit}, {cell(4, 9, 0.9f, 0.5f), shaded},
          {cell(4, 9, 0.5f, 0.1f), shaded}, {cell(4, 9, 0.1f, 0.1f), both}, {cell(4, 9, 0.9f, 0.9f), both},
          {cell(4, 9, 0.04f, 0.5f), bg}, {cell(4, 9, 0.5f, 0.96f), bg},
          // 0.005 from an edge line on either side, a square outer corner,
          // 0.0085 outside
          {{-0.230f, 0.0f}, border}, {{-0.220f, 0.01f}, border}, {{0.230f, 0.1f}, border},
          {{0.05f, 0.455f}, border}, {{0.05f, -0.445f}, border}, {{0.229f, -0.454f}, border},
          {{-0.2335f, 0.0f}, bg}, {{0.0f, -0.4585f}, bg}}},
        {0.5f, {{cell(3, 17), piece}, {cell(5, 17), piece}, {cell(4, 18), piece}, {cell(4, 16), bg}}},
        {3.0f, {{cell(3, 19), piece}, {cell(5, 19), piece}, {cell(4, 18), bg}, {cell(4, 17), bg}}},
    };
    for (const Case& c : cases) {
        Frame f = render_at(piece_time("vignettes/blocks", c.x));
        keep_frame(f, "blocks_" + std::to_string(c.x));
        for (const auto& [uv, e] : c.probes)
            EXPECT_TRUE(colour_near(f, px(uv.first), py(uv.second), e.r, e.g, e.b))
                << "x=" << c.x << " uv " << uv.first << "," << uv.second;
    }
}

// The label "TETRIS", 20 px from the top-right corner over the background;
// the stack's cells hold one of the six block colours or nothing.
TEST(Blocks, LabelAndStackColours) {
    Frame f = render_at(piece_time("vignettes/blocks", 4.0f));
    const Colour bg{0.02f, 0.02f, 0.08f}, gold = over(bg, {1.0f, 0.85f, 0.30f}, 0.9f, 1.0f);
    float xs = W - 6 * 24 - 20, ys = H - 30 - 20;
    int bad = 0;
    for (int y = static_cast<int>(ys); y < ys + 30; ++y)
        for (int x = static_cast<int>(xs); x < xs + 144; ++x) {
            Colour e = text_lit("TETRIS", xs, ys, 24, 30, x + 0.5f, y + 0.5f) ? gold : bg;
            if (!colour_near(f, x, y, e.r, e.g, e.b) && bad++ < 3) ADD_FAILURE() << "label pixel " << x << "," << y;
        }
    EXPECT_EQ(bad, 0);
    const Colour colours[] = {{1.0f, 0.25f, 0.25f}, {1.0f, 0.60f, 0.15f}, {1.0f, 1.0f, 0.30f},
                            {0.30f, 1.0f, 0.40f}, {0.35f, 0.65f, 1.0f}, {0.85f, 0.35f, 1.0f}, bg};
    int filled = 0;
    for (int cy = 0; cy < 8; ++cy)
        for (int cx = 0; cx < 10; ++cx) {
            int x = px(-0.225f + 0.045f * (cx + 0.5f)), y = py(-0.45f + 0.045f * (cy + 0.5f));
            int match = -1;
            for (int k = 0; k < 7; ++k)
                if (colour_near(f, x, y, colours[k].r, colours[k].g, colours[k].b)) match = k;
            EXPECT_GE(match, 0) << "cell " << cx << "," << cy;
            filled += match >= 0 && match < 6;
        }
    EXPECT_GT(filled, 30);   // about 58% of the 80 cells
    EXPECT_LT(filled, 64);
}

// Every frame of the stretch at a small size: exactly black where a fade
// is 0 (the ends of each window, the dance from tau 26), and where the fade
// is 1 no pixel is black (every background has a lit channel; a NaN would
// come out black).
