// The audio thread's loop, apart from ALSA and the real clock so that the
// tests can drive it with a scripted device and time.
//
// While the device plays, its blocking writes pace the loop and the clock
// counts the frames rendered. A failed write, typically an underrun after
// the thread was woken late, is recovered silently and its block lost; on
// a busy machine two or more can come in a row, each after a stall of any
// length. The device counts as lost only when recovery itself fails (as it
// does for an error that says the device is gone), or when lost_after_failures
// writes in a row fail, a quarter of a second's worth of blocks: writes that
// fail at once are paced a block apart, so that takes about that long. A lost
// device is closed and the loop goes silent: it renders nothing, sleeps a
// block's duration at a time and moves the clock on at the steady clock's
// pace from where it stood, so the picture runs on without a jump; about
// once a second it opens the device anew. When that succeeds, rendering
// resumes at the frame count the clock has reached: the music joins the
// picture at the current show time.
#pragma once
#include "song.h"

#include <atomic>
#include <cstdint>

inline constexpr int64_t ns_per_second = 1000000000;
inline constexpr int64_t block_ns = int64_t{block_frames} * ns_per_second / sample_rate;   // about 11.6 ms
inline constexpr int64_t reopen_ns = ns_per_second;
inline constexpr int lost_after_failures = static_cast<int>(ns_per_second / 4 / block_ns) + 1;   // 22

// Frames of audio that a span of steady time from from_ns to to_ns holds.
inline int64_t frames_between(int64_t from_ns, int64_t to_ns) {
    return (to_ns - from_ns) * sample_rate / ns_per_second;
}

// The loop over a device that is open when it starts. Device provides:
//   long write(const int16_t* block)   frames written (a block, blocking) or a negative error
//   int recover(long error)            0 when the device can play again
//   bool open()                        opens and configures the device; false when it cannot
//   void close()
//   int64_t now()                      steady clock, nanoseconds
//   void sleep(int64_t ns)
//   bool running()                     the loop's condition (always true in the show)
template <class Device>
void play_song(Device& device, PcmBlock& block, std::atomic<float>& clock, const std::atomic<float>& offset,
               const std::atomic<bool>* muted = nullptr) {
    int64_t frames = 0;   // never reset, also not by a restart: song time is this count minus the offset
    bool playing = true;
    int failures = 0;   // failed writes since the last success
    int64_t failing_since = 0, frames_at_failure = 0;   // the first of them
    int64_t lost_at = 0, frames_at_loss = 0, next_open = 0;
    while (device.running()) {
        if (playing) {
            render_block(block, frames, offset);
            if (muted && muted->load(std::memory_order_relaxed)) block.fill(0);
            frames += block_frames;
            // Published before the write: the clock counts the block about to be queued.
            clock.store(clock_after(frames), std::memory_order_relaxed);
            // The blocking write paces the loop; a write that blocks, as into a
            // suspended sink, holds the clock and the picture still. A failed
            // block is lost, not retried.
            const long written = device.write(block.data());
            if (written >= 0) {
                failures = 0;
                continue;
            }
            const int64_t now = device.now();
            if (failures++ == 0) failing_since = now, frames_at_failure = frames - block_frames;
            if (device.recover(written) == 0 && failures < lost_after_failures) {
                // Writes that fail at once must not run the clock ahead of
                // the steady clock: then each waits a block's duration.
                if (frames - frames_at_failure > frames_between(failing_since, now) + block_frames)
                    device.sleep(block_ns);
                continue;
            }
            device.close();
            playing = false;
            lost_at = now;
            frames_at_loss = frames;
            next_open = now + block_ns;   // the first try right away, then once a second
            continue;
        }
        device.sleep(block_ns);
        const int64_t now = device.now();
        frames = frames_at_loss + frames_between(lost_at, now);
        clock.store(clock_after(frames), std::memory_order_relaxed);
        if (now >= next_open) {
            playing = device.open();
            failures = 0;
            next_open = now + reopen_ns;
        }
    }
}
