#include "audio.h"

std::atomic<float> audio_clock{0.0f};
std::atomic<float> audio_time_offset{0.0f};

void start_audio_thread() {}
