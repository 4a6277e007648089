// The arcade vignettes (show time 109 to 148 and the closing screen at 334)
// on rendered frames: figures where the picture is exactly known at chosen
// moments, text rows against the font model and the envelopes.
#include "font_model.h"
#include "frames.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const Colour black{0, 0, 0}, white{1, 1, 1};


// Checks a text row (cells w x h, left edge xs, bottom edge ys) against the
// font model: every lit pixel has colour c, every unlit one is not c. Pixel
// centres within 0.05 px of a glyph pixel's edge are not called. Returns the
// number of pixels that differ.
int row_mismatches(const Frame& f, const std::string& text, float xs, float ys, float w, float h, Colour c) {
    int bad = 0;
    for (int y = static_cast<int>(ys); y <= static_cast<int>(ys + h); ++y)
        for (int x = static_cast<int>(xs); x <= static_cast<int>(xs + text.size() * w); ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            if (text_lit(text, xs, ys, w, h, fx - 0.05f, fy) != text_lit(text, xs, ys, w, h, fx + 0.05f, fy) ||
                text_lit(text, xs, ys, w, h, fx, fy - 0.05f) != text_lit(text, xs, ys, w, h, fx, fy + 0.05f))
                continue;
            if (text_lit(text, xs, ys, w, h, fx, fy) != static_cast<bool>(colour_near(f, x, y, c))) ++bad;
        }
    return bad;
}

int centred_row_mismatches(const Frame& f, const std::string& text, float yf, float h, Colour c) {
    float w = 0.8f * h;
    return row_mismatches(f, text, centred_left(f.width, text, w), yf * f.height, w, h, c);
}

}  // namespace

