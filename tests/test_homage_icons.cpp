// The icon homage vignettes (Alien, the invaders, the Workbench, KITT, the
// voxel landscape, the Super Saiyan, the Predator, Q*bert, Pikachu, MTV,
// Windows, Mario Kart, the Simpsons) on rendered frames: figures and colours
// at chosen moments and every title row against the font model.
#include "font_model.h"
#include "frames.h"
#include "timeline.h"

#include <cmath>
#include <string>

namespace {

// The two runs of icons: Alien to Q*bert, Pikachu to the Simpsons.

// One known colour at one point of a vignette at full brightness.
struct Spot {
    // Show time as piece_time returns it, not the vignette's local time.
    float t;
    float u, v;   // centred coordinate
    Colour c;
    // Printed only when the check fails, to tell which row of the table it was.
    const char* what;
};

// Checks n spots in table order and keeps a single frame at a time. With n = 0 it renders and
// checks nothing.
void check_spots(const Spot* spots, int n, int w, int h) {
    Frame f;
    for (int i = 0; i < n; ++i) {
        const Spot& s = spots[i];
        // Renders again only when the time differs from the row before, so rows of one moment
        // should stay together; scattering them costs renders but changes no result. The test for
        // i == 0 must come first, or the first row would read spots[-1].
        if (i == 0 || s.t != spots[i - 1].t) f = render_at(s.t, w, h);
        EXPECT_TRUE(colour_at_uv(f, s.u, s.v, s.c)) << s.what << " at " << s.t;
    }
}

}  // namespace

