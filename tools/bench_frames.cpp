// Prints what the scene programs cost, with Mesa's shader cache off: for each
// stretch of the show its program's compile and link, the code generation at
// its first draw, and the median frame at a time inside it; then, with
// --run, the frame loop's longest wait for a program in a simulated
// uninterrupted run with the window's relay of three contexts.
#include "offscreen.h"
#include "show.h"
#include "tool_util.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

const char usage[] =
    "usage: bench_frames [--frames N] [--size WxH] [T...]\n"
    "       bench_frames --run [--speed S] [--size WxH]\n"
    "       bench_frames --pieces\n"
    "Prints each stretch's program build, code generation and median frame of N\n"
    "(default 5) at WxH (default 1280x720); show times T replace the table of\n"
    "stretches by one row each. --run simulates the whole show at S times the\n"
    "wall clock with the window's relay of three contexts. --pieces lists each\n"
    "stretch's start and the piece that draws it, from the timeline.\n";

// The empty last entry ends the table, as getopt_long requires. Speed takes 'v' because 's'
// already stands for size.
const option options[] = {{"frames", required_argument, nullptr, 'f'}, {"size", required_argument, nullptr, 's'},
                          {"run", no_argument, nullptr, 'r'},          {"speed", required_argument, nullptr, 'v'},
                          {"pieces", no_argument, nullptr, 'p'},       {"help", no_argument, nullptr, 'h'},
                          {}};

double seconds_since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Draws the same show time again and again and sorts the timings. An even count gives the upper of
// the two middle values: with 4 frames it returns s[2], the third smallest. frames must be at
// least 1, or there is no element to return. Callers draw t once beforehand, so that the cost of a
// first draw stays out of the samples.
double median_frame(Offscreen& o, float t, int frames) {
    std::vector<double> s;
    for (int i = 0; i < frames; ++i) {
        auto f0 = Clock::now();
        offscreen_render(o, t, beat_pulse(t));
        s.push_back(seconds_since(f0));
    }
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
}

// Resident memory of this process, kB.
long resident_kb() {
    // Stays 0 when the file cannot be opened or no line matches; sscanf leaves kb alone on every
    // line that does not begin with the label.
    long kb = 0;
    if (FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::sscanf(line, "VmRSS: %ld", &kb) == 1) break;
        std::fclose(f);
    }
    return kb;
}

// Show time runs at speed times the wall clock from 0 to the end, as in the
// window; a frame waits for a program when relay_frame blocks or when its
// draw generates the program's code itself.
int simulated_run(Offscreen& o, int width, int height, float speed) {
    // Expects offscreen_start to have succeeded on o, and does its own offscreen_open. Returns the
    // exit status: 1 when the window's set-up cannot be reproduced, otherwise 0.
    Relay r;
    std::string error;
    // The relay starts only once the open has succeeded. It takes no error string, so an empty
    // error below means that the relay was what failed.
    if (!offscreen_open(o, width, height, &error, {.stretches = 1}) ||
        !offscreen_relay_start(o, r)) {
        std::fprintf(stderr, "bench_frames: %s\n", error.empty() ? "no second context" : error.c_str());
        return 1;
    }
    double longest = 0.0, longest_at = 0.0, total = 0.0;
    int frames = 0, cold = 0;
    long rss_first = 0, rss_peak = 0;
    auto start = Clock::now();
    // Show time is read from the clock, not stepped by a fixed amount, so a slow frame skips ahead
    // as it would in the window: at speed 4, a frame of 50 ms moves t on by 0.2 s.
    for (float t = 0.0f; t <= quit_time; t = static_cast<float>(speed * seconds_since(start))) {
        auto f0 = Clock::now();
        // r.waited runs on over the whole show, so the difference across the call is this frame's
        // share.
        double before = r.waited;
        offscreen_relay_render(o, r, t, beat_pulse(t));
        double wait = r.waited - before;
        if (r.cold && t > 0.0f) {   // the first frame's code is start-up's
            // The whole frame's time replaces the relay's wait instead of being added to it, since
            // it already contains that wait. It therefore includes the drawing too.
            wait = seconds_since(f0);
            ++cold;
        }
        total += wait;
        if (wait > longest) longest = wait, longest_at = t;
        ++frames;
        long rss = resident_kb();
        // Zero doubles as "not taken yet", so only the first reading from 1 s of show time onwards
        // becomes the baseline.
        if (rss_first == 0 && t >= 1.0f) rss_first = rss;
        rss_peak = std::max(rss_peak, rss);
    }
    // Read before the relay and the context are torn down, so that the figure still includes what
    // they hold.
    long rss_last = resident_kb();
    offscreen_relay_stop(o, r);
    offscreen_close(o);
    std::printf("simulated run at %gx speed, %dx%d: %d frames, %d drawn with cold code\n", speed, width, height,
                frames, cold);
    std::printf("longest frame-loop wait for a program: %.1f ms (show time %.2f s); all waits %.1f ms\n",
                1000.0 * longest, longest_at, 1000.0 * total);
    std::printf("resident memory: %ld kB after 1 s of show time, %ld kB at the end (%+ld kB), peak %ld kB\n",
                rss_first, rss_last, rss_last - rss_first, rss_peak);
    return 0;
}

