// The homage vignettes from Frogger to Metal Slug and from Bomberman to the
// rotozoomer on rendered frames: figures where their formulas put them at
// chosen moments, title rows against the font model, the overlaps whose
// order matters, and no NaN or infinity anywhere in the stretch.
#include "font_model.h"
#include "frames.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

// Renders the show at fixed moments and compares single pixels, or sets of pixels worked out in
// the test, with expected colours. A piece name and a local time become a show time through
// piece_time, frame_at turns that into a cached frame, and px_of and py_of turn height units into
// one of its pixels. Letter shapes come from the font model. The last test leaves this path: it
// builds its own shader, which marks bad values in red, and renders small frames of it.
const int W = 640, H = 360;

// The frame of show time t at W x H, rendered once per test program.
const Frame& frame_at(float t) {
    // Keyed by the exact float, so rows share a render when piece_time gives them the same value.
    // Nothing is erased, and std::map leaves its nodes in place when others are added, so a
    // returned reference stays valid while later frames are rendered.
    static std::map<float, Frame> frames;
    auto it = frames.find(t);
    if (it == frames.end()) it = frames.emplace(t, render_at(t, W, H)).first;
    return it->second;
}

// Both axes scale by the height, so ux reaches about 0.889 on either side: -0.5 gives -180 + 320 =
// pixel 140.
int px_of(float ux) { return static_cast<int>(std::floor(ux * H + 0.5f * W)); }
// Row 0 is the bottom one: uy 0.4 gives 144 + 180 = row 324, near the top.
int py_of(float uy) { return static_cast<int>(std::floor(uy * H + 0.5f * H)); }

// Every lit pixel of a centred title row (cells h x 0.8 h, bottom edge ys)
// has the title colour; returns how many there were.
int title_pixels_match(const Frame& f, const std::string& text, float h, float ys, Colour c) {
    float w = 0.8f * h;
    RowPixels p = row_pixels(f, text, centred_left(W, text, w), ys, w, h, c);
    // A row without lit pixels passes too, 0 being equal to 0, so the caller has to check the
    // returned count.
    EXPECT_EQ(p.in_colour, p.lit) << text;
    return p.lit;
}

}  // namespace

