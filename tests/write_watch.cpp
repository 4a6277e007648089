// Preloaded into the show by the audio end-to-end test: watches the audio
// thread's writes to the device without any help from the show. Appends to
// the file named by WRITE_WATCH_LOG a line "started" at the first write, a
// line for each write that failed or fell short as it happens (with the
// seconds since the first write), and the totals when the process exits.
// Other programs that inherit the preload write nothing.
#include <alsa/asoundlib.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

std::atomic<long> writes{0}, failed{0}, short_writes{0};
std::chrono::steady_clock::time_point first_write;

void log_line(const char* text, long value) {
    const char* path = std::getenv("WRITE_WATCH_LOG");
    if (!path) return;
    if (std::FILE* f = std::fopen(path, "a")) {
        const double at = std::chrono::duration<double>(std::chrono::steady_clock::now() - first_write).count();
        std::fprintf(f, "%s %ld at %.3f\n", text, value, at);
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
    if (writes++ == 0) {
        first_write = std::chrono::steady_clock::now();
        log_line("started", 0);
    }
    const snd_pcm_sframes_t result = real(pcm, buffer, frames);
    if (result < 0) {
        ++failed;
        log_line("error", static_cast<long>(result));
    } else if (static_cast<snd_pcm_uframes_t>(result) < frames) {
        ++short_writes;
        log_line("short write", static_cast<long>(result));
    }
    return result;
}
