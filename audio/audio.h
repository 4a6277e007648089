// The audio thread and the clock it shares with the frame loop.
#pragma once
#include <atomic>

// Seconds of audio rendered so far; written by the audio thread after each
// block, read by the frame loop. 0 until the first block. While a device
// that was lost stays silent, it runs on at the steady clock's pace.
extern std::atomic<float> audio_clock;
// Song time = rendered time - audio_time_offset; written by the frame loop on
// restart and jump, read by the audio thread at every sample.
extern std::atomic<float> audio_time_offset;
// Blocks are played silent while set (a tool's pause; the show never sets
// it); the clock runs on.
extern std::atomic<bool> audio_muted;

// Thread weights as nice values. The audio thread asks for the weight sound
// servers use, which only a privileged user gets; every other thread of the
// show (the frame loop, the relay, the GL driver's workers) lowers itself by
// frame_loop_nice_step, which anyone may, so that the audio thread and the
// sound server come first on a busy machine either way.
inline constexpr int audio_niceness = -11;
inline constexpr int frame_loop_nice_step = 5;

// Creates the detached audio thread ("audio"), which raises itself where
// allowed and waits for start_audio_thread(). Called before the calling
// thread lowers its weight, which the threads it creates later inherit.
// False when the thread cannot be created.
bool create_audio_thread();
// Lets the audio thread open the device and play. Without a usable device
// at the start it ends quietly and the show runs silent on the wall clock.
// A device lost later is opened anew about once a second (see output.h).
void start_audio_thread();