// Show time, a point in window-height units, the colour there.
TEST(HomageGames, FiguresAtChosenTimes) {
    // Some rows probe one point at two times to pin a change. At (0.05, -0.05) in doom, the colour
    // at lt 4.05 is the one at 4.5 plus (0.6667, 0.5667, 0.20), the flash's share.
    struct Case {
        float t, ux, uy;
        Colour c;
        const char* what;
    } cases[] = {
        {piece_time("vignettes/frogger", 3.6f), 0.018f, 0.272f, {0.20f, 0.85f, 0.20f}, "frog on the eighth row at lt 3.6"},
        {piece_time("vignettes/frogger", 3.6f), 0.010f, 0.295f, {1.0f, 1.0f, 1.0f}, "frog's eye"},
        {piece_time("vignettes/frogger", 4.2f), 0.018f, -0.358f, {0.20f, 0.85f, 0.20f}, "frog back at the bottom at lt 4.2"},
        {piece_time("vignettes/metroid", 2.25f), -0.11326f, -0.13f, {0.02f, 0.02f, 0.05f}, "no charge shot at lt 2.25"},
        {piece_time("vignettes/metroid", 3.0f), -0.11326f, -0.13f, {1.0f, 1.0f, 1.0f}, "charge shot's white core at lt 3"},
        {piece_time("vignettes/metroid", 3.0f), 0.28603f, 0.09696f, {0.85f, 0.10f, 0.10f}, "Metroid's red rim"},
        {piece_time("vignettes/jaws", 2.0f), 0.08f, -0.09f, {1.0f, 0.10f, 0.10f}, "shark's eye at lt 2"},
        {piece_time("vignettes/jaws", 2.0f), 0.0f, -0.115f, {0.55f, 0.60f, 0.60f}, "shark's belly"},
        {piece_time("vignettes/jaws", 2.0f), 0.5f, 0.4f, {0.90f, 0.95f, 1.0f}, "bright surface band"},
        {piece_time("vignettes/dune", 4.0f), -0.5f, -0.19f, {0.9093f, 0.639f, 0.3093f}, "second dune band brighter than its colour"},
        {piece_time("vignettes/dune", 4.0f), 0.0875f, 0.03603f, {0.95f, 0.85f, 0.65f}, "ring of teeth outside the worm's body"},
        {piece_time("vignettes/dune", 4.0f), 0.1f, 0.03603f, {0.10f, 0.05f, 0.02f}, "dark mouth between the rings"},
        {piece_time("vignettes/ghostbusters", 6.0f), -0.1414f, 0.1414f, {0.85f, 0.10f, 0.10f}, "bar across the disc"},
        {piece_time("vignettes/ghostbusters", 6.0f), -0.2051f, 0.2051f, {0.10f, 0.10f, 0.10f}, "no bar on the rim"},
        {piece_time("vignettes/ghostbusters", 6.0f), 0.03f, 0.08f, {0.05f, 0.05f, 0.05f}, "ghost's eye"},
        {piece_time("vignettes/doom", 4.05f), 0.05f, -0.05f, {0.9667f, 0.7667f, 0.35f}, "muzzle flash added at f 0.05"},
        {piece_time("vignettes/doom", 4.5f), 0.05f, -0.05f, {0.30f, 0.20f, 0.15f}, "no flash at f 0.5"},
        {piece_time("vignettes/doom", 4.5f), 0.02f, -0.41f, {0.05f, 0.05f, 0.05f}, "marine's eye"},
        {piece_time("vignettes/contra", 2.0f), 0.65f, -0.15f, {1.0f, 0.85f, 0.10f}, "second bullet at lt 2"},
        {piece_time("vignettes/contra", 2.0f), 0.35f, -0.15f, {0.75f, 0.15f, 0.10f}, "enemy over the first bullet"},
        {piece_time("vignettes/contra", 2.0f), -0.35f, -0.075f, {1.0f, 0.10f, 0.10f}, "commando's headband"},
        {piece_time("vignettes/metalslug", 1.3f), 0.30f, -0.18f, {1.0f, 1.0f, 1.0f}, "explosion's core at lt 1.3"},
        {piece_time("vignettes/metalslug", 1.9f), 0.30f, -0.18f, {0.85f, 0.75f, 0.55f}, "no explosion at lt 1.9"},
        {piece_time("vignettes/metalslug", 1.9f), 0.48f, -0.20f, {0.75f, 0.15f, 0.10f}, "second soldier"},
        {piece_time("vignettes/bomberman", 2.0f), -0.30f, -0.10f, {0.55f, 0.55f, 0.60f}, "pillar on cell (2, 2)"},
        {piece_time("vignettes/bomberman", 2.0f), -0.70f, -0.10f, {0.55f, 0.55f, 0.60f}, "pillar on cell (-2, 2)"},
        {piece_time("vignettes/bomberman", 2.0f), -0.60f, -0.10f, {0.15f, 0.55f, 0.15f}, "grass on cell (-1, 2)"},
        {piece_time("vignettes/bomberman", 3.4f), 0.15f, -0.05f, {0.10f, 0.10f, 0.10f}, "bomb at lt 3.4, no blast"},
        {piece_time("vignettes/bomberman", 3.8f), 0.22f, -0.05f, {1.0f, 0.4382f, 0.05f}, "blast arm at lt 3.8"},
        {piece_time("vignettes/minecraft", 4.0f), 0.6f, -0.4f, {0.55f, 0.75f, 0.95f}, "sky right of the slab"},
        {piece_time("vignettes/minecraft", 4.0f), -0.075f, -0.03f, {0.30f, 0.75f, 0.20f}, "grass block"},
        {piece_time("vignettes/minecraft", 4.0f), -0.075f, -0.29f, {0.45f, 0.45f, 0.48f}, "stone block"},
        {piece_time("vignettes/minecraft", 4.0f), 0.31f, 0.13f, {0.05f, 0.05f, 0.05f}, "Creeper's eye"},
        {piece_time("vignettes/startrek", 4.0f), 0.10f, 0.04f, {0.85f, 0.10f, 0.10f}, "nacelle"},
        {piece_time("vignettes/startrek", 4.0f), 0.0f, 0.06f, {0.65f, 0.65f, 0.75f}, "saucer"},
    };
    for (const Case& c : cases) {
        const Frame& f = frame_at(c.t);
        EXPECT_TRUE(colour_near(f, px_of(c.ux), py_of(c.uy), c.c.r, c.c.g, c.c.b)) << c.what;
    }
    keep_frame(frame_at(piece_time("vignettes/dune", 4.0f)), "homage_games_dune");
}

