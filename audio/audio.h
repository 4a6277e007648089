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

// Starts the detached audio thread ("audio"); without a usable device at the
// start it ends quietly and the show runs silent on the wall clock. A device
// lost later is opened anew about once a second (see output.h).
void start_audio_thread();
