// The whole show at a glance: one PNG of small frames in a grid, one every
// few seconds of show time, each labelled with its show time.
//
//   contact_sheet [--every S] [--from A] [--to B] [--tile WxH] [--frame WxH]
//                 [--columns N] OUT.png
//
// Defaults: every 2 s from 0 up to (not including) 338, frames drawn at
// 1280x720 as the window shows them and averaged down to 160x90 tiles, as
// many columns as rows. Tiles sit in reading order, gap pixels apart and
// from the edges; under each tile a strip of 7 s pixels holds its time in
// the show's 3x5 digits at scale s = tile height / 45 (at least 1).
#include "offscreen.h"
#include "shader_sources.h"
#include "show.h"
#include "tool_util.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int gap = 2;
constexpr uint8_t ground = 24, ink = 230;   // the sheet's grey and its labels'

// The show's 3x5 digits and dot, three bits a row, top row in the high bits.
int glyph(char c) {
    return c == '.' ? font_dot : font_digits[c - '0'];
}

// "12", "12.5", "12.25": the time with no trailing zeros.
std::string label(double t) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", t);
    std::string s = text;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

int usage() {
    std::fprintf(stderr,
                 "usage: contact_sheet [--every S] [--from A] [--to B] [--tile WxH] [--frame WxH] "
                 "[--columns N] OUT.png\n");
    return 2;
}

int fail(const std::string& why) {
    std::fprintf(stderr, "contact_sheet: %s\n", why.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    double every = 2, from = 0, to = quit_time, columns_arg = 0;
    int tile_w = 160, tile_h = 90, frame_w = 1280, frame_h = 720;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool has_value = i + 1 < argc;
        if ((a == "--tile" || a == "--frame") && has_value) {
            if (!parse_size(argv[++i], a == "--tile" ? tile_w : frame_w, a == "--tile" ? tile_h : frame_h))
                return fail(a + " takes WxH above zero, not " + argv[i]);
        } else if ((a == "--every" || a == "--from" || a == "--to" || a == "--columns") && has_value) {
            double& v = a == "--every" ? every : a == "--from" ? from : a == "--to" ? to : columns_arg;
            if (!parse_number(argv[++i], v)) return fail(a + " takes a number, not " + argv[i]);
        } else if (a[0] != '-' && out.empty()) {
            out = a;
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();
    if (every <= 0) return fail("--every takes a number of seconds above zero");
    if (const std::string e = range_error(from, to); !e.empty()) return fail(e);
    if (frame_w % tile_w || frame_h % tile_h) return fail("the frame size must be a whole multiple of the tile size");
    if (columns_arg < 0 || columns_arg != std::floor(columns_arg)) return fail("--columns takes a whole number");
    std::vector<double> times;
    for (long k = 0; from + k * every < to - 1e-9; ++k) times.push_back(from + k * every);
    const int n = static_cast<int>(times.size());
    const int columns = columns_arg > 0 ? static_cast<int>(columns_arg) : static_cast<int>(std::ceil(std::sqrt(n)));
    const int rows = (n + columns - 1) / columns;
    const std::string cannot = prepare_output(out);
    if (!cannot.empty()) return fail(cannot);

    Offscreen o;
    std::string error;
    if (!offscreen_open(o, frame_w, frame_h, &error)) {
        unlink(out.c_str());
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }

    const int s = std::max(1, tile_h / 45), strip = 7 * s;
    const int cell_w = tile_w + gap, cell_h = tile_h + strip + gap;
    Frame sheet;
    sheet.width = columns * cell_w + gap;
    sheet.height = rows * cell_h + gap;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, ground);
    // Pixel (x, y) counted from the top left, as the sheet is laid out.
    const auto pixel = [&](int x, int y) { return &sheet.rgba[(static_cast<size_t>(sheet.height - 1 - y) * sheet.width + x) * 4]; };
    const int kx = frame_w / tile_w, ky = frame_h / tile_h;
    Progress progress("contact_sheet", n);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(times[i]);
        const Frame f = offscreen_render(o, t, beat_pulse(t));
        const int left = gap + i % columns * cell_w, top = gap + i / columns * cell_h;
        for (int y = 0; y < tile_h; ++y)
            for (int x = 0; x < tile_w; ++x) {
                int sum[3] = {0, 0, 0};
                for (int v = 0; v < ky; ++v)
                    for (int u = 0; u < kx; ++u) {
                        const Rgb p = f.at(x * kx + u, frame_h - 1 - (y * ky + v));
                        sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                    }
                uint8_t* q = pixel(left + x, top + y);
                for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((sum[c] + kx * ky / 2) / (kx * ky));
            }
        const std::string text = label(times[i]);
        for (size_t c = 0; c < text.size(); ++c)
            for (int gy = 0; gy < 5 * s; ++gy)
                for (int gx = 0; gx < 3 * s; ++gx) {
                    const int x = s + static_cast<int>(c) * 4 * s + gx;
                    if (x < tile_w && glyph(text[c]) >> ((4 - gy / s) * 3 + (2 - gx / s)) & 1) {
                        uint8_t* q = pixel(left + x, top + tile_h + s + gy);
                        q[0] = q[1] = q[2] = ink;
                    }
                }
        progress.update(i + 1);
    }
    progress.clear();
    offscreen_close(o);
    if (!write_png(out, sheet)) {
        unlink(out.c_str());
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", out.c_str());
        return 1;
    }
    std::fprintf(stderr, "contact_sheet: %s: %d frames in %d columns, %dx%d, in %s\n", out.c_str(), n, columns,
                 sheet.width, sheet.height, format_duration(progress.seconds()).c_str());
    return 0;
}