TEST(HomageIcons, FiguresAtChosenMoments) {
    // sin(24) is about -0.906, and fabs turns it upward, so the creature hops between 0.03 and
    // 0.08 and never dips below. Here qy is 0.03 + 0.05 x 0.906 = 0.075, and its row probes 0.01
    // below that.
    const float qy = 0.03f + 0.05f * std::fabs(std::sin(24.0f));   // the creature's height at lt 6
    // Where a figure moves or changes, rows come in sets. Invader 0 is found at u -0.335 and, at
    // the end of its sway, 0.10 further right. The last top of the pyramid is red at 3.5 and green
    // at 4.7. The MTV background is sampled every 0.5 from 0.75 to 2.25, one colour step each
    // time, which ends on pink again. The lightning is probed at the same point while shown and
    // when gone, so the second row proves that it went.
    const Spot spots[] = {
        {piece_time("vignettes/alien", 5.0f), 0.85f, -0.45f, {0.02f, 0.03f, 0.02f}, "alien background"},
        {piece_time("vignettes/alien", 1.5f), 0.003f, -0.03f, {0.75f, 0.70f, 0.55f}, "alien jaw out (mod 2.5 > 1)"},
        {piece_time("vignettes/alien", 3.4f), 0.003f, -0.03f, {0.15f, 0.15f, 0.18f}, "alien jaw in (mod 2.5 < 1)"},
        {piece_time("vignettes/alien", 5.0f), 0.05f, 0.10f, {0.30f, 0.85f, 0.30f}, "alien glow"},
        {piece_time("vignettes/invaders", 3.927f), -0.335f, 0.31f, {1.0f, 0.20f, 0.20f}, "invader 0 in the middle of its sway"},
        {piece_time("vignettes/invaders", 1.963f), -0.235f, 0.31f, {1.0f, 0.20f, 0.20f}, "invader 0 at the right end of its sway"},
        {piece_time("vignettes/invaders", 1.963f), -0.225f, 0.07f, {0.30f, 0.55f, 1.0f}, "bottom row blue"},
        {piece_time("vignettes/workbench", 5.0f), 0.35f, -0.15f, {0.30f, 0.55f, 0.85f}, "workbench window"},
        {piece_time("vignettes/workbench", 5.0f), -0.30f, 0.12f, {0.75f, 0.75f, 0.75f}, "workbench disk shutter"},
        {piece_time("vignettes/workbench", 5.0f), -0.60f, 0.47f, {0.98f, 0.98f, 0.98f}, "workbench menu bar"},
        {piece_time("vignettes/kitt", 5.0f), -0.80f, 0.20f, {0.02f, 0.02f, 0.02f}, "kitt night"},
        {piece_time("vignettes/kitt", 5.0f), -0.60f, -0.30f, {0.10f, 0.10f, 0.10f}, "kitt road"},
        {piece_time("vignettes/kitt", 5.0f), 0.17f, -0.23f, {0.02f, 0.02f, 0.02f}, "kitt wheel"},
        {piece_time("vignettes/voxel", 5.0f), -0.85f, 0.45f, {0.55f, 0.75f, 0.95f}, "voxel sky"},
        {piece_time("vignettes/voxel", 5.0f), 0.30f, 0.30f, {1.0f, 0.95f, 0.55f}, "voxel sun"},
        // The mix toward the sky grows toward the viewer: q is about 1 at
        // the bottom edge, so the nearest ground is nearly sky coloured.
        {piece_time("vignettes/voxel", 5.0f), 0.0f, -0.499f, {0.55f, 0.75f, 0.95f}, "voxel nearest ground"},
        {piece_time("vignettes/saiyan", 5.0f), 0.02f, -0.06f, {0.95f, 0.55f, 0.15f}, "goku gi"},
        {piece_time("vignettes/saiyan", 5.0f), 0.0f, -0.03f, {0.15f, 0.30f, 0.75f}, "goku belt"},
        {piece_time("vignettes/predator", 5.0f), -0.25f, -0.06f, {1.0f, 0.15f, 0.10f}, "predator crosshair"},
        {piece_time("vignettes/qbert", 3.5f), 0.39f, -0.24f, {0.85f, 0.20f, 0.10f}, "last top still red"},
        {piece_time("vignettes/qbert", 4.7f), 0.39f, -0.24f, {0.20f, 0.85f, 0.20f}, "last top green"},
        {piece_time("vignettes/qbert", 4.7f), -0.03f, -0.28f, {0.55f, 0.15f, 0.08f}, "left side of a cube"},
        {piece_time("vignettes/qbert", 6.0f), -0.27f, qy - 0.01f, {1.0f, 0.55f, 0.10f}, "qbert on row 3, first hop"},
        {piece_time("vignettes/pikachu", 5.0f), -0.85f, 0.45f, {0.10f, 0.10f, 0.10f}, "pikachu dark band"},
        {piece_time("vignettes/pikachu", 5.0f), 0.12f, 0.26f, {0.10f, 0.10f, 0.10f}, "pikachu ear tip blackened"},
        {piece_time("vignettes/pikachu", 5.0f), 0.12f, 0.22f, {1.0f, 0.85f, 0.10f}, "pikachu ear"},
        {piece_time("vignettes/pikachu", 5.0f), -0.10f, -0.02f, {0.95f, 0.20f, 0.20f}, "pikachu cheek"},
        {piece_time("vignettes/pikachu", 1.6f), 0.20f, 0.10f * std::sin(48.0f), {1.0f, 1.0f, 0.20f}, "lightning shown"},
        {piece_time("vignettes/pikachu", 2.0f), 0.20f, 0.10f * std::sin(48.0f), {0.85f, 0.95f, 1.0f}, "lightning gone"},
        {piece_time("vignettes/mtv", 0.75f), -0.8f, 0.4f, {0.15f, 0.85f, 1.0f}, "mtv cyan"},
        {piece_time("vignettes/mtv", 1.25f), -0.8f, 0.4f, {1.0f, 0.85f, 0.10f}, "mtv yellow"},
        {piece_time("vignettes/mtv", 1.75f), -0.8f, 0.4f, {0.55f, 0.20f, 0.90f}, "mtv violet"},
        {piece_time("vignettes/mtv", 2.25f), -0.8f, 0.4f, {1.0f, 0.15f, 0.55f}, "mtv pink again"},
        {piece_time("vignettes/mtv", 2.25f), 0.20f, 0.0f, {0.05f, 0.05f, 0.05f}, "mtv leg"},
        {piece_time("vignettes/mtv", 2.25f), -0.10f, 0.125f, {0.05f, 0.05f, 0.05f}, "mtv diagonal"},
        {piece_time("vignettes/windows", 5.0f), -0.05f, 0.15f, {0.85f, 0.10f, 0.10f}, "windows red"},
        {piece_time("vignettes/windows", 5.0f), 0.05f, 0.15f, {0.10f, 0.85f, 0.10f}, "windows green"},
        {piece_time("vignettes/windows", 5.0f), -0.05f, 0.05f, {0.10f, 0.30f, 0.85f}, "windows blue"},
        {piece_time("vignettes/windows", 5.0f), 0.05f, 0.05f, {0.95f, 0.85f, 0.10f}, "windows yellow"},
        {piece_time("vignettes/windows", 5.0f), 0.0f, 0.10f, {0.15f, 0.55f, 0.55f}, "windows gap"},
        {piece_time("vignettes/windows", 5.0f), 0.0f, 0.40f, {0.05f, 0.15f, 0.55f}, "windows band"},
        {piece_time("vignettes/mariokart", 5.0f), -0.5f, 0.102f, {0.55f, 0.75f, 0.95f}, "sky at the horizon"},
        {piece_time("vignettes/mariokart", 9.57f), -0.5f, -0.2f, {1.0f, 0.15f, 0.15f}, "start line near the bottom"},
        {piece_time("vignettes/mariokart", 5.0f), 0.0f, -0.30f, {0.85f, 0.10f, 0.10f}, "kart"},
        {piece_time("vignettes/mariokart", 5.0f), 0.0f, -0.24f, {0.85f, 0.15f, 0.10f}, "mario's cap"},
        {piece_time("vignettes/simpsons", 5.0f), -0.05f, 0.08f, {0.05f, 0.05f, 0.05f}, "homer's pupil"},
        {piece_time("vignettes/simpsons", 5.0f), -0.08f, 0.08f, {0.98f, 0.98f, 0.98f}, "homer's eye"},
        {piece_time("vignettes/simpsons", 5.0f), 0.0f, -0.10f, {0.30f, 0.20f, 0.10f}, "homer's mouth"},
        {piece_time("vignettes/simpsons", 5.0f), 0.15f, -0.10f, {1.0f, 0.85f, 0.30f}, "homer's face"},
        {piece_time("vignettes/simpsons", 3.14159f / 3.0f), 0.37f, 0.05f, {0.95f, 0.55f, 0.75f}, "donut ring"},
        {piece_time("vignettes/simpsons", 3.14159f / 3.0f), 0.30f, 0.05f, {1.0f, 0.85f, 0.20f}, "donut hole"},
    };
    // The division gives the row count only because spots is an array here; inside check_spots it
    // is a pointer, which is why n is passed.
    check_spots(spots, sizeof spots / sizeof spots[0], 640, 360);
}

