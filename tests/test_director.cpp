// Lettering and act one's timeline, checked on rendered frames: the font,
// the title cards, the credits card, the crossfades, finishing passes and HUD.
#include "font_model.h"
#include "frames.h"

#include <cmath>
#include <regex>

namespace {

const Colour card_paper{0.96f, 0.93f, 0.85f}, card_ink{0.08f, 0.05f, 0.08f};
const Colour paper{0.933f, 0.925f, 0.965f}, ink{0.08f, 0.05f, 0.15f};
const Colour plum{0.35f, 0.15f, 0.35f}, gold{1.0f, 0.85f, 0.35f};

float length_uv(int x, int y, int w, int h, float b) {
    float ux = (x + 0.5f - 0.5f * w) / h * (1 - 0.04f * b), uy = (y + 0.5f - 0.5f * h) / h * (1 - 0.04f * b);
    return std::sqrt(ux * ux + uy * uy);
}

Colour mixv(Colour a, Colour b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k};
}

// Compares every pixel of a HUD row's box with the row's expected lettering:
// lit pixels are 90% of the text colour over whatever lies beneath.
void expect_hud_row(const Frame& f, const std::string& text, float xs, float ys, Colour txt, const char* what) {
    int wrong = 0;
    for (int y = static_cast<int>(ys); y < ys + 12; ++y)
        for (int x = static_cast<int>(xs); x < xs + 10 * text.size(); ++x) {
            Rgb p = f.at(x, y);
            int d = std::max({std::abs(p.r - int(txt.r * 255)), std::abs(p.g - int(txt.g * 255)),
                              std::abs(p.b - int(txt.b * 255))});
            bool looks_lit = d <= 28;
            if (looks_lit != row_lit(text, xs, ys, 10, 12, x, y)) ++wrong;
        }
    EXPECT_EQ(wrong, 0) << what << ": \"" << text << "\"";
}

}  // namespace

TEST(Font, CharPixelCellRules) {
    // G_A and G_DOT in 100x125 cells whose corners sit on pixel centres, so
    // that the boundary rules are visible.
    std::string src = shader_with_main(R"(
        void main() {
            vec2 fc = gl_FragCoord.xy;
            float a = charPixel(fc, 0.5, 0.5, 100.0, 125.0, G_A);
            float dot = charPixel(fc, 150.5, 0.5, 100.0, 125.0, G_DOT);
            float blank = charPixel(fc, 300.5, 0.5, 100.0, 125.0, 0);
            fragColor = vec4(a, dot, blank + float(digitG(9) == D_9 && digitG(-1) == D_9 && digitG(12) == D_9), 1.0);
        })");
    Frame f = render_custom(src, 0.0f, 420, 130);
    EXPECT_EQ(f.at(12, 112).r, 0);     // top row, left column of A: off
    EXPECT_EQ(f.at(37, 112).r, 255);   // top row, middle column: on
    EXPECT_EQ(f.at(87, 62).r, 0);      // spacing quarter
    EXPECT_EQ(f.at(0, 0).r, 255);      // the left and bottom boundaries belong to the cell
    EXPECT_EQ(f.at(100, 50).r, 0);     // the right boundary does not
    EXPECT_EQ(f.at(0, 125).r, 0);      // nor the top one
    int dots = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 140; x < 270; ++x) dots += f.at(x, y).g == 255;
    EXPECT_EQ(dots, 25 * 25);                      // one glyph pixel of 25 x 25
    EXPECT_EQ(f.at(150 + 37, 12).g, 255);          // middle column, bottom fifth
    EXPECT_EQ(f.at(350, 60).b, 255);               // blank draws nothing; digitG's fallback is 9
}

