// The homage vignettes from MS-DOS to Rambo (show time 289 to 310) on
// rendered frames: the text rows against the font model, figures at chosen
// local times and the black window edges.
#include "font_model.h"
#include "frames.h"
#include "timeline.h"

#include <cmath>
#include <string>

namespace {

// Show time of vignette k (0 = MS-DOS prompt ... 6 = Rambo) at local time lt.
float show_time(int k, float lt) {
    static const char* const pieces[] = {"vignettes/msdos", "vignettes/sega",    "vignettes/portal", "vignettes/rocky",
                                         "vignettes/pill",  "vignettes/gameboy", "vignettes/rambo"};
    return piece_time(pieces[k], lt);
}

// A text row: n cells h px high and w wide (0: 0.8 h), left edge xs (below
// 0: centred), bottom edge yf * height (below 0: centred); slots from..to
// are checked.
struct RowCase {
    int k;
    float lt;
    const char* text;
    float xs, h, w, yf;
    Colour c;
    bool shown;
    int from = 0, to = 99;
};

// Every lit pixel of the row's checked slots has the row's colour when the
// row is shown, and a different one when it is not.
void check_row(const RowCase& rc, int width, int height) {
    Frame f = render_at(show_time(rc.k, rc.lt), width, height);
    std::string text = rc.text;
    float w = rc.w > 0 ? rc.w : 0.8f * rc.h;
    float xs = rc.xs >= 0 ? rc.xs : centred_left(width, text, w);
    float ys = rc.yf >= 0 ? rc.yf * height : 0.5f * (height - rc.h);
    int lit = 0;
    for (int y = static_cast<int>(ys); y < ys + rc.h + 1 && y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int slot = static_cast<int>((x + 0.5f - xs) / w);
            if (slot < rc.from || slot > rc.to || !text_lit(text, xs, ys, w, rc.h, x + 0.5f, y + 0.5f)) continue;
            Rgb p = f.at(x, y);
            if (p.r == 255 && p.g == 255 && p.b == 255) continue;   // a sparkle over the word
            ++lit;
            auto same = colour_near(f, x, y, rc.c);
            if (rc.shown ? !same : static_cast<bool>(same)) {
                ADD_FAILURE() << rc.text << " at lt " << rc.lt << ": " << (rc.shown ? same.message() : "drawn early")
                              << " at (" << x << "," << y << ")";
                return;
            }
        }
    EXPECT_GT(lit, 0) << rc.text;
}

const Colour dos_grey{0.85f, 0.85f, 0.85f}, dos_yellow{1.0f, 0.85f, 0.30f}, sega_blue{0.05f, 0.20f, 0.75f};
const Colour gb_logo{0.15f, 0.30f, 0.10f};
const Colour white{1, 1, 1}, skin{0.85f, 0.65f, 0.45f}, glove_red{0.85f, 0.10f, 0.10f};

// The colour at uv point (ux, uy) of vignette k at local time lt.
struct Probe {
    int k;
    float lt, ux, uy;
    Colour c;
    const char* what;
};

void check_probes(const Probe* probes, int n, int width, int height) {
    for (int i = 0; i < n; ++i) {
        const Probe& p = probes[i];
        Frame f = render_at(show_time(p.k, p.lt), width, height);
        EXPECT_TRUE(colour_at_uv(f, p.ux, p.uy, p.c)) << p.what << " at lt " << p.lt;
    }
}

// The SEGA gradient at uv height y.
Colour sega_sky(float y) {
    float a = 0.5f * (y + 0.5f);
    return {0.10f + 0.65f * a, 0.15f + 0.70f * a, 0.55f + 0.45f * a};
}

}  // namespace

