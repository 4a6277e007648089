// Measures how fast the song renders on one core: the whole show,
// block by block as the audio thread does it, timed on this thread's CPU
// clock. Prints the overall speed and the slowest block against its
// real-time budget.
#include "show.h"
#include "song.h"
#include "tool_util.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double cpu_seconds() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + ts.tv_nsec * 1e-9;
}

const char usage[] =
    "usage: bench_song\n"
    "Renders the whole song block by block on one core and prints how fast, and\n"
    "its slowest block against the real-time budget.\n";

const option options[] = {{"help", no_argument, nullptr, 'h'}, {}};

}  // namespace

int main(int argc, char** argv) {
    next_option(argc, argv, options, usage);
    if (optind < argc) usage_error("takes no arguments (see --help)");
    const double show_seconds = quit_time;
    const int64_t frames = static_cast<int64_t>(show_seconds * sample_rate);
    const std::atomic<float> offset{0.0f};
    PcmBlock block;
    long checksum = 0;
    double slowest = 0, slowest_at = 0;
    const double start = cpu_seconds();
    for (int64_t first = 0; first < frames; first += block_frames) {
        const double before = cpu_seconds();
        render_block(block, first, offset);
        const double took = cpu_seconds() - before;
        if (took > slowest) {
            slowest = took;
            slowest_at = static_cast<double>(first) / sample_rate;
        }
        checksum += block[0];
    }
    const double cpu = cpu_seconds() - start;
    const double block_seconds = static_cast<double>(block_frames) / sample_rate;
    std::printf("song: %.0f s of audio in %.2f s of one core's time: %.1f s of audio per second (%.1f%% of a core)\n",
                show_seconds, cpu, show_seconds / cpu, 100 * cpu / show_seconds);
    std::printf("slowest block: %.3f ms at %.1f s (budget %.3f ms)  [checksum %ld]\n", slowest * 1e3, slowest_at,
                block_seconds * 1e3, checksum);
    return flush_standard_output(0);
}
