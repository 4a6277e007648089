// Writes the soundtrack as the audio thread would play it with no restart,
// from song time A to B, to a 16-bit stereo 44100 Hz WAV file.
//
//   render_song [--from A] [--to B] OUT.wav        (default 0 to 338)
#include "song.h"
#include "song_pcm.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr, "usage: render_song [--from A] [--to B] OUT.wav\n");
    return 2;
}

void put_u32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put_u16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void put_tag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::vector<unsigned char> wav_header(uint32_t frames) {
    const uint32_t data_bytes = frames * 4;
    std::vector<unsigned char> h;
    put_tag(h, "RIFF");
    put_u32(h, 36 + data_bytes);
    put_tag(h, "WAVE");
    put_tag(h, "fmt ");
    put_u32(h, 16);
    put_u16(h, 1);   // PCM
    put_u16(h, 2);   // channels
    put_u32(h, sample_rate);
    put_u32(h, sample_rate * 4);
    put_u16(h, 4);   // bytes per frame
    put_u16(h, 16);  // bits per sample
    put_tag(h, "data");
    put_u32(h, data_bytes);
    return h;
}

}  // namespace

int main(int argc, char** argv) {
    double from = 0, to = 338;
    std::string out_path;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--from") && i + 1 < argc) from = std::strtod(argv[++i], nullptr);
        else if (!std::strcmp(argv[i], "--to") && i + 1 < argc) to = std::strtod(argv[++i], nullptr);
        else if (argv[i][0] != '-' && out_path.empty()) out_path = argv[i];
        else return usage();
    }
    if (out_path.empty() || from < 0 || to <= from) return usage();

    const int64_t first = std::llround(from * sample_rate), last = std::llround(to * sample_rate);
    std::FILE* f = std::fopen(out_path.c_str(), "wb");
    if (!f) {
        std::perror(out_path.c_str());
        return 1;
    }
    const std::vector<unsigned char> header = wav_header(static_cast<uint32_t>(last - first));
    std::fwrite(header.data(), 1, header.size(), f);

    std::vector<unsigned char> bytes;
    const bool written = stream_song(first, last, [&](int64_t, const int16_t* samples, int frames) {
        bytes.clear();
        append_s16le(bytes, samples, 2 * static_cast<size_t>(frames));
        return std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    });
    return std::fclose(f) == 0 && written ? 0 : 1;
}