TEST(HomageScreens, TextRows) {
    const RowCase cases[] = {
        // The DOS listing: each line appears after its moment.
        {0, 0.4f, "C./ DIR", 20, 30, 24, 0.75f, dos_grey, true},
        {0, 0.45f, "COMMAND COM", 20, 30, 24, 0.60f, dos_grey, false},
        {0, 0.55f, "COMMAND COM", 20, 30, 24, 0.60f, dos_grey, true},
        {0, 0.95f, "IO SYS", 20, 30, 24, 0.45f, dos_grey, false},
        {0, 1.05f, "IO SYS", 20, 30, 24, 0.45f, dos_grey, true},
        {0, 1.45f, "ZEPHOL EXE", 20, 30, 24, 0.30f, dos_yellow, false},
        {0, 1.55f, "ZEPHOL EXE", 20, 30, 24, 0.30f, dos_yellow, true},
        // Titles.
        {2, 5.0f, "PORTAL", -1, 45, 0, 0.87f, {1.0f, 0.55f, 0.10f}, true},
        {3, 5.0f, "ROCKY", -1, 55, 0, 0.85f, {1.0f, 0.85f, 0.20f}, true},
        // The pill caption is coloured by slot.
        {4, 5.0f, "RED OR BLU", -1, 40, 0, 0.87f, {1.0f, 0.10f, 0.10f}, true, 0, 2},
        {4, 5.0f, "RED OR BLU", -1, 40, 0, 0.87f, {0.85f, 0.85f, 0.85f}, true, 3, 5},
        {4, 5.0f, "RED OR BLU", -1, 40, 0, 0.87f, {0.30f, 0.60f, 1.0f}, true, 6, 9},
        // The Game Boy logo on its way down, then at rest with its bottom
        // edge at the middle.
        {5, 0.5f, "NINTENDO", -1, 45, 0, 0.64f, gb_logo, true},
        {5, 1.0f, "NINTENDO", -1, 45, 0, 0.5f, gb_logo, true},
        {5, 6.0f, "NINTENDO", -1, 45, 0, 0.5f, gb_logo, true},
        {6, 5.0f, "RAMBO", -1, 55, 0, 0.87f, {1.0f, 0.10f, 0.10f}, true},
    };
    for (const RowCase& rc : cases) check_row(rc, 640, 360);
    const RowCase large[] = {
        // SEGA at its largest and smallest, centred both ways.
        {1, 0.3927f, "SEGA", -1, 220, 0, -1, sega_blue, true},
        {1, 1.1781f, "SEGA", -1, 180, 0, -1, sega_blue, true},
    };
    for (const RowCase& rc : large) check_row(rc, 1280, 720);
}

TEST(HomageScreens, DosCursor) {
    // The 24 x 6 px block: after the command up to lt = 2 (inclusive), on the
    // line at 0.15 of the height after; hidden in the second half of each
    // half unit.
    struct Case {
        float lt;
        int x, y;   // a pixel of the block's first position, or of its second
        bool on;
    } cases[] = {
        {1.2f, 188, 270, true},  {1.2f, 211, 275, true},  {1.2f, 212, 270, false},
        {1.4f, 188, 270, false}, {2.0f, 188, 270, true},  {2.0f, 20, 54, false},
        {2.2f, 20, 54, true},    {2.2f, 43, 59, true},    {2.2f, 188, 270, false},
        {2.2f, 20, 60, false},
    };
    for (const Case& c : cases) {
        Frame f = render_at(show_time(0, c.lt), 640, 360);
        Rgb p = f.at(c.x, c.y);
        EXPECT_EQ(p.r > 200, c.on) << "lt " << c.lt << " at (" << c.x << "," << c.y << ")";
    }
}