// Figures at moments where their place and colour are exactly known, on
// 640x360 frames (one pixel = 0.0028 units).
TEST(Arcade, FiguresAtChosenMoments) {
    const Colour red{1.0f, 0.15f, 0.15f}, sky{0.42f, 0.55f, 1.0f}, boots{0.35f, 0.15f, 0.05f},
        mushroom{0.55f, 0.28f, 0.10f}, dot{1.0f, 0.85f, 0.6f}, yellow{1.0f, 1.0f, 0.2f}, ghost{1.0f, 0.2f, 0.2f},
        hull{0.85f, 0.90f, 1.0f}, kame_sky{0.60f, 0.75f, 0.90f}, arena{0.10f, 0.05f, 0.20f};
    struct Case {
        float t, u, v;
        Colour c;
        const char* what;
    } cases[] = {
        {piece_time("vignettes/platformer", 3.65f), -0.4f, -0.045f, red, "platformer: hero's shirt at the top of his hop"},
        {piece_time("vignettes/platformer", 3.65f), -0.8f, 0.18f, sky, "platformer: sky"},
        {piece_time("vignettes/platformer", 1.0f), -0.4f, -0.245f, red, "platformer: hero's shirt standing on the ground"},
        {piece_time("vignettes/platformer", 1.037f), -0.37f, -0.30f, boots, "platformer: the hero's boots over the sliding block"},
        {piece_time("vignettes/platformer", 5.5f), -0.55f, -0.27f, mushroom, "platformer: mushroom walking at -0.55"},
        {piece_time("vignettes/platformer", 8.0f), 0.6f, -0.27f, mushroom, "platformer: mushroom back at 0.6 from x = 5.75"},
        {piece_time("vignettes/platformer", 8.0f), 0.62f, -0.205f, black, "platformer: the mushroom's angry brow"},
        {piece_time("vignettes/maze", 2.0f), 0.81f, -0.45f, dot, "maze: dot (19, 0) before it is eaten"},
        {piece_time("vignettes/maze", 3.0f), 0.81f, -0.45f, black, "maze: dot (19, 0) eaten at 2.85"},
        {piece_time("vignettes/maze", 5.0f), 0.81f, 0.27f, dot, "maze: dot (19, 8) before it is eaten"},
        {piece_time("vignettes/maze", 6.0f), 0.81f, 0.27f, black, "maze: dot (19, 8) eaten at 5.25"},
        {piece_time("vignettes/maze", 6.0f), -0.16f, -0.05f, yellow, "maze: chomper at -0.13"},
        {piece_time("vignettes/maze", 6.0f), -0.09f, -0.05f, black, "maze: the chomper's mouth open"},
        {piece_time("vignettes/maze", 3.14159f), -0.433f, -0.05f, yellow, "maze: the mouth closed at sin(8 x) = 0"},
        {piece_time("vignettes/maze", 6.0f), -0.3407f, -0.09f, ghost, "maze: the red ghost behind"},
        {piece_time("vignettes/pong", 1.0f), -0.85f, 0.314f, white, "pong: left paddle up"},
        {piece_time("vignettes/pong", 1.0f), 0.85f, -0.314f, white, "pong: right paddle down"},
        {piece_time("vignettes/pong", 1.0f), -0.85f, -0.314f, black, "pong: no left paddle below"},
        {piece_time("vignettes/asteroids", 3.14159f), 0.02f, 0.04f, hull, "asteroids: a fin, the ship pointing left at x = pi"},
        {piece_time("vignettes/asteroids", 3.14159f), 0.04f, 0.0f, Colour{0.6f, 0.414f, 0.132f}, "asteroids: exhaust behind the ship"},
        {piece_time("vignettes/asteroids", 3.14159f), -0.712f, 0.0f, Colour{1.0f, 1.0f, 0.4f}, "asteroids: bullet 0 along the heading"},
        {piece_time("vignettes/snake", 4.0f), 0.855f, 0.0f, Colour{0.85f, 0.85f, 0.85f}, "snake: the right border"},
        {piece_time("vignettes/kamehameha", 1.5f), -0.375f, -0.15f, Colour{0.5f, 0.9f, 1.0f}, "energy blast: the ball at half size"},
        {piece_time("vignettes/kamehameha", 1.5f), -0.365f, -0.15f, kame_sky, "energy blast: outside the half-size ball"},
        {piece_time("vignettes/kamehameha", 6.0f), 0.6f, -0.18f, Colour{0.43f, 0.8575f, 1.0f}, "energy blast: the beam near its front"},
        {piece_time("vignettes/kamehameha", 6.0f), 0.6f, -0.15f, white, "energy blast: the beam's core"},
        {piece_time("vignettes/kamehameha", 6.0f), 0.7f, -0.18f, kame_sky, "energy blast: past the beam's front"},
        {piece_time("vignettes/corridor", 4.0f), 0.48f, 0.01f, Colour{0.20f, 0.20f, 0.28f}, "corridor: ceiling inside the edge"},
        {piece_time("vignettes/corridor", 9.9f), 0.2193f, -0.2f, Colour{0.16f, 0.122f, 0.084f}, "corridor: the enemy small at 9.9"},
        {piece_time("vignettes/corridor", 10.1f), 0.2220f, -0.2f, Colour{0.15f, 0.05f, 0.05f}, "corridor: the enemy large again"},
        {piece_time("vignettes/corridor", 10.1f), 0.1221f, 0.139f, Colour{1.0f, 0.1f, 0.1f}, "corridor: the enemy's eye"},
        {piece_time("vignettes/fighter", 0.4f), -0.14f, -0.13f, arena, "street fighter: empty hands at 0.4"},
        {piece_time("vignettes/fighter", 3.6f), -0.14f, -0.13f, white, "street fighter: a new fireball at 3.6"},
        {piece_time("vignettes/fighter", 2.0f), -0.4f, 0.01f, Colour{1.0f, 0.75f, 0.55f}, "street fighter: the head"},
        {piece_time("vignettes/flappy", 0.4f), -0.31f, 0.1478f, Colour{1.0f, 0.55f, 0.10f}, "flappy: the beak"},
        {piece_time("vignettes/flappy", 0.4f), -0.30f, 0.1478f, Colour{0.42f, 0.75f, 0.85f}, "flappy: the beak cut by the body"},
        {piece_time("vignettes/flappy", 0.4f), 0.22f, 0.40f, Colour{0.15f, 0.65f, 0.15f}, "flappy: the band across the shaded side"},
        {piece_time("vignettes/flappy", 0.4f), 0.22f, 0.30f, Colour{0.10f, 0.55f, 0.10f}, "flappy: the pipe's shaded side"},
        {piece_time("vignettes/flappy", 0.4f), 0.16f, 0.0f, Colour{0.42f, 0.75f, 0.85f}, "flappy: the gap"},
    };
    float last = -1.0f;
    Frame f;
    for (const Case& c : cases) {
        if (c.t != last) f = render_at(c.t, 640, 360), last = c.t;
        EXPECT_TRUE(colour_at_uv(f, c.u, c.v, c.c)) << c.what;
    }
}

