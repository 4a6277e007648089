/*
 * Renders the song block by block from frame 0, hands the sink the part of each block inside the
 * wanted range, and turns samples into bytes.
 */
#include "song_pcm.h"

#include "song.h"

#include <algorithm>

bool stream_song(int64_t first, int64_t last, const SongSink& sink) {
    const std::atomic<float> offset{0.0f};   // no restart
    PcmBlock block;
    for (int64_t start = 0; start < last; start += block_frames) {
        render_block(block, start, offset);
        // With first at 100, block 0 is handed over from &block[200], two samples per frame; a
        // block wholly before first gives from >= to and is dropped.
        const int64_t from = std::max(start, first), to = std::min(start + block_frames, last);
        if (from < to && !sink(from, &block[2 * (from - start)], static_cast<int>(to - from))) return false;
    }
    return true;
}

void append_s16le(std::vector<unsigned char>& out, const int16_t* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const auto v = static_cast<uint16_t>(samples[i]);
        out.push_back(static_cast<unsigned char>(v));
        out.push_back(static_cast<unsigned char>(v >> 8));
    }
}
