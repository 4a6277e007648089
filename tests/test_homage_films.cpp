// The homage vignettes from Sonic to Back to the Future: the title rows
// pixel for pixel and figures at chosen moments.
#include "font_model.h"
#include "frames.h"
#include "timeline.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The vignettes these tests look at; k below is a place in this list.
const char* const pieces[] = {
    "vignettes/sonic",   "vignettes/hal",    "vignettes/indiana", "vignettes/terminator", "vignettes/bladerunner",
    "vignettes/ikurrina", "vignettes/morvat", "vignettes/kong",    "vignettes/zelda",      "vignettes/galaga",
    "vignettes/tron",    "vignettes/jurassic", "vignettes/akira", "vignettes/megaman",    "vignettes/bttf",
};

// Show time of local time lt in vignette k (0 = Sonic).
float show_time(int k, float lt) { return piece_time(pieces[k], lt); }

}  // namespace

// Every lit pixel of each vignette's title row takes the title colour; the
// rows keep their pixel size (a window 400 px high clips the highest ones).
// Local times are inside the full-brightness part of the fade, and the
// blinking rows are shown.
TEST(HomageFilms, TitleRows) {
    const int W = 1280, H = 400;
    struct Case {
        int k;
        float lt;
        std::string text;
        float h, yf;
        Colour c;
        float xs;   // left edge, or < 0 for centred
    } cases[] = {
        {0, 2, "SONIC", 60, 0.82f, {0.15f, 0.35f, 0.85f}, -1},
        {1, 2, "HAL", 50, 0.85f, {0.95f, 0.20f, 0.05f}, 460},   // three cells left of centred
        {2, 2, "INDIANA", 44, 0.85f, {1.0f, 0.80f, 0.20f}, -1},
        {3, 2, "ILL BE BAC", 40, 0.10f, {1.0f, 0.10f, 0.05f}, -1},
        {4, 2, "TDK", 50, 0.55f, {1.0f, 0.20f, 0.55f}, -1},
        {5, 2, "IKURRINA", 38, 0.87f, {0.75f, 0.05f, 0.10f}, -1},
        {6, 2.0944f, "MORVAT", 120, 0.55f, {1.0f, 0.85f, 0.10f}, -1},   // sin(3 lt) = 0: h = 120
        {6, 2.0944f, "DRUMVALEK", 42, 0.30f, {0.75f, 0.05f, 0.10f}, -1},
        {7, 2, "KONG", 45, 0.88f, {0.90f, 0.10f, 0.10f}, -1},
        {8, 2, "ZELDA", 42, 0.85f, {1.0f, 0.85f, 0.15f}, -1},
        {9, 2, "GALAGA", 45, 0.88f, {1.0f, 0.85f, 0.20f}, -1},
        {10, 2, "TRON", 60, 0.85f, {0.30f, 1.0f, 1.0f}, -1},
        {11, 2, "JP", 42, 0.90f, {1.0f, 0.10f, 0.05f}, -1},
        {12, 2, "AKIRA", 55, 0.85f, {1.0f, 0.10f, 0.10f}, -1},
        {13, 2, "MEGA MAN", 40, 0.87f, {0.15f, 0.55f, 0.95f}, -1},
        {14, 2, "MPH", 45, 0.85f, {1.0f, 0.85f, 0.15f}, -1},
    };
    Frame f;
    float shown_at = -1;
    for (const Case& c : cases) {
        if (show_time(c.k, c.lt) != shown_at) {
            shown_at = show_time(c.k, c.lt);
            f = render_at(shown_at, W, H);
            keep_frame(f, "homage_films_title_" + c.text);
        }
        float w = 0.8f * c.h, xs = c.xs < 0 ? centred_left(W, c.text, w) : c.xs;
        RowPixels p = row_pixels(f, c.text, xs, c.yf * H, w, c.h, c.c);
        EXPECT_GT(p.lit, 0) << c.text;
        EXPECT_EQ(p.in_colour, p.lit) << c.text;
    }
}

// The blinking rows are hidden for part of each period: the Terminator
// caption while mod(lt, 1) >= 0.7, the neon sign while mod(0.8 lt, 1) >= 0.85.
TEST(HomageFilms, BlinkingRowsHide) {
    const int W = 1280, H = 400;
    struct Case {
        int k;
        float lt;
        std::string text;
        float h, yf;
        Colour c;
    } cases[] = {
        {3, 1.8f, "ILL BE BAC", 40, 0.10f, {1.0f, 0.10f, 0.05f}},
        {4, 1.15f, "TDK", 50, 0.55f, {1.0f, 0.20f, 0.55f}},
    };
    for (const Case& c : cases) {
        Frame f = render_at(show_time(c.k, c.lt), W, H);
        float w = 0.8f * c.h, xs = centred_left(W, c.text, w);
        EXPECT_EQ(row_pixels(f, c.text, xs, c.yf * H, w, c.h, c.c).in_colour, 0) << c.text;
    }
}