TEST(Cards, RowsSpanTheirBoxesAndFade) {
    struct Row { float t; std::string text; float xs, ys, h; } rows[] = {
        {1.0f, "TARVOLEN", 224, 295, 130}, {3.0f, "IN QB71 VISION", 136, 315, 90},
        {6.0f, "ZEPHOL DRAV 64K", 100, 315, 90}};
    for (const Row& r : rows) {
        Frame f = render_at(r.t);
        keep_frame(f, "card_" + std::to_string(r.t));
        int wrong = 0;
        for (int y = 200; y < 520; y += 1)
            for (int x = 0; x < 1280; x += 3) {
                bool lit = row_lit(r.text, r.xs, r.ys, 0.8f * r.h, r.h, x, y);
                if (!colour_near(f, x, y, lit ? card_ink : card_paper, 5)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << r.text;
    }
    Frame card0 = render_at(1.0f), card2 = render_at(6.0f);
    EXPECT_TRUE(colour_near(card0, 224, 424, card_ink));     // top-left of the T
    EXPECT_TRUE(colour_near(card0, 223, 424, card_paper, 5));
    EXPECT_TRUE(colour_near(card0, 224, 425, card_paper, 5));
    EXPECT_TRUE(colour_near(card0, 1029, 295, card_ink));    // bottom-right of the N
    EXPECT_TRUE(colour_near(card0, 1030, 295, card_paper, 5));
    EXPECT_TRUE(colour_near(card2, 100, 404, card_ink));
    EXPECT_TRUE(colour_near(card2, 1161, 315, card_ink));    // the K's last column
    EXPECT_TRUE(colour_near(card2, 1162, 315, card_paper, 5));
    // The envelope: paper at a card's start and end, half ink at 0.25 s.
    for (float t : {0.0f, 2.0f, 4.0f, 7.9999f}) EXPECT_TRUE(colour_near(render_at(t), 224, 424, card_paper, 5)) << t;
    EXPECT_TRUE(colour_near(render_at(0.25f), 260, 424, mixv(card_paper, card_ink, 0.5f), 5));
}

TEST(Credits, ThreeLinesInInkThatFade) {
    Frame f = render_at(60.0f);   // on a beat: B = 1
    keep_frame(f, "credits");
    struct Row { std::string text; float xs, ys, h; } rows[] = {
        {"TARVOLEN", 352, 432, 90}, {"KWZ", 574, 302.4f, 55}, {"SEE YOU SPACE COWBOY...", 272, 158.4f, 40}};
    for (const Row& r : rows) {
        int wrong = 0;
        for (int y = static_cast<int>(r.ys) - 3; y < r.ys + r.h + 3; ++y)
            for (int x = static_cast<int>(r.xs) - 3; x < r.xs + 0.8f * r.h * r.text.size() + 3; ++x) {
                bool lit = row_lit(r.text, r.xs, r.ys, 0.8f * r.h, r.h, x, y);
                Rgb p = f.at(x, y);
                if (lit != (p.b < 100)) ++wrong;   // ink is dark, paper light
            }
        EXPECT_EQ(wrong, 0) << r.text;
    }
    float fin = 1 - 0.12f * length_uv(352, 521, 1280, 720, 1.0f);
    EXPECT_TRUE(colour_near(f, 352, 521, ink * fin));
    // The three dots: one glyph pixel at the bottom centre of the last cells.
    EXPECT_LT(f.at(272 + 20 * 32 + 12, 160).b, 100);
    EXPECT_GT(f.at(272 + 20 * 32 + 4, 160).b, 150);
    // Only paper at the card's start and once it has faded.
    for (float t : {57.0f, 63.0f}) EXPECT_GT(render_at(t).at(352, 521).b, 150) << t;
}

TEST(Director, CrossfadeMidpointIntoFlatPaper) {
    // 62.5: the credits' paper half blended into flat PAPER; 61.5 shows the
    // paper alone. Both on a beat, so the zoom and soft pass are the same.
    Frame before = render_at(61.5f), mid = render_at(62.5f);
    for (auto [x, y] : {std::pair{640, 600}, {100, 400}, {1200, 650}}) {
        float fin = 1 - 0.12f * length_uv(x, y, 1280, 720, 1.0f);
        Rgb p = before.at(x, y);
        Colour expected = mixv({p.r / 255.f, p.g / 255.f, p.b / 255.f}, paper * fin, 0.5f);
        EXPECT_TRUE(colour_near(mid, x, y, expected));
    }
}

TEST(Director, FinishingPassChangesAtTheBoundary) {
    // Just before 57 the finale has all but faded into flat PAPER under the
    // strong pass; at 57 the credits' grained paper takes the soft pass.
    float t = 56.999f, b = beat_pulse(t);
    Frame strong = render_at(t), soft = render_at(63.0f);
    for (auto [x, y] : {std::pair{640, 360}, {300, 500}, {1000, 200}}) {
        float k = (1 - 0.35f * length_uv(x, y, 1280, 720, b)) * (1 + 0.3f * b);
        Colour c = paper * k;
        EXPECT_TRUE(colour_near(strong, x, y, {std::pow(c.r, 0.85f), std::pow(c.g, 0.85f), std::pow(c.b, 0.85f)}, 3));
        // 63.0: still act one, flat PAPER under the soft pass, no lettering.
        EXPECT_TRUE(colour_near(soft, x, y, paper * (1 - 0.12f * length_uv(x, y, 1280, 720, 1.0f))));
    }
    expect_hud_row(soft, "63.0", 14, 14, plum, "timer at 63.0");
}

TEST(Hud, TimerTitleAndSceneNames) {
    struct Case { float t; const char* timer; const char* name; Colour colour; } cases[] = {
        {0.0f, "00.0", "INTRO", plum},     {3.0f, "03.0", "INTRO", plum},   {9.95f, "09.9", "TORUS", plum},
        {18.0f, "18.0", "SOLIDS", gold},   {25.0f, "25.0", "ORBIT", gold},  {31.0f, "31.0", "NEBULA", gold},
        {35.0f, "35.0", "TERRAIN", gold},  {41.0f, "41.0", "TUNNEL", gold}, {52.5f, "52.5", "MANDELBULB", gold},
        {60.0f, "60.0", "CREDITS", plum}};
    for (const Case& c : cases) {
        Frame f = render_at(c.t);
        std::string name = c.name;
        expect_hud_row(f, c.timer, 14, 14, c.colour, "timer");
        expect_hud_row(f, "ZEPHOL DRAV 64K", 1280 - 164, 14, c.colour, "title");
        expect_hud_row(f, name, 1280 - 14 - 10 * name.size(), 30, c.colour, "scene name");
    }
}

TEST(Hud, CrispOverAPictureDrawnSmaller) {
    struct Case { float t; const char* timer; const char* name; Colour colour; int level; } cases[] = {
        {3.0f, "03.0", "INTRO", plum, scale_level_count - 1},   {12.0f, "12.0", "TORUS", plum, 5},
        {18.0f, "18.0", "SOLIDS", gold, scale_level_count - 1}, {45.0f, "45.0", "TUNNEL", gold, 7},
        {52.5f, "52.5", "MANDELBULB", gold, scale_level_count - 1}, {60.0f, "60.0", "CREDITS", plum, 9}};
    for (const Case& c : cases) {
        Frame f = render_scaled(c.t, c.level);
        keep_frame(f, "hud_scaled_" + std::to_string(c.level) + "_" + c.timer);
        std::string name = c.name;
        expect_hud_row(f, c.timer, 14, 14, c.colour, "timer");
        expect_hud_row(f, "ZEPHOL DRAV 64K", 1280 - 164, 14, c.colour, "title");
        expect_hud_row(f, name, 1280 - 14 - 10 * name.size(), 30, c.colour, "scene name");
    }
}

TEST(Hud, DrawnOverAFullSizePictureItIsWhatTheDirectorDrawsIn) {
    // Through the target at full size, the HUD's own pass blended over the
    // picture drawn without it gives the frame drawn straight (to rounding):
    // the same rows, colours and opacity, nothing twice, under the torus or
    // over it alike.
    for (float t : {1.0f, 12.0f, 21.5f, 37.0f, 45.0f, 50.0f, 60.0f, 63.0f}) {
        Frame direct = render_at(t), scaled = render_scaled(t, 0);
        int worst = 0;
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) {
                Rgb a = direct.at(x, y), b = scaled.at(x, y);
                worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        EXPECT_LE(worst, 1) << "at " << t;
    }
}

TEST(Director, EpilogueHasNoHud) {
    Frame f = render_at(63.05f);
    // Pixel of the title's first glyph (Z, top row) in the act-one HUD.
    Rgb p = f.at(1280 - 164, 25);
    EXPECT_FALSE(std::abs(p.r - 89) < 20 && std::abs(p.g - 38) < 20 && std::abs(p.b - 89) < 20);
}

TEST(Director, TimelineMatchesTheHostsBoundaries) {
    // The shader's scene starts, generated from the timeline, are the
    // host's skip targets.
    std::string src = scene_fragment_source;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(src, m, std::regex(R"(const float SCENE_START\[(\d+)\] = float\[\d+\]\(([^)]*)\);)")));
    ASSERT_EQ(std::stoul(m[1]), scene_boundaries.size());
    std::string list = m[2];
    std::regex number("[0-9.]+");
    std::sregex_iterator it(list.begin(), list.end(), number), end;
    for (size_t i = 0; i < scene_boundaries.size(); ++i, ++it) {
        ASSERT_NE(it, end) << i;
        EXPECT_FLOAT_EQ(std::stof(it->str()), scene_boundaries[i]) << i;
    }
}