TEST(Kitt, LampSweeps) {
    // At lt = 2/3 the lamp is at +0.20, in the car frame at (0, -0.20):
    // lamp red with its glow added; the left end only shows the body.
    Frame f = render_at(piece_time("vignettes/kitt", 2.0f / 3.0f));
    // Just inside the lamp's position of 0.20, and 0.03 above the height of the car's origin.
    Rgb lamp = f.at(px(f, 0.19f), py(f, -0.17f));
    EXPECT_EQ(lamp.r, 255);
    // With the next line this accepts green from 31 to 44, about 0.12 to 0.17 of full scale. Red
    // alone could not show a wrong glow, as it is already at its limit of 255.
    EXPECT_GT(lamp.g, 30);
    EXPECT_LT(lamp.g, 45);
    // The mirror point on the other side of the car: plain body colour here means that neither
    // lamp nor glow reaches that far.
    EXPECT_TRUE(colour_near(f, px(f, -0.19f), py(f, -0.17f), 0.05f, 0.05f, 0.05f));
}

TEST(Workbench, DitherAndStripesOnPixels) {
    // A one-pixel checkerboard and 4-pixel title-bar stripes every 8 pixels,
    // whatever the window size.
    for (int w : {320, 640}) {
        // Gives 320 x 180 and 640 x 360, the same shape at two scales. A pattern tied to height
        // units would double its pixel size between them and fail at one width.
        Frame f = render_at(piece_time("vignettes/workbench", 5.0f), w, w * 9 / 16);
        const Colour dark{0.05f, 0.30f, 0.50f}, light{0.10f, 0.35f, 0.55f};
        // Pixel (2, 2) has an even coordinate sum and is dark, while its neighbour (3, 2) has an
        // odd one and is light. The same two pixels are used at both widths.
        EXPECT_TRUE(colour_near(f, 2, 2, dark.r, dark.g, dark.b));
        EXPECT_TRUE(colour_near(f, 3, 2, light.r, light.g, light.b));
        // Rounds the start down to a multiple of 8, so the loop begins on a stripe's first pixel:
        // about 212 becomes 208 at width 640, and about 106 becomes 104 at width 320.
        int row = py(f, 0.27f), x0 = (px(f, -0.3f) / 8) * 8;
        // Sixteen pixels are two whole periods, so both edges of a stripe are crossed and the
        // repeat is checked as well.
        for (int x = x0; x < x0 + 16; ++x) {
            // The phase counts from the window's left edge, not from the title bar's. At width
            // 640, pixels 208 to 211 are orange and 212 to 215 white.
            bool stripe = (x % 8) < 4;
            Colour c = stripe ? Colour{0.85f, 0.55f, 0.10f} : Colour{0.98f, 0.98f, 0.98f};
            EXPECT_TRUE(colour_near(f, x, row, c.r, c.g, c.b)) << "width " << w;
        }
    }
}

