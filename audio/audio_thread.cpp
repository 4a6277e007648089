#include "audio.h"
#include "output.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

std::atomic<float> audio_clock{0.0f};
std::atomic<float> audio_time_offset{0.0f};
std::atomic<bool> audio_muted{false};

namespace {

PcmBlock pcm_block;

// The library would otherwise print its complaints, e.g. about a missing
// sound card, on standard error; the show stays quiet and plays silent.
void quiet(const char*, int, const char*, int, const char*, ...) {}

// ALSA's "default" playback device as the loop of output.h uses it.
struct AlsaDevice {
    snd_pcm_t* pcm = nullptr;

    bool open() {
        if (snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0) < 0) return false;
        if (snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 2, sample_rate, 1,
                               40000) < 0) {
            close();
            return false;
        }
        return true;
    }
    long write(const int16_t* block) { return snd_pcm_writei(pcm, block, block_frames); }
    int recover(long error) { return snd_pcm_recover(pcm, static_cast<int>(error), 1); }
    void close() { snd_pcm_close(pcm); }
    static int64_t now() {
        timespec ts;
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return ts.tv_sec * ns_per_second + ts.tv_nsec;
    }
    static void sleep(int64_t ns) {
        timespec ts{static_cast<time_t>(ns / ns_per_second), static_cast<long>(ns % ns_per_second)};
        nanosleep(&ts, nullptr);
    }
    static bool running() { return true; }
};

// Held by the main thread from the audio thread's creation until it may
// play; the audio thread then takes it for good.
pthread_mutex_t start_gate = PTHREAD_MUTEX_INITIALIZER;

void* audio_thread(void*) {
    pthread_setname_np(pthread_self(), "audio");
    // The device holds only 40 ms: with the renderer keeping both cores
    // busy, a thread of ordinary weight is now and then woken too late and
    // the device runs dry. Raise this thread (and the sound server client's
    // threads it creates while opening the device) to the weight sound
    // servers use; where that is not permitted it keeps the default, still
    // above the rest of the show.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), audio_niceness);
    snd_lib_error_set_handler(quiet);
    pthread_mutex_lock(&start_gate);
    // Without a device at the start the show runs silent on the wall clock.
    AlsaDevice device;
#ifdef SHOW_RELEASE
    if (device.open()) play_song(device, pcm_block, audio_clock, audio_time_offset);   // nothing mutes it
#else
    if (device.open()) play_song(device, pcm_block, audio_clock, audio_time_offset, &audio_muted);
#endif
    return nullptr;
}

}  // namespace

bool create_audio_thread() {
    pthread_mutex_lock(&start_gate);
    pthread_t thread;
    if (pthread_create(&thread, nullptr, audio_thread, nullptr) != 0) return false;
    pthread_detach(thread);
    return true;
}

void start_audio_thread() { pthread_mutex_unlock(&start_gate); }
