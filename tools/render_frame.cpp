// Renders frames of the show offscreen into PNG files, with one compile for
// all of them, and reports how long compiling and drawing took.
//
//   render_frame [--size WxH] [--beat B] [--out DIR] [--times] T...
//   render_frame --source FILE      writes the scene fragment shader's text
#include "offscreen.h"
#include "shader_sources.h"
#include "show.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

static int usage() {
    std::fprintf(stderr,
                 "usage: render_frame [--size WxH] [--beat B] [--out DIR] [--times] T...\n"
                 "       render_frame --source FILE\n");
    return 2;
}

int main(int argc, char** argv) {
    int width = 1280, height = 720;
    std::string out_dir = ".";
    bool times = false, fixed_beat = false;
    float beat = 0.0f;
    std::vector<float> show_times;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        bool has_value = i + 1 < argc;
        if (a == "--size" && has_value) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) return usage();
        } else if (a == "--beat" && has_value) {
            fixed_beat = true;
            beat = std::strtof(argv[++i], nullptr);
        } else if (a == "--out" && has_value) {
            out_dir = argv[++i];
        } else if (a == "--times") {
            times = true;
        } else if (a == "--source" && has_value) {
            FILE* f = std::fopen(argv[++i], "w");
            if (!f) return usage();
            std::fputs(scene_fragment_source, f);
            return std::fclose(f) == 0 ? 0 : 1;
        } else {
            char* end = nullptr;
            float t = std::strtof(a.c_str(), &end);
            if (end == a.c_str() || *end) return usage();
            show_times.push_back(t);
        }
    }
    if (show_times.empty()) return usage();

    std::error_code made;
    std::filesystem::create_directories(out_dir, made);
    if (made) {
        std::fprintf(stderr, "render_frame: cannot create %s: %s\n", out_dir.c_str(), made.message().c_str());
        return 1;
    }

    Offscreen o;
    std::string error;
    if (!offscreen_open(o, width, height, &error)) {
        std::fprintf(stderr, "render_frame: %s\n", error.c_str());
        return 1;
    }
    if (times) std::printf("compile+link %.3f s\n", o.compile_seconds);
    for (size_t i = 0; i < show_times.size(); ++i) {
        float t = show_times[i];
        auto start = std::chrono::steady_clock::now();
        Frame f = offscreen_render(o, t, fixed_beat ? beat : beat_pulse(t));
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        char name[64];
        std::snprintf(name, sizeof name, "/frame_%07.3f.png", t);
        if (!write_png(out_dir + name, f)) {
            std::fprintf(stderr, "render_frame: cannot write %s%s\n", out_dir.c_str(), name);
            return 1;
        }
        if (times) std::printf("%s T=%.3f %.3f s\n", i == 0 ? "first draw" : "frame", t, s);
    }
    offscreen_close(o);
    return 0;
}