TEST(MarioKart, StartLineLeavesThePixel) {
    // Away from the start line the track is one of the two greens.
    Frame f = render_at(piece_time("vignettes/mariokart", 5.0f), 320, 180);
    // The same point where the spot table expects the red start line at lt 9.57, so the two tests
    // together show the line passing over it.
    Rgb p = f.at(px(f, -0.5f), py(f, -0.2f));
    // Bounds instead of one colour, so either green passes. The start line, with red at 1.0 and
    // green at 0.15, would break both this and the next check.
    EXPECT_GT(p.g, 180);
    EXPECT_LT(p.r, 100);
}

TEST(HomageIcons, TitleRows) {
    struct Title {
        float t;
        std::string text;
        // The cell height h is in pixels, but yf, the bottom edge, is a fraction of the window
        // height. KITT, 50 high at 0.85, covers rows 306 to 356.
        float h, yf;
        Colour c;
    } titles[] = {
        {piece_time("vignettes/alien", 5.0f), "ALIEN", 55, 0.87f, {0.30f, 0.85f, 0.30f}},
        {piece_time("vignettes/invaders", 5.0f), "INVADERS", 40, 0.10f, {0.30f, 0.90f, 0.30f}},
        {piece_time("vignettes/workbench", 5.0f), "AMIGA", 32, 0.93f, {0.85f, 0.55f, 0.10f}},
        {piece_time("vignettes/kitt", 5.0f), "KITT", 50, 0.85f, {1.0f, 0.10f, 0.05f}},
        {piece_time("vignettes/voxel", 5.0f), "VOXEL", 45, 0.85f, {0.05f, 0.10f, 0.15f}},
        {piece_time("vignettes/saiyan", 5.0f), "SUPER SAIYAN", 32, 0.90f, {1.0f, 0.85f, 0.20f}},
        {piece_time("vignettes/predator", 5.0f), "PREDATOR", 38, 0.90f, {1.0f, 0.30f, 0.10f}},
        {piece_time("vignettes/qbert", 5.0f), "QBERT", 40, 0.10f, {1.0f, 0.55f, 0.10f}},
        {piece_time("vignettes/pikachu", 5.0f), "PIKA PIKA", 45, 0.87f, {1.0f, 0.85f, 0.10f}},
        {piece_time("vignettes/mtv", 5.0f), "TV", 90, 0.20f, {0.05f, 0.05f, 0.05f}},
        {piece_time("vignettes/windows", 5.0f), "MICROSOFT", 30, 0.35f, {0.98f, 0.98f, 0.98f}},
        {piece_time("vignettes/windows", 5.0f), "WINDOWS", 55, 0.15f, {0.98f, 0.98f, 0.98f}},
        {piece_time("vignettes/mariokart", 5.0f), "MARIOKART", 45, 0.85f, {0.85f, 0.10f, 0.10f}},
        {piece_time("vignettes/simpsons", 5.0f), "DOH", 55, 0.87f, {0.05f, 0.05f, 0.05f}},
    };
    // AMIGA starts at 0.93 x 360 = 334.8 and is 32 high, so it would end at 366.8, above the last
    // row. ALIEN and DOH, from 313.2 to 368.2, reach past the top as well.
    const int W = 640, H = 360;   // rows keep their pixel size; AMIGA is cut by the top edge
    for (const Title& tt : titles) {
        // Rendered anew for each title, so the two lines of the Windows vignette draw the same
        // moment twice.
        Frame f = render_at(tt.t, W, H);
        // The cell width follows from the height, as in the font model's other title rows: 55 high
        // gives 44 wide, so the five cells of ALIEN take 220 px.
        float w = 0.8f * tt.h;
        RowPixels p = row_pixels(f, tt.text, centred_left(W, tt.text, w), tt.yf * H, w, tt.h, tt.c);
        // Needed beside the next check, which a row with no lit pixels at all would pass as 0 ==
        // 0.
        EXPECT_GT(p.lit, 0) << tt.text;
        // Looks only at pixels that the font model lights, so a stray mark between the letters
        // goes unnoticed, while one wrong pixel within a letter fails the title.
        EXPECT_EQ(p.in_colour, p.lit) << tt.text;
    }
}