// Text rows against the font model on full-size frames.
TEST(Arcade, TextRows) {
    struct Case {
        float t;
        std::string text;
        float xs, ys, w, h;   // xs < 0: centred
        Colour c;
    } cases[] = {
        {piece_time("vignettes/pong", 10.0f), "0", 0.4f * 1280 - 24, 612, 48, 60, white},   // Pong: 10 mod 10
        {piece_time("vignettes/pong", 10.0f), "7", 0.6f * 1280 - 24, 612, 48, 60, white},
        {piece_time("vignettes/snake", 3.34f), "01", 604, 665, 36, 45, Colour{0.85f, 0.85f, 0.85f}},   // Snake's score
        {piece_time("vignettes/crawl", 4.0f), "STAR WARS", -1, 0.88f * 720, 0, 60, Colour{1.0f, 0.85f, 0.15f}},
        {piece_time("vignettes/kamehameha", 5.0f), "KAMEHAMEHA", -1, 0.80f * 720, 0, 45, Colour{1.0f, 0.85f, 0.10f}},
        {piece_time("vignettes/corridor", 4.0f), "HP 100", 30, 30, 24, 30, Colour{1.0f, 0.30f, 0.30f}},
        {piece_time("vignettes/fighter", 2.0f), "HADOUKEN?", -1, 0.80f * 720, 0, 50, Colour{1.0f, 1.0f, 0.30f}},
        {piece_time("vignettes/insertcoin", 0.7f), "GAME OVER", -1, 0.55f * 720, 0, 100, Colour{1.0f, 0.20f, 0.20f}},
        {piece_time("vignettes/insertcoin", 0.7f), "INSERT COIN", -1, 0.30f * 720, 0, 55, Colour{1.0f, 1.0f, 0.30f}},   // fract 0.12
        {piece_time("vignettes/insertcoin", 0.5f), "           ", -1, 0.30f * 720, 0, 55, Colour{1.0f, 1.0f, 0.30f}},   // fract 0.8
    };
    for (const Case& c : cases) {
        Frame f = render_at(c.t);
        int bad = c.xs < 0 ? centred_row_mismatches(f, c.text, c.ys / 720, c.h, c.c)
                           : row_mismatches(f, c.text, c.xs, c.ys, c.w, c.h, c.c);
        EXPECT_EQ(bad, 0) << "\"" << c.text << "\" at " << c.t;
    }
    // Pong near the end: 11 shows as 1; the fade leaves about 74% at x = 11.
    Frame f = render_at(piece_time("vignettes/pong", 11.0f));
    float k = 1.0f - 0.2593f;
    EXPECT_EQ(row_mismatches(f, "1", 0.4f * 1280 - 24, 612, 48, 60, white * k), 0);
    EXPECT_EQ(row_mismatches(f, "7", 0.6f * 1280 - 24, 612, 48, 60, white * k), 0);
}

// The DVD logo at x = 0.3: colour 2 (blue), the dark edge, and its text
// black on the box, 130 px cells centred on the box's centre.
TEST(Arcade, DvdLogo) {
    float x = 0.3f;
    Frame f = render_at(piece_time("vignettes/dvd", x));
    float cu = 0.60f * std::sin(1.7f * x), cv = 0.30f * std::sin(2.3f * x);
    Colour blue{0.30f, 0.30f, 1.0f};
    EXPECT_TRUE(colour_at_uv(f, cu + 0.25f, cv, blue));
    EXPECT_TRUE(colour_at_uv(f, cu + 0.2775f, cv, blue * 0.5f));
    EXPECT_TRUE(colour_at_uv(f, cu + 0.29f, cv, black));
    float cx = cu * 720 + 640, cy = cv * 720 + 360;
    EXPECT_EQ(row_mismatches(f, "DVD", cx - 156, cy - 65, 104, 130, black), 0);
    for (float fx : {cx - 180, cx + 180})   // unlit cell pixels show the box
        EXPECT_TRUE(colour_near(f, static_cast<int>(fx), static_cast<int>(cy), blue));
}