TEST(HomageGames, NoWarpStreakBelowThePositiveXAxis) {
    const Frame& f = frame_at(piece_time("vignettes/startrek", 4.0f));
    // The angles lie just short of a full turn of 6.283, from about 19 degrees below the axis up
    // to a few degrees below it. The first point, r 0.2 at angle 5.95, is pixel (388, 156).
    for (float r = 0.2f; r < 0.46f; r += 0.05f)
        for (float a = 5.95f; a < 6.25f; a += 0.05f)
            EXPECT_TRUE(colour_near(f, px_of(r * std::cos(a)), py_of(r * std::sin(a)), 0, 0, 0, 0)) << r << " " << a;
}

TEST(HomageGames, RotozoomerCellsAtTheStart) {
    // lt 0.4: rotated by 0.2, zoom 5.83; cells (104, 95) and (107, 102) of the XOR.
    const Frame& f = frame_at(piece_time("vignettes/rotozoom", 0.4f));
    // These are raw pixels rather than height units, so both checks hold only while W x H is 640 x
    // 360.
    EXPECT_TRUE(colour_near(f, 42, 192, 60 / 63.0f, 15 / 63.0f, 3 / 63.0f));
    // 107 XOR 102 is 13, which gives the red; green is 13 / 4 and blue 13 / 16 with the remainder
    // dropped, 3 and 0.
    EXPECT_TRUE(colour_near(f, 618, 201, 13 / 63.0f, 3 / 63.0f, 0));
}

TEST(HomageGames, TitleRows) {
    struct Case {
        float t;
        const char* text;
        // Both are in pixels. PLASMA changes size with time: at lt 2 it is 100 + 20 sin(6) = 94.4
        // high, so its bottom edge must be (360 - 94.4) / 2 = 132.8 to keep it centred.
        float h, ys;
        Colour c;
    } cases[] = {
        {piece_time("vignettes/frogger", 3.6f), "FROGGER", 40, 0.88f * H, {0.20f, 0.85f, 0.20f}},
        {piece_time("vignettes/jaws", 2.0f), "JAWS", 55, 0.85f * H, {1.0f, 0.10f, 0.10f}},
        {piece_time("vignettes/ghostbusters", 6.0f), "GHOSTBUSTERS", 34, 0.10f * H, {0.98f, 0.98f, 0.98f}},
        {piece_time("vignettes/plasma", 2.0f), "PLASMA", 100 + 20 * std::sin(6.0f), 0.5f * (H - 100 - 20 * std::sin(6.0f)), {0.05f, 0.05f, 0.05f}},
        {piece_time("vignettes/rotozoom", 0.4f), "ROTOZOOM", 45, 0.85f * H, {0.05f, 0.05f, 0.05f}},
    };
    // The lower bound of 100 keeps an empty or nearly empty row from passing.
    for (const Case& c : cases) EXPECT_GT(title_pixels_match(frame_at(c.t), c.text, c.h, c.ys, c.c), 100) << c.text;
}