TEST(HomageScreens, Figures) {
    // The SEGA word is 200 px high: its probes need the full size.
    const Probe sega[] = {
        // Sparkle 0 sits at (-0.7, -0.45): full size at lt = pi/10, gone at 3 pi/10.
        {1, 0.3142f, -0.7f, -0.45f, white, "sparkle 0"},
        {1, 0.9425f, -0.7f, -0.45f, sega_sky(-0.4493f), "sparkle 0 out"},
        {1, 5.0f, -0.85f, 0.47f, sega_sky(0.4701f), "SEGA sky"},
    };
    check_probes(sega, sizeof sega / sizeof *sega, 1280, 720);
    const Probe probes[] = {
        // Portal: each portal's dark centre, fill and rim along its axis;
        // wall and seam; the cube's body and a heart lobe.
        {2, 5.0f, -0.30f, 0.0f, {0.08f, 0.15f, 0.25f}, "blue portal centre"},
        {2, 5.0f, -0.18f, 0.0f, {0.30f, 0.75f, 1.0f}, "blue portal fill"},
        {2, 5.0f, -0.16f, 0.0f, {0.55f, 0.90f, 1.0f}, "blue portal rim"},
        {2, 5.0f, 0.30f, 0.0f, {0.25f, 0.15f, 0.08f}, "orange portal centre"},
        {2, 5.0f, 0.44f, 0.0f, {1.0f, 0.85f, 0.30f}, "orange portal rim"},
        {2, 5.0f, 0.003f, 0.3f, {0.05f, 0.05f, 0.05f}, "seam"},
        {2, 5.0f, 0.06f, 0.3f, {0.15f, 0.15f, 0.18f}, "wall"},
        {2, 5.0f, 0.04f, -0.19f, {0.55f, 0.45f, 0.35f}, "cube"},
        {2, 5.0f, -0.015f, -0.14f, {1.0f, 0.30f, 0.55f}, "heart lobe"},
        // Rocky sways by 0.03 with sin(4 lt): his glove and torso at both ends.
        {3, 0.3927f, -0.065f, -0.06f, glove_red, "glove, swayed right"},
        {3, 0.3927f, -0.125f, -0.06f, skin, "torso, swayed right"},
        {3, 1.1781f, -0.125f, -0.06f, glove_red, "glove, swayed left"},
        {3, 0.7854f, -0.15f, -0.12f, {0.85f, 0.85f, 0.85f}, "shorts"},
        {3, 5.0f, 0.4f, -0.10f, {0.98f, 0.98f, 0.98f}, "white rope"},
        {3, 5.0f, 0.15f, 0.05f, {0.55f, 0.40f, 0.30f}, "opponent's head"},
        {3, 5.0f, 0.0f, -0.4f, {0.75f, 0.70f, 0.60f}, "canvas"},
        // Matrix pill: rain column 0 has its head at y = -0.3 at lt = 1; its
        // second dash is at 7/8 of the first's green; nothing above the head.
        {4, 1.0f, -0.7f, -0.30f, {0.07f, 0.42f, 0.12f}, "rain head"},
        {4, 1.0f, -0.7f, -0.36f, {0.06375f, 0.37f, 0.1075f}, "rain second dash"},
        {4, 1.0f, -0.7f, -0.20f, {0.02f, 0.02f, 0.02f}, "above the rain head"},
        {4, 5.0f, -0.08f, -0.06f, {0.95f, 0.10f, 0.10f}, "red pill"},
        {4, 5.0f, -0.08f, -0.04f, {1.0f, 0.30f, 0.30f}, "red pill, upper half"},
        {4, 5.0f, 0.08f, -0.04f, {0.30f, 0.60f, 1.0f}, "blue pill, upper half"},
        {4, 5.0f, 0.0f, -0.17f, {0.85f, 0.65f, 0.50f}, "palm"},
        {4, 5.0f, 0.16f, -0.09f, {0.75f, 0.55f, 0.40f}, "finger"},
        // Game Boy: the bezel, and the flash over bezel and screen alike.
        {5, 5.0f, 0.6f, 0.0f, {0.35f, 0.40f, 0.20f}, "bezel"},
        {5, 1.65f, 0.6f, 0.0f, {0.65f, 0.70f, 0.50f}, "bezel, flashed"},
        {5, 1.65f, 0.2f, -0.2f, {0.90f, 1.0f, 0.65f}, "screen, flashed"},
        {5, 1.85f, 0.2f, -0.2f, {0.60f, 0.75f, 0.35f}, "screen after the flash"},
        // Rambo: the muzzle flash at the start of a half unit, half gone
        // at 0.05, out from 0.1.
        {6, 4.0f, 0.33f, -0.03f, {1.0f, 1.0f, 0.35f}, "muzzle flash"},
        {6, 4.05f, 0.33f, -0.03f, {0.60f, 0.625f, 0.25f}, "muzzle flash, half"},
        {6, 4.2f, 0.33f, -0.03f, {0.10f, 0.25f, 0.15f}, "no flash"},
        {6, 5.0f, 0.0f, 0.18f, {0.85f, 0.10f, 0.10f}, "headband"},
        {6, 5.0f, -0.04f, -0.05f, {0.75f, 0.55f, 0.40f}, "torso"},
        {6, 5.0f, -0.6f, -0.4f, {0.30f, 0.20f, 0.10f}, "ground"},
    };
    check_probes(probes, sizeof probes / sizeof *probes, 320, 180);
}