// Breakout: every brick centre holds its row's colour or is gone; at
// x = 0.35 nearly all are there, at x = 10 none.
TEST(Arcade, BreakoutBricks) {
    const Colour row[6] = {{1.0f, 0.20f, 0.20f}, {1.0f, 0.55f, 0.20f}, {1.0f, 1.0f, 0.20f},
                         {0.30f, 1.0f, 0.30f}, {0.30f, 0.60f, 1.0f}, {0.85f, 0.30f, 1.0f}};
    for (float x : {0.35f, 10.0f}) {
        Frame f = render_at(piece_time("vignettes/breakout", x), 640, 360);
        int present = 0;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 12; ++c) {
                float u = -0.6f + 0.11f * c, v = 0.15f + 0.06f * r;
                bool here = colour_at_uv(f, u, v, row[r]);
                if (here) {
                    ++present;
                    EXPECT_TRUE(colour_at_uv(f, u + 0.0425f, v, row[r] * 0.5f)) << "dark edge of " << c << "," << r;
                } else {
                    EXPECT_TRUE(colour_at_uv(f, u, v, black) || colour_at_uv(f, u, v, white)) << "brick " << c << "," << r;
                }
            }
        if (x < 1.0f) EXPECT_GE(present, 60);
        else EXPECT_EQ(present, 0);
    }
}

// The crawl: no text above the horizon, text below it at x = 4, none at all
// at x = 9. Text is yellow; the stars are grey.
TEST(Arcade, CrawlRecedes) {
    for (float x : {4.0f, 9.0f}) {
        Frame f = render_at(piece_time("vignettes/crawl", x), 640, 360);
        int below = 0, above = 0;
        for (int y = 0; y < static_cast<int>(0.88f * 360); ++y)
            for (int xp = 0; xp < f.width; ++xp) {
                Rgb p = f.at(xp, y);
                if (p.r > p.b + 20) (y < py(f, 0.15f) ? below : above)++;
            }
        EXPECT_EQ(above, 0) << "x = " << x;
        if (x < 5.0f) EXPECT_GT(below, 500);
        else EXPECT_EQ(below, 0);
    }
}

// The blue screen, every pixel at x = 4, and black from x = 10.
TEST(Arcade, BlueScreen) {
    const float W = 1280, H = 720, x0 = 0.15f * W;
    const Colour blue{0.05f, 0.30f, 0.85f};
    Frame f = render_at(piece_time("vignettes/bluescreen", 4.0f));
    int bad = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f, dx = fx - (x0 + 25.6f);
            bool lit = dx * dx + (fy - 0.75f * H - 60) * (fy - 0.75f * H - 60) < 30 ||
                       dx * dx + (fy - 0.75f * H - 20) * (fy - 0.75f * H - 20) < 30 ||
                       text_lit("SORRY", x0, 0.55f * H, 44, 55, fx, fy) ||
                       text_lit("YOUR PC RAN OUT OF KBS", x0, 0.40f * H, 32, 40, fx, fy) ||
                       text_lit("PRESS ANY KEY TO CRY", x0, 0.20f * H, 25.6f, 32, fx, fy);
            if (!colour_near(f, x, y, lit ? white : blue)) ++bad;
        }
    EXPECT_EQ(bad, 0);
    EXPECT_TRUE(all_black(render_at(piece_time("vignettes/bluescreen", 10.0f), 320, 180)));
    EXPECT_TRUE(all_black(render_at(piece_time("vignettes/bluescreen", 10.5f), 320, 180)));
}

// Every window: black where its envelope starts, drawn at full brightness
// in between (not black, no lone black pixel inside an even lit area, the
// mark of a NaN), black where it ends.
