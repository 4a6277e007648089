// Prints how long the scene program takes to build and to draw, with Mesa's
// shader cache off: compile+link, the first draw (where llvmpipe generates
// its code) and the median 1280x720 frame at a list of show times.
//
//   bench_frames [--frames N] [T...]
#include "offscreen.h"
#include "show.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    int frames = 5;
    std::vector<float> times;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--frames" && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        else times.push_back(std::strtof(argv[i], nullptr));
    }
    if (times.empty())   // one time inside each card, scene and epilogue phase
        times = {1, 12, 18, 25, 31.5f, 37, 45, 53, 60, 65, 68, 99, 150};

    Offscreen o;
    std::string error;
    if (!offscreen_open(o, 1280, 720, &error)) {
        std::fprintf(stderr, "bench_frames: %s\n", error.c_str());
        return 1;
    }
    auto seconds = [](auto start) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    std::printf("compile+link  %7.3f s\n", o.compile_seconds);
    auto start = std::chrono::steady_clock::now();
    offscreen_render(o, times[0], beat_pulse(times[0]));
    std::printf("first draw    %7.3f s\n", seconds(start));
    std::printf("show time   median frame (1280x720, %d frames)\n", frames);
    for (float t : times) {
        std::vector<double> s;
        for (int i = 0; i < frames; ++i) {
            auto f0 = std::chrono::steady_clock::now();
            offscreen_render(o, t, beat_pulse(t));
            s.push_back(seconds(f0));
        }
        std::sort(s.begin(), s.end());
        std::printf("%8.2f s   %8.1f ms\n", t, 1000.0 * s[s.size() / 2]);
    }
    offscreen_close(o);
    return 0;
}