// Each stretch's start and piece, in the timeline's order, for the
// real-time benchmark's table.
int list_pieces() {
    // The two arrays run in parallel, one entry per stretch.
    for (int i = 0; i < stretch_count; ++i) std::printf("%d %s\n", stretch_starts[i], timeline::stretch_pieces[i]);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before any context is created, because Mesa takes the setting from the
    // environment. With the cache on, a later run could load finished programs and show hardly any
    // build time. The final 1 overrides a value the user has set.
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    int frames = 5, width = 1280, height = 720;
    bool run = false, pieces = false;
    float speed = 1.0f;
    std::vector<float> times;
    for (int c; (c = next_option(argc, argv, options, usage)) != -1;) {
        if (c == 'f') frames = static_cast<int>(parse_count("--frames", optarg, 1, 1000));
        if (c == 's') parse_size("--size", optarg, width, height);
        if (c == 'r') run = true;
        if (c == 'p') pieces = true;
        if (c == 'v') speed = static_cast<float>(parse_number("--speed", optarg, 0.01, 1000));
    }
    for (int i = optind; i < argc; ++i) times.push_back(static_cast<float>(parse_time("T", argv[i])));
    if (run && !times.empty()) usage_error("--run takes no show times");
    // Answered before offscreen_start, so listing the pieces needs no graphics context.
    if (pieces) return flush_standard_output(list_pieces());

    Offscreen o;
    std::string error;
    auto open_start = Clock::now();
    if (!offscreen_start(o, &error)) {
        std::fprintf(stderr, "bench_frames: %s\n", error.c_str());
        return 1;
    }
    // The limit belongs to the started context, so the size cannot be checked while the options
    // are parsed.
    check_size("--size", width, height, o.size_limit);
    if (run) return flush_standard_output(simulated_run(o, width, height, speed));

    if (!offscreen_open(o, width, height, &error, {.stretches = 1})) {
        std::fprintf(stderr, "bench_frames: %s\n", error.c_str());
        return 1;
    }
    std::printf("context and first program  %6.1f ms (compile+link %.1f ms)\n", 1000.0 * seconds_since(open_start),
                1000.0 * o.compile_seconds);
    std::vector<double> build(stretch_count, 0.0);
    // Opening has already built program 0, so its time is taken from there and the loop starts at
    // 1.
    build[0] = o.compile_seconds;
    auto all = Clock::now();
    for (int i = 1; i < stretch_count; ++i) {
        auto b0 = Clock::now();
        build_scene_program(o.show, i);
        // Waits for the driver to finish its outstanding work, so that it counts towards this
        // stretch and not the next.
        glFinish();
        build[i] = seconds_since(b0);
    }
    std::printf("compile+link of the other %d programs  %6.1f ms\n", stretch_count - 1, 1000.0 * seconds_since(all));

    if (!times.empty()) {
        std::printf("show time  stretch   first draw   median frame (%dx%d, %d frames)\n", width, height, frames);
        for (float t : times) {
            auto f0 = Clock::now();
            offscreen_render(o, t, beat_pulse(t));
            // The first draw is shown whole here, code generation and frame together. A second T
            // in the same stretch finds its program already drawn with, so its first draw can look
            // much cheaper.
            double first = seconds_since(f0);
            std::printf("%8.2f s  %7d  %8.1f ms  %8.1f ms\n", t, stretch_at(t), 1000.0 * first,
                        1000.0 * median_frame(o, t, frames));
        }
    } else {
        std::printf("stretch  from    at     compile+link  code generation  median frame (%dx%d, %d frames)\n",
                    width, height, frames);
        for (int i = 0; i < stretch_count; ++i) {
            float t = stretch_middle(i);
            auto f0 = Clock::now();
            offscreen_render(o, t, beat_pulse(t));
            double first = seconds_since(f0);
            double median = median_frame(o, t, frames);
            // Code generation is what the first draw cost beyond a usual frame: 48 ms first and 8
            // ms median print 40.0 ms. Timing noise can put the first draw below the median, and
            // the clamp then prints 0.0 instead of a negative time.
            std::printf("%7d  %4d  %6.1f  %9.1f ms  %12.1f ms  %9.1f ms\n", i, stretch_starts[i], t,
                        1000.0 * build[i], 1000.0 * std::max(0.0, first - median), 1000.0 * median);
        }
    }
    offscreen_close(o);
    return flush_standard_output(0);
}
