#include "audio.h"
#include "song.h"

#include <alsa/asoundlib.h>
#include <pthread.h>

std::atomic<float> audio_clock{0.0f};
std::atomic<float> audio_time_offset{0.0f};

namespace {

PcmBlock pcm_block;

void* audio_thread(void*) {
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
