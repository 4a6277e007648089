// Renders frames of the show offscreen into PNG files, with one compile for
// all of them, and reports how long compiling and drawing took.
#include "offscreen.h"
#include "shader_sources.h"
#include "show.h"
#include "tool_util.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

static const char usage[] =
    "usage: render_frame [--size WxH] [--beat B] [--out DIR] [--times] T...\n"
    "       render_frame --source FILE\n"
    "Renders the frames of show times T (0 to the end) to DIR/frame_TTT.TTT.png\n"
    "(default 1280x720, the beat pulse of each time, DIR \".\"), or writes the\n"
    "whole scene fragment shader's text to FILE.\n";

static const option options[] = {{"size", required_argument, nullptr, 's'}, {"beat", required_argument, nullptr, 'b'},
                                 {"out", required_argument, nullptr, 'o'},  {"times", no_argument, nullptr, 't'},
                                 {"source", required_argument, nullptr, 'S'}, {"help", no_argument, nullptr, 'h'},
                                 {}};

static std::string frame_path(const std::string& dir, float t) {
    char name[64];
    // Pads to seven characters, so 5 gives /frame_005.000.png and the names sort by time.
    std::snprintf(name, sizeof name, "/frame_%07.3f.png", t);
    return dir + name;
}

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    std::string out_dir = ".";
    const char* source = nullptr;
    bool times = false, fixed_beat = false;
    float beat = 0.0f;
    for (int c; (c = next_option(argc, argv, options, usage)) != -1;) {
        if (c == 's') parse_size("--size", optarg, width, height);
        // fixed_beat records that the option was given, since 0 is a valid beat and could not mark
        // its absence.
        if (c == 'b') fixed_beat = true, beat = static_cast<float>(parse_number("--beat", optarg, 0, 1));
        if (c == 'o') out_dir = optarg;
        if (c == 't') times = true;
        if (c == 'S') source = optarg;
    }
    std::vector<float> show_times;
    // Once next_option has returned -1, the arguments from optind on are the times. show_times[i -
    // optind] belongs to argv[i], which the duplicate check below relies on.
    for (int i = optind; i < argc; ++i) show_times.push_back(static_cast<float>(parse_time("T", argv[i])));
    // Writing the shader text needs no GL, so this branch returns before offscreen_start.
    if (source) {
        if (!show_times.empty()) usage_error("--source takes no show times");
        Output out;
        if (!output_open(out, source)) return 1;
        output_write(out, scene_fragment_source, std::strlen(scene_fragment_source));
        return output_close(out) ? 0 : 1;
    }
    if (show_times.empty()) usage_error("no show time given (see --help)");
    // Names to a thousandth of a second: two times that share one would
    // write one file twice.
    for (int i = optind; i < argc; ++i)
        for (int j = optind; j < i; ++j)
            if (frame_path("", show_times[i - optind]) == frame_path("", show_times[j - optind]))
                usage_error("T " + std::string(argv[j]) + " and " + argv[i] + " would both write " +
                            frame_path(out_dir, show_times[i - optind]));

    Offscreen o;
    std::string error;
    if (!offscreen_start(o, &error)) {
        std::fprintf(stderr, "render_frame: %s\n", error.c_str());
        return 1;
    }
    // The driver's limit is known only after offscreen_start, so the size is checked here and not
    // while the options are parsed.
    check_size("--size", width, height, o.size_limit);
    std::error_code made;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(out_dir, made);
    if (made) {
        std::fprintf(stderr, "render_frame: cannot create %s: %s\n", out_dir.c_str(), made.message().c_str());
        return 1;
    }
    // The first file is opened before the programs are built, so that an
    // unwritable folder is told at once.
    Output out;
    if (!output_open(out, frame_path(out_dir, show_times[0]))) return 1;
    if (!offscreen_open(o, width, height, &error)) {
        // Without this the temporary file made by output_open would stay behind in the folder.
        output_discard(out);
        std::fprintf(stderr, "render_frame: %s\n", error.c_str());
        return 1;
    }
    if (times) std::printf("compile+link %.3f s\n", o.compile_seconds);
    for (size_t i = 0; i < show_times.size(); ++i) {
        const float t = show_times[i];
        // The file of frame 0 was opened above, before the programs were built.
        if (i > 0 && !output_open(out, frame_path(out_dir, t))) return 1;
        auto start = std::chrono::steady_clock::now();
        Frame f = offscreen_render(o, t, fixed_beat ? beat : beat_pulse(t));
        // The clock stops before write_png, so the time covers rendering but not encoding or
        // writing the file.
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        write_png(out, f);
        // Each file is finished before the next is opened, because tool_util remembers just one
        // temporary file at a time. Frames completed before a failure stay on disk.
        if (!output_close(out)) return 1;
        if (times) std::printf("%s T=%.3f %.3f s\n", i == 0 ? "first draw" : "frame", t, s);
    }
    offscreen_close(o);
    // Gives exit status 1 if the lines printed for --times could not be written.
    return flush_standard_output(0);
}
