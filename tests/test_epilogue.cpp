// The epilogue director on rendered frames: the CRT prompts pixel for pixel,
// the pixel scatter, the black end, and the remap read back through a test
// shader for every row.
#include "font_model.h"
#include "frames.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

const int W = 1280, H = 720;

const Colour crt_bg{0.02f, 0.14f, 0.05f}, crt_ink{0.42f, 0.98f, 0.45f}, black{0.0f, 0.0f, 0.0f};

// A centred text row: cells h px high and 0.8 h wide, bottom edge at yf * H.
struct Row {
    std::string text;
    float h, yf;
};

bool row_lit(const Row& row, float fx, float fy) {
    float w = 0.8f * row.h;
    return text_lit(row.text, centred_left(W, row.text, w), row.yf * H, w, row.h, fx, fy);
}

// The green screen at point (fx, fy): scanlines, and the darkening towards
// the edges where asked.
Colour screen(float fx, float fy, bool edge) {
    float k = 0.85f + 0.15f * std::sin(3.14159f * fy);
    if (edge) k *= 1.0f - 0.3f * std::hypot((fx - 0.5f * W) / H, (fy - 0.5f * H) / H);
    return crt_bg * k;
}

struct Prompt {
    Row first, second;
    bool edge;
};
const Prompt continue_prompt{{"STILL 50 KBS FREE...", 70, 0.55f}, {"CONTINUE? Y / N", 55, 0.30f}, true};
const Prompt play_prompt{{"STILL 35 KBS FREE...", 70, 0.58f}, {"PLAY ZEPHOL DRAV 2? Y / N", 48, 0.32f}, true};
const Prompt flappy_prompt{{"FLAPPY BIRD TIME?", 55, 0.55f}, {"", 0, 0}, false};

Colour prompt_colour(const Prompt& p, bool second_shown, float fx, float fy) {
    if (row_lit(p.first, fx, fy) || (second_shown && row_lit(p.second, fx, fy))) return crt_ink;
    return screen(fx, fy, p.edge);
}

// Every pixel of f against the expected colour; reports the count of
// mismatches and the first one.
template <typename Expected>
::testing::AssertionResult frame_matches(const Frame& f, Expected expected, int tol = 2) {
    int bad = 0;
    ::testing::AssertionResult first = ::testing::AssertionSuccess();
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            Colour c = expected(x, y);
            auto r = colour_near(f, x, y, c, tol);
            if (!r && bad++ == 0) first = r;
        }
    if (bad == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << bad << " pixels differ, first: " << first.message();
}

}  // namespace

TEST(CrtPrompt, WholeScreensWithTheBlink) {
    struct Case {
        float t;
        const Prompt* prompt;
        bool second_shown;
        const char* name;
    } cases[] = {
        {63.001f, &continue_prompt, true, "continue_start"},
        {63.5f, &continue_prompt, false, "continue_hidden"},   // fract(0.8)
        {63.7f, &continue_prompt, true, "continue_shown"},     // fract(1.12)
        {63.3125f, &continue_prompt, true, "continue_0.5"},    // fract(0.5): still shown
        {99.0f, &play_prompt, true, "play_start"},             // the Return jump lands here
        {99.5f, &play_prompt, false, "play_hidden"},           // its blink restarts at 99
        {99.3125f, &play_prompt, true, "play_0.5"},            // fract(0.5): still shown
        {piece_time("vignettes/flappy_prompt", 2.0f), &flappy_prompt, false, "flappy_prompt"},
    };
    for (const Case& c : cases) {
        Frame f = render_at(c.t);
        keep_frame(f, std::string("epilogue_") + c.name);
        EXPECT_TRUE(frame_matches(f, [&](int x, int y) {
            return prompt_colour(*c.prompt, c.second_shown, x + 0.5f, y + 0.5f);
        })) << c.name;
    }
}

TEST(CrtPrompt, ScanlinesOnEvenAndOddRows) {
    Frame prompt = render_at(63.5f), flappy = render_at(piece_time("vignettes/flappy_prompt", 2.0f));
    struct Case {
        const Frame* f;
        int x, y;
        float factor;   // scanline times edge darkening
    } cases[] = {
        {&prompt, 640, 360, 1.0f},      // the centre: no darkening
        {&prompt, 640, 361, 0.70f},
        {&prompt, 0, 0, 0.694f},        // a corner keeps about 69%
        {&prompt, 0, 1, 0.70f * 0.694f},
        {&flappy, 0, 0, 1.0f},          // the flappy prompt is not darkened
        {&flappy, 0, 1, 0.70f},
    };
    for (const Case& c : cases) {
        Colour e = crt_bg * c.factor;
        EXPECT_TRUE(colour_near(*c.f, c.x, c.y, e.r, e.g, e.b, 1));
    }
}

namespace {

// The frozen prompt at t = 4 sampled at a lattice point (whole coordinates:
// scanline factor 0.85), second row shown.
Colour frozen(float gx, float gy) {
    return prompt_colour(continue_prompt, true, gx, gy);
}

}  // namespace