TEST(HomageGames, DemogorgonHidesTheLettersItOverlaps) {
    // lt 3: the top petal is centred at (-0.3584, 0.10), radius 0.02.
    const Frame& f = frame_at(piece_time("vignettes/stranger", 3.0f));
    // The 15 cells of 44 px make 660, wider than the window, so the text starts at xs = -10. The
    // petal's centre falls on pixel (191, 216), inside cell 4, the N.
    float cx = -0.35f + 0.03f * std::sin(6.0f), w = 0.8f * 55, xs = (W - 15 * w) / 2;
    int hidden = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The inverse of px_of and py_of, taken at the pixel's centre and then measured from
            // the petal's centre.
            float ux = (x + 0.5f - 0.5f * W) / H - cx, uy = (y + 0.5f - 0.5f * H) / H - 0.10f;
            // Stops 0.003 short of the petal's radius, about one pixel, so blended edge pixels
            // stay out. Only pixels where a letter would be lit count, since only they tell which
            // was drawn on top.
            if (std::hypot(ux, uy) < 0.017f && text_lit("STRANGER THINGS", xs, 0.55f * H, w, 55, x + 0.5f, y + 0.5f)) {
                EXPECT_TRUE(colour_near(f, x, y, 0.75f, 0.10f, 0.10f));
                ++hidden;
            }
        }
    // Fails if petal and letters no longer overlap, when the loop would have checked nothing.
    EXPECT_GT(hidden, 10);
}

TEST(HomageGames, KefrensLaterBarMixedLast) {
    // lt 4: bars 6 and 7 overlap, 0.03 apart, the others far; halfway between
    // their centres each mixes in by a half, bar 7 over bar 6.
    const Frame& f = frame_at(piece_time("vignettes/kefrens", 4.0f));
    auto centre = [](int i) {
        float p = 6.0f + 0.5f * i;
        return 0.4f * std::sin(p) + 0.3f * std::sin(1.3f * p);
    };
    int py = py_of(0.5f * (centre(6) + centre(7)));
    // Taken back from the chosen row's centre, since py_of rounds down and the weights below
    // depend on the exact height.
    float y = (py + 0.5f - 0.5f * H) / H;
    float col[3] = {0.02f, 0.02f, 0.05f};
    for (int i = 6; i <= 7; ++i) {
        // Falls from 1 at the bar's centre to 0 at 0.06 away. There is no clamp, so this holds
        // only for bars within 0.06 of y, as both are here.
        float t = 1 - std::fabs(y - centre(i)) / 0.06f;
        // Order matters: bar 7 ends with a weight of about 0.55, bar 6 with 0.55 x 0.45 = 0.25 and
        // the background with 0.20. Mixed the other way round, the two bars would swap shares.
        for (int k = 0; k < 3; ++k) col[k] += (0.5f + 0.5f * std::sin(0.7f * i + 2.09f * k) - col[k]) * t * t;
    }
    EXPECT_TRUE(colour_near(f, W / 4, py, col[0], col[1], col[2]));
}

// Each of the fifteen windows: black at its first and last instants, drawn in
// between; no pixel of these vignettes is ever NaN or infinite.
TEST(HomageGames, NoNanOrInfinityInTheStretch) {
    // The pieces of the stretch called directly, through its script time.
    std::string src = shader_with_main(R"(
void main() {
    vec3 c = scriptPiece(gl_FragCoord.xy, T);
    fragColor = vec4(any(isnan(c)) || any(isinf(c)) ? 1.0 : 0.0, 0.0, 0.0, 1.0);
}
)");
    const int first = timeline::row_of("vignettes/frogger"), last = timeline::row_of("vignettes/rotozoom");
    const timeline::Placed &a = timeline::placed[first], &b = timeline::placed[last];
    char prelude[64];
    std::snprintf(prelude, sizeof prelude, stretch_prelude_format, a.from, b.to, 1);
    // Goes in after the first line, because GLSL wants a #version line ahead of all other code.
    src.insert(src.find('\n') + 1, prelude);
    // The last piece's start plus its length, its script seconds scaled by its speed.
    const float end = static_cast<float>(b.at + b.speed * timeline::script[last].seconds);
    for (float ft = static_cast<float>(a.at); ft < end; ft += 0.75f) {
        Frame f = render_custom(src, ft, 160, 90);
        // Counts flagged pixels: the shader writes red 1 for a NaN or infinite colour and 0
        // otherwise, as an 8-bit frame could not show such a value itself.
        int bad = 0;
        for (int y = 0; y < 90; ++y)
            for (int x = 0; x < 160; ++x) bad += f.at(x, y).r > 0;
        EXPECT_EQ(bad, 0) << "ft_out " << ft;
    }
}
