// Every row of the epilogue's script on small rendered frames: black where
// the row fades in and where it has faded out, and drawn in between with
// the look its piece must show. The rows come from the timeline; the table
// below says, from a piece on, what its rows look like and where a piece
// differs from the others.
#include "frames.h"
#include "timeline.h"

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace {

// What a frame at full brightness must show.
enum class Look {
    none,       // nothing asked (a still or a black row)
    covered,    // no black pixel: every pixel drawn
    some,       // more than 1% of the pixels lit (the invaders leave most of it black)
    textured,   // at least three colours and a mean channel sum over 20
    faint,      // more than 50 pixels brighter than 2
    bright,     // a mean channel sum over 1/4
    whole,      // lit, and no lone black pixel inside an even patch
};

// Local times x = ft_out - script_at from `from` to `to` in steps of `step`.
std::vector<float> every(float from, float to, float step) {
    std::vector<float> xs;
    for (float x = from; x <= to; x += step) xs.push_back(x);
    return xs;
}

// From the row of `piece` on (up to the next entry), rows look like this at
// the local times xs; they are black at x = 0 unless !starts_black, and from
// x = black_from (just before the row's end when negative; never when
// infinite) to the row's end.
struct Expect {
    const char* piece;
    Look look;
    std::vector<float> xs;
    bool starts_black = true;
    float black_from = -1.0f;
};
const float never = INFINITY;
const std::vector<float> icons_xs{0.5f, 4.0f, 8.0f, 10.4f}, effects_xs{0.5f, 3.0f, 6.0f, 9.0f, 10.4f};
const Expect expected[] = {
    {"epilogue/dance", Look::covered, every(0.0f, 18.0f, 0.5f), false, 20.0f},
    {"epilogue/rain", Look::covered, every(0.4f, 17.0f, 0.25f)},
    {"epilogue/second_prompt", Look::covered, {0.0f, 2.0f, 3.99f}, false, never},
    {"vignettes/shmup", Look::covered, every(0.3f, 10.5f, 1.0f)},
    {"vignettes/platformer", Look::whole, every(0.3f, 10.5f, 0.6f)},
    {"vignettes/fighter", Look::whole, every(0.3f, 6.5f, 0.6f)},
    {"vignettes/flappy_prompt", Look::covered, {0.0f, 2.0f, 3.99f}, false, never},
    {"vignettes/flappy", Look::whole, every(0.3f, 10.5f, 0.6f)},
    {"vignettes/bluescreen", Look::whole, every(0.3f, 9.0f, 0.6f), true, 9.996f},
    {"vignettes/sonic", Look::textured, {4.0f}},
    {"vignettes/frogger", Look::faint, {6.0f}},
    {"vignettes/starfield", Look::bright, effects_xs},
    {"vignettes/alien", Look::some, icons_xs},
    {"vignettes/msdos", Look::covered, {1.0f, 6.0f, 10.0f}},
    {"vignettes/pikachu", Look::some, icons_xs},
    {"vignettes/batman", Look::bright, effects_xs},
    {"vignettes/insertcoin", Look::whole, every(0.3f, 6.5f, 0.6f)},
    {nullptr, Look::none, {}, true, 0.0f},   // the black row
};

bool same_piece(const char* a, const char* b) {
    return a == b || (a && b && std::strcmp(a, b) == 0);
}

// A black pixel whose 24 neighbours in its 5x5 square are lit and alike: a
// pixel no step drew (a hole in a glyph has unlit neighbours or a ring one
// pixel thin).
bool lone_black(const Frame& f, int x, int y) {
    if (x < 2 || y < 2 || x >= f.width - 2 || y >= f.height - 2) return false;
    Rgb n = f.at(x + 1, y);
    if (n.r + n.g + n.b <= 30) return false;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            Rgb q = f.at(x + dx, y + dy);
            if ((dx || dy) && (std::abs(q.r - n.r) > 8 || std::abs(q.g - n.g) > 8 || std::abs(q.b - n.b) > 8))
                return false;
        }
    return true;
}

::testing::AssertionResult looks(const Frame& f, Look look) {
    const int n = f.width * f.height;
    int black = 0, lit = 0, over2 = 0, lone = 0;
    long sum = 0;
    std::set<int> colours;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            Rgb p = f.at(x, y);
            bool dark = (p.r | p.g | p.b) == 0;
            black += dark;
            lit += !dark;
            over2 += std::max({p.r, p.g, p.b}) > 2;
            sum += p.r + p.g + p.b;
            colours.insert(p.r << 16 | p.g << 8 | p.b);
            if (look == Look::whole && dark) lone += lone_black(f, x, y);
        }
    bool ok = true;
    switch (look) {
    case Look::none: break;
    case Look::covered: ok = black == 0; break;
    case Look::some: ok = lit > n / 100; break;
    case Look::textured: ok = colours.size() >= 3 && sum / n > 20; break;
    case Look::faint: ok = over2 > 50; break;
    case Look::bright: ok = sum > n / 4; break;
    case Look::whole: ok = lit > 0 && lone == 0; break;
    }
    if (ok) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << black << " black, " << lit << " lit, " << over2 << " over 2, " << lone
                                         << " lone, " << colours.size() << " colours, mean sum " << sum / n;
}

}  // namespace

TEST(ScriptWindows, EveryRowBlackWhereFadedAndDrawnBetween) {
    const Expect* e = nullptr;
    for (int r = 0; r < timeline::script_rows; ++r) {
        const timeline::Row& row = timeline::script[r];
        const timeline::Placed& at = timeline::placed[r];
        for (const Expect& x : expected)
            if (same_piece(x.piece, row.piece)) e = &x;
        ASSERT_NE(e, nullptr) << "the first row needs an entry";
        // The lone-pixel check needs the finer frame.
        const int w = e->look == Look::whole ? 320 : 160, h = w * 9 / 16;
        const float end = static_cast<float>(row.seconds * at.speed);
        auto show = [&](float x) { return at.from + x / at.speed; };
        std::string name = row.piece ? row.piece : "black";
        if (e->starts_black) {
            EXPECT_TRUE(all_black(render_at(show(0.0f), w, h))) << name << " at its start";
        }
        float from = e->black_from < 0.0f ? end : e->black_from;
        std::vector<float> dark;
        if (from <= end) dark = {end - 0.01f, end - 0.004f, end - 0.002f};
        if (from < end) dark.insert(dark.end(), {from, (from + end) / 2});
        for (float x : dark) EXPECT_TRUE(all_black(render_at(show(x), w, h))) << name << " at x = " << x;
        for (float x : e->xs) {
            Frame f = render_at(show(x), w, h);
            keep_frame(f, "script_" + std::to_string(at.from) + "_" + std::to_string(x));
            EXPECT_TRUE(looks(f, e->look)) << name << " at x = " << x;
        }
    }
}
