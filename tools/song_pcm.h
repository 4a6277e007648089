// The soundtrack as the audio thread plays it with no restart, streamed in
// pieces to whoever writes it out (a WAV file, the video encoder).
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// Receives consecutive stretches of interleaved stereo samples: frames
// frames starting at first_frame. Returning false stops the stream.
using SongSink = std::function<bool(int64_t first_frame, const int16_t* samples, int frames)>;

// Frames first to last (exclusive) of the song. Rendering always starts at
// frame 0 and drops what lies before first, so the noise draws are the very
// ones the thread makes. Returns false when the sink stopped it.
bool stream_song(int64_t first, int64_t last, const SongSink& sink);

// Appends samples as 16-bit little-endian, as WAV and raw s16le take them.
void append_s16le(std::vector<unsigned char>& out, const int16_t* samples, size_t count);
