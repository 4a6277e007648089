// Preloaded into the show by the audio end-to-end test: watches the audio
// thread's writes to the device without any help from the show. Appends to
// the file named by WRITE_WATCH_LOG a line "started" at the first write, a
// line for each write that failed or fell short as it happens (with the
// seconds since the first write and how long the thread had been away from
// the device before that write: a long absence means the thread was woken
// late, a short one that the device side stalled), and the totals when the
// process exits. Other programs that inherit the preload write nothing.
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> writes{0}, failed{0}, short_writes{0};
using Clock = std::chrono::steady_clock;
Clock::time_point first_write, last_return;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void log_line(const char* text, long value, double away = 0) {
    const char* path = std::getenv("WRITE_WATCH_LOG");
    if (!path) return;
    if (std::FILE* f = std::fopen(path, "a")) {
        std::fprintf(f, "%s %ld at %.3f", text, value, seconds(Clock::now() - first_write));
        if (away > 0) std::fprintf(f, " (away %.1f ms)", away * 1e3);
        std::fprintf(f, "\n");
        std::fclose(f);
    }
}

__attribute__((destructor)) void report() {
    if (writes == 0) return;
    log_line("total writes", writes.load());
    log_line("total failed", failed.load());
    log_line("total short", short_writes.load());
}

}  // namespace

extern "C" snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* buffer, snd_pcm_uframes_t frames) {
    using Write = snd_pcm_sframes_t (*)(snd_pcm_t*, const void*, snd_pcm_uframes_t);
    static const Write real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "snd_pcm_writei"));
    const Clock::time_point called = Clock::now();
    if (writes++ == 0) {
        first_write = last_return = called;
        log_line("started", 0);
    }
    const double away = seconds(called - last_return);
    const snd_pcm_sframes_t result = real(pcm, buffer, frames);
    last_return = Clock::now();
    if (result < 0) {
        ++failed;
        log_line("error", static_cast<long>(result), away);
    } else if (static_cast<snd_pcm_uframes_t>(result) < frames) {
        ++short_writes;
        log_line("short write", static_cast<long>(result), away);
    }
    return result;
}
