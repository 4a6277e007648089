// Homage batch 7 (show time 289 to 310) on rendered frames: the text rows
// against the font model, figures at chosen local times, the batch's black
// window edges and a sweep for pixels that no step drew.
#include "font_model.h"
#include "frames.h"

#include <cmath>
#include <string>

namespace {

struct Vec3 {
    float r, g, b;
};

// Show time of vignette k (0 = MS-DOS prompt ... 6 = Rambo) at local time lt.
float show_time(int k, float lt) {
    return 289.0f + 3.0f * k + lt / 4.0f;
}

// A text row: n cells h px high and 0.8 h wide (the DOS rows: 24 x 30),
// left edge xs (below 0: centred), bottom edge yf * height; slots from..to
// are checked.
struct RowCase {
    int k;
    float lt;
    const char* text;
    float xs, h, w, yf;
    Vec3 c;
    bool shown;
    int from = 0, to = 99;
};

// Every lit pixel of the row's checked slots has the row's colour when the
// row is shown, and a different one when it is not.
void check_row(const RowCase& rc, int width, int height) {
    Frame f = render_at(show_time(rc.k, rc.lt), width, height);
    std::string text = rc.text;
    float w = rc.w > 0 ? rc.w : 0.8f * rc.h;
    float xs = rc.xs >= 0 ? rc.xs : (width - text.size() * w) / 2;
    float ys = rc.yf * height;
    int lit = 0;
    for (int y = static_cast<int>(ys); y < ys + rc.h + 1 && y < height; ++y)
        for (int x = 0; x < width; ++x) {
            int slot = static_cast<int>((x + 0.5f - xs) / w);
            if (slot < rc.from || slot > rc.to || !text_lit(text, xs, ys, w, rc.h, x + 0.5f, y + 0.5f)) continue;
            ++lit;
            auto same = colour_near(f, x, y, rc.c.r, rc.c.g, rc.c.b);
            if (rc.shown ? !same : static_cast<bool>(same)) {
                ADD_FAILURE() << rc.text << " at lt " << rc.lt << ": " << (rc.shown ? same.message() : "drawn early")
                              << " at (" << x << "," << y << ")";
                return;
            }
        }
    EXPECT_GT(lit, 0) << rc.text;
}

const Vec3 dos_grey{0.85f, 0.85f, 0.85f}, dos_yellow{1.0f, 0.85f, 0.30f};

}  // namespace

TEST(Batch7, TextRows) {
    const RowCase cases[] = {
        // The DOS listing: each line appears after its moment.
        {0, 0.4f, "C./ DIR", 20, 30, 24, 0.75f, dos_grey, true},
        {0, 0.45f, "COMMAND COM", 20, 30, 24, 0.60f, dos_grey, false},
        {0, 0.55f, "COMMAND COM", 20, 30, 24, 0.60f, dos_grey, true},
        {0, 0.95f, "IO SYS", 20, 30, 24, 0.45f, dos_grey, false},
        {0, 1.05f, "IO SYS", 20, 30, 24, 0.45f, dos_grey, true},
        {0, 1.45f, "ZEPHOL EXE", 20, 30, 24, 0.30f, dos_yellow, false},
        {0, 1.55f, "ZEPHOL EXE", 20, 30, 24, 0.30f, dos_yellow, true},
    };
    for (const RowCase& rc : cases) check_row(rc, 640, 360);
}

TEST(Batch7, DosCursor) {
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
