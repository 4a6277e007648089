// The whole show at a glance: one PNG of small frames in a grid, one every
// few seconds of show time, each labelled with its show time.
//
//   contact_sheet [--every S] [--from A] [--to B] [--tile WxH] [--frame WxH]
//                 [--columns N] OUT.png
//
// Defaults: every 2 s from 0 up to (not including) the end, frames drawn at
// 1280x720 as the window shows them and averaged down to 160x90 tiles, as
// many columns as rows. Tiles sit in reading order, gap pixels apart and
// from the edges; under each tile a strip of 7 s pixels holds its time in
// the show's 3x5 digits at scale s = tile height / 45 (at least 1).
#include "offscreen.h"
#include "shader_sources.h"
#include "show.h"
#include "tool_util.h"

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

const char usage[] =
    "usage: contact_sheet [--every S] [--from A] [--to B] [--tile WxH] [--frame WxH]\n"
    "                     [--columns N] OUT.png\n"
    "Puts a frame every S seconds of show time from A up to B (default every 2 s,\n"
    "the whole show), drawn at --frame (default 1280x720) and averaged down to\n"
    "--tile (default 160x90), into one labelled grid of N columns (default as\n"
    "many as rows).\n";

const option options[] = {{"every", required_argument, nullptr, 'e'},   {"from", required_argument, nullptr, 'f'},
                          {"to", required_argument, nullptr, 't'},      {"tile", required_argument, nullptr, 'T'},
                          {"frame", required_argument, nullptr, 'F'},   {"columns", required_argument, nullptr, 'c'},
                          {"help", no_argument, nullptr, 'h'},          {}};

// The sheet's largest side: past it, a PNG viewer (and the memory to lay it
// out) gives up.
constexpr long sheet_most = 16384;

}  // namespace

int main(int argc, char** argv) {
    double every = 2, from = 0, to = quit_time;
    long columns = 0;
    int tile_w = 160, tile_h = 90, frame_w = 1280, frame_h = 720;
    for (int c; (c = next_option(argc, argv, options, usage)) != -1;) {
        if (c == 'e') every = parse_number("--every", optarg, 0.01, quit_time);
        if (c == 'f') from = parse_time("--from", optarg);
        if (c == 't') to = parse_time("--to", optarg);
        if (c == 'T') parse_size("--tile", optarg, tile_w, tile_h);
        if (c == 'F') parse_size("--frame", optarg, frame_w, frame_h);
        if (c == 'c') columns = parse_count("--columns", optarg, 1, sheet_most);
    }
    if (optind != argc - 1) usage_error("give one output file (see --help)");
    const std::string out = argv[optind];
    check_range(from, to);
    if (frame_w % tile_w || frame_h % tile_h) usage_error("the frame size must be a whole multiple of the tile size");
    std::vector<double> times;
    for (long k = 0; from + k * every < to - 1e-9; ++k) times.push_back(from + k * every);
    const int n = static_cast<int>(times.size());
    if (n == 0) usage_error("the range holds no frame");
    if (!columns) columns = static_cast<long>(std::ceil(std::sqrt(n)));
    const long rows = (n + columns - 1) / columns;
    const int s = std::max(1, tile_h / 45), strip = 7 * s;
    const long cell_w = tile_w + gap, cell_h = tile_h + strip + gap;
    if (columns * cell_w + gap > sheet_most || rows * cell_h + gap > sheet_most)
        usage_error("the sheet would be " + std::to_string(columns * cell_w + gap) + "x" +
                    std::to_string(rows * cell_h + gap) + ", past " + std::to_string(sheet_most) + " pixels a side");

    Offscreen o;
    std::string error;
    if (!offscreen_start(o, &error)) {
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }
    check_size("--frame", frame_w, frame_h, o.size_limit);
    Output file;
    if (!output_open(file, out)) return 1;
    if (!offscreen_open(o, frame_w, frame_h, &error)) {
        output_discard(file);
        std::fprintf(stderr, "contact_sheet: %s\n", error.c_str());
        return 1;
    }

    Frame sheet;
    sheet.width = static_cast<int>(columns * cell_w + gap);
    sheet.height = static_cast<int>(rows * cell_h + gap);
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, ground);
    // Pixel (x, y) counted from the top left, as the sheet is laid out.
    const auto pixel = [&](int x, int y) { return &sheet.rgba[(static_cast<size_t>(sheet.height - 1 - y) * sheet.width + x) * 4]; };
    const int kx = frame_w / tile_w, ky = frame_h / tile_h;
    Progress progress("contact_sheet", n);
    for (int i = 0; i < n; ++i) {
        const float t = static_cast<float>(times[i]);
        const Frame f = offscreen_render(o, t, beat_pulse(t));
        const int left = static_cast<int>(gap + i % columns * cell_w), top = static_cast<int>(gap + i / columns * cell_h);
        for (int y = 0; y < tile_h; ++y)
            for (int x = 0; x < tile_w; ++x) {
                long sum[3] = {0, 0, 0};   // up to 65536x65536 pixels of 255 a tile pixel
                for (int v = 0; v < ky; ++v)
                    for (int u = 0; u < kx; ++u) {
                        const Rgb p = f.at(x * kx + u, frame_h - 1 - (y * ky + v));
                        sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                    }
                uint8_t* q = pixel(left + x, top + y);
                for (int c = 0; c < 3; ++c) q[c] = static_cast<uint8_t>((sum[c] + long(kx) * ky / 2) / (long(kx) * ky));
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
    write_png(file, sheet);
    if (!output_close(file)) return 1;
    std::fprintf(stderr, "contact_sheet: %s: %d frames in %ld columns, %dx%d, in %s\n", out.c_str(), n, columns,
                 sheet.width, sheet.height, format_duration(progress.seconds()).c_str());
    return 0;
}