// Figures at chosen moments, in a small window: (vignette, local time, uv
// point, colour).
TEST(HomageFilms, Figures) {
    const int W = 320, H = 180;
    struct Case {
        int k;
        float lt, x, y;
        Colour c;
        const char* what;
    } cases[] = {
        {0, 2, 0.5f, -0.2f, {0.25f, 0.55f, 0.95f}, "Sonic: the ball's centre at x = -0.4 + 0.45 lt"},
        {0, 2, 0.565f, -0.2f, {0.15f, 0.35f, 0.85f}, "Sonic: the ball's dark rim"},
        {0, 2, -0.8f, 0.3f, {0.20f, 0.55f, 0.95f}, "Sonic: sky"},
        {1, 4, 0.0f, 0.0f, {1.0f, 1.0f, 0.7f}, "HAL: the pupil's core"},
        {1, 4, 0.6f, 0.0f, {0.02f, 0.02f, 0.03f}, "HAL: outside the panel"},
        {2, 8, 0.35f, -0.045f, {0.20f, 0.12f, 0.05f}, "Indiana: the hat is back at x = 0.35 at lt = 8"},
        {2, 7.96f, 0.35f, -0.045f, {0.15f, 0.10f, 0.05f}, "Indiana: the cave, just before"},
        {3, 0.98175f, 0.10f, 0.10f, {1.0f, 0.7f, 0.5f}, "Terminator: an eye's core at full pulse"},
        {3, 2, 0.8117f, -0.08f, {0.75f, 0.75f, 0.80f}, "Terminator: the teeth run across the screen"},
        {4, 1.15f, -0.1825f, 0.2174f, {0.75f, 0.20f, 0.10f}, "Blade Runner: the car's hull"},
        {5, 2, 0.3f, -0.12f, {0.75f, 0.05f, 0.10f}, "Basque flag: red field"},
        {5, 2, 0.0f, 0.0f, {0.98f, 0.98f, 0.98f}, "Basque flag: the white cross"},
        {5, 2, 0.7f, 0.0f, {0.02f, 0.02f, 0.02f}, "Basque flag: no border outside the flag"},
        {6, 2, 0.6f, -0.3f, {0.0694f, 0.0829f, 0.1988f}, "Event logo: the glow"},
        {7, 3.02f, -0.295f, 0.247f, {0.40f, 0.20f, 0.05f}, "Kong: the barrel back at the top, its hoop"},
        {7, 3.02f, -0.295f, 0.265f, {0.85f, 0.50f, 0.15f}, "Kong: the barrel above its hoop"},
        {7, 2, 0.2986f, -0.1347f, {0.90f, 0.10f, 0.10f}, "Kong: girder 1 over ladder 0's top rung"},
        {8, 2.84f, -0.29f, 0.0575f, {0.95f, 0.75f, 0.55f}, "Zelda: Link's face, just restarted"},
        {8, 2.76f, 0.39f, 0.0575f, {0.95f, 0.75f, 0.55f}, "Zelda: Link's face, just before"},
        {9, 2.6416f, 0.0f, 0.172f, {1.0f, 0.75f, 0.20f}, "Galaga: middle alien of the orange row"},
        {9, 4.18879f, -0.2f, -0.34f, {0.9f, 0.9f, 0.9f}, "Galaga: the ship's hull at x = -0.2"},
        {9, 4.18879f, -0.2f, -0.117f, {0.30f, 1.0f, 0.30f}, "Galaga: a shot above the ship"},
        {10, 2, 0.7f, 0.47f, {0.0f, 0.0f, 0.0f}, "Tron: no grid near the top"},
        {10, 2, 0.75f, 0.0f, {0.30f, 0.90f, 1.0f}, "Tron: the horizon"},
        {11, 3.14159f, 0.08f, 0.07f, {1.0f, 0.30f, 0.05f}, "Jurassic Park: the eye"},
        {11, 0.4f, 0.8f, 0.3f, {0.15f, 0.20f, 0.20f}, "Jurassic Park: no flash in the first slot"},
        {13, 1.0f, 0.43f, -0.13f, {1.0f, 1.0f, 0.30f}, "Mega Man: a shot"},
        {13, 0.75f, -0.195f, -0.13f, {0.25f, 0.30f, 0.55f}, "Mega Man: no shot early in its cycle"},
        {14, 2, 0.14f, -0.06f, {0.10f, 0.10f, 0.12f}, "Back to the Future: the road's top"},
        {14, 2, 0.14f, -0.04f, {0.02f, 0.02f, 0.10f}, "Back to the Future: the night above it"},
    };
    for (const Case& c : cases) {
        Frame f = render_at(show_time(c.k, c.lt), W, H);
        EXPECT_TRUE(colour_at_uv(f, c.x, c.y, c.c)) << c.what;
    }
}

// Akira: the neon stripes lie on the towers and the centre line on the road
// only, so the gap between two towers above the road is plain background.
TEST(HomageFilms, AkiraLinesStayOnTheirFigures) {
    const int W = 320, H = 180, x = 160;   // uv x = 0.003, between towers 2 and 3
    for (float lt : {1.0f, 1.1f, 2.0f}) {
        Frame f = render_at(show_time(12, lt), W, H);
        int road_yellow = 0;
        for (int y = 0; y < H; ++y) {
            float uy = (y + 0.5f - 0.5f * H) / H;
            if (uy > -0.14f && uy < 0.34f) {
                EXPECT_TRUE(colour_near(f, x, y, 0.02f, 0.02f, 0.05f)) << y;
            }
            if (uy < -0.31f && colour_near(f, x, y, 1.0f, 0.85f, 0.10f)) ++road_yellow;
        }
        EXPECT_GT(road_yellow, 0) << lt;
    }
}

// Every window is black at its first instant and at its end, and drawn in
// between.