TEST(PixelScatter, LatticeOfDiscsAtTheStart) {
    Frame f = render_at(67.0f);
    keep_frame(f, "epilogue_scatter_67.0");
    // Whole 12-px cells: a disc of radius 3 around the centre in the frozen
    // colour there, black elsewhere.
    struct Cell {
        int gx, gy;
        bool ink;
    } cells[] = {
        {642, 354, false},   // background next to the window centre
        {6, 6, false},       // the bottom-left corner
        {318, 258, true},    // the C of CONTINUE
        {90, 462, true},     // the S of STILL
        {1074, 402, false},  // between the dots of FREE...
    };
    for (const Cell& c : cells) {
        Colour col = frozen(c.gx, c.gy);
        EXPECT_EQ(col.r == crt_ink.r, c.ink) << c.gx << "," << c.gy;
        for (int y = c.gy - 6; y < c.gy + 6; ++y)
            for (int x = c.gx - 6; x < c.gx + 6; ++x) {
                bool in_disc = std::hypot(x + 0.5f - c.gx, y + 0.5f - c.gy) < 3.0f;
                Colour e = in_disc ? col : black;
                EXPECT_TRUE(colour_near(f, x, y, e.r, e.g, e.b)) << "cell " << c.gx << "," << c.gy;
            }
    }
}

TEST(PixelScatter, DiscsFlyOutwardAndDim) {
    Frame f = render_at(67.5f);
    keep_frame(f, "epilogue_scatter_67.5");
    const float dt = 0.5f, cx = 0.5f * W, cy = 0.5f * H;
    struct Cell {
        int gx, gy;
    } cells[] = {{318, 258}, {642, 354}, {306, 462}, {1002, 402}};   // all but 642 on glyphs
    for (const Cell& c : cells) {
        // The cell's dot, 240 px further out on the ray from the centre,
        // at 82.5% of the frozen colour; its neighbours are 12 px or more away.
        float dx = c.gx - cx, dy = c.gy - cy, r = std::hypot(dx, dy);
        float px = c.gx + dx / r * 480.0f * dt, py = c.gy + dy / r * 480.0f * dt;
        Colour col = frozen(c.gx, c.gy) * (1.0f - 0.35f * dt);
        for (int y = static_cast<int>(py) - 6; y <= static_cast<int>(py) + 6; ++y)
            for (int x = static_cast<int>(px) - 6; x <= static_cast<int>(px) + 6; ++x) {
                float d = std::hypot(x + 0.5f - px, y + 0.5f - py);
                if (std::abs(d - 3.0f) < 0.01f) continue;   // too close to the rim to call
                Colour e = d < 3.0f ? col : black;
                EXPECT_TRUE(colour_near(f, x, y, e.r, e.g, e.b)) << "disc of cell " << c.gx << "," << c.gy;
            }
    }
}

TEST(PixelScatter, CentreIsBlackAndTheDiscsLeave) {
    for (float t : {67.0f, 67.5f, 68.9f}) {
        Frame f = render_at(t);
        for (int y : {359, 360})
            for (int x : {639, 640}) EXPECT_TRUE(colour_near(f, x, y, 0, 0, 0, 0)) << "t=" << t;
    }
    // By 68.9 every dot is more than 912 px out, past the corners of 1280x720.
    Frame late = render_at(68.9f);
    keep_frame(late, "epilogue_scatter_68.9");
    EXPECT_TRUE(frame_matches(late, [](int, int) { return black; }, 0));
}

TEST(Script, BlackAfterTheLastWindow) {
    for (float t : {quit_time - 1.5f, quit_time - 0.5f}) {   // the closing screen's black, then past the script
        Frame f = render_at(t);
        EXPECT_TRUE(frame_matches(f, [](int, int) { return black; }, 0)) << "t=" << t;
    }
}

namespace {

// Reads the shader's remap back: ft_out for new_ft = column / 8, each value v
// written as (v + 1) * 16 (0 = none), low byte in red, high byte in green.
const char* table_probe = R"(
void main() {
    float v = ftRemap(floor(gl_FragCoord.x) / 8.0);
    int q = int(round((v + 1.0) * 16.0));
    fragColor = vec4(float(q & 255), float(q >> 8), 0.0, 255.0) / 255.0;
}
)";
const int probe_columns = (timeline::script_end - timeline::script_start + 7) * 8;

float probe_value(const Frame& f, int x, int y) {
    Rgb p = f.at(x, y);
    return (p.r + 256 * p.g) / 16.0f - 1.0f;
}

const Frame& probe_frame() {
    static Frame f = render_custom(shader_with_main(table_probe), 70.0f, probe_columns, 1);
    return f;
}

}  // namespace

TEST(Script, RemapOfEveryRow) {
    // Each row maps its seconds onto its window of script time, from the
    // window's start at its first second; show time is script_start + new_ft.
    struct RemapRow {
        int from, to, start, factor;
    };
    std::vector<RemapRow> rows;
    for (const timeline::Placed& p : timeline::placed)
        rows.push_back({p.from - timeline::script_start, p.to - timeline::script_start, p.at, p.speed});
    const Frame& f = probe_frame();
    // Every eighth of a second of new_ft: each row's start and every point
    // inside it, then nothing after the last row.
    int failures = 0;
    for (int i = 0; i < probe_columns; ++i) {
        float new_ft = i / 8.0f, expected = -1.0f;
        for (const RemapRow& r : rows)
            if (new_ft >= r.from && new_ft < r.to) {
                expected = r.start + r.factor * (new_ft - r.from);
                break;
            }
        float got = probe_value(f, i, 0);
        if (got != expected) {
            ADD_FAILURE() << "new_ft " << new_ft << ": ft_out " << got << ", expected " << expected;
            if (++failures > 10) return;
        }
    }
}

