#include "audio.h"
#include "song.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

std::atomic<float> audio_clock{0.0f};
std::atomic<float> audio_time_offset{0.0f};

namespace {

PcmBlock pcm_block;

// The library would otherwise print its complaints, e.g. about a missing
// sound card, on standard error; the show stays quiet and plays silent.
void quiet(const char*, int, const char*, int, const char*, ...) {}

void* audio_thread(void*) {
    // The device holds only 40 ms: with the renderer keeping both cores
    // busy, a thread of ordinary weight is now and then woken too late and
    // the device runs dry. Raise this thread (and the sound server client's
    // threads it creates while opening the device) to the weight sound
    // servers use; where that is not permitted it keeps the default.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -11);
    snd_lib_error_set_handler(quiet);
    snd_pcm_t* pcm = nullptr;
    if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return nullptr;
    if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 2, sample_rate, 1, 40000) < 0) {
        snd_pcm_close(pcm);
        return nullptr;
    }
    // Never reset, also not by a restart: song time is this count minus the offset.
    int64_t frames_rendered = 0;
    for (;;) {
        render_block(pcm_block, frames_rendered, audio_time_offset);
        frames_rendered += block_frames;
        // Published before the write: the clock counts the block about to be queued.
        audio_clock.store(clock_after(frames_rendered), std::memory_order_relaxed);
        // The blocking write paces the thread; a failed block is lost, not retried.
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, pcm_block.data(), block_frames);
        if (written < 0) snd_pcm_recover(pcm, static_cast<int>(written), 1);
    }
}

}  // namespace

void start_audio_thread() {
    pthread_t thread;
    pthread_create(&thread, nullptr, audio_thread, nullptr);
    pthread_detach(thread);
}
