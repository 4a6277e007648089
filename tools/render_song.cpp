// Writes the soundtrack as the audio thread would play it with no restart,
// from song time A to B, to a 16-bit stereo 44100 Hz WAV file.
#include "show.h"
#include "song.h"
#include "song_pcm.h"
#include "tool_util.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char usage[] =
    "usage: render_song [--from A] [--to B] OUT.wav\n"
    "Writes the soundtrack from song time A to B (default the whole show) as a\n"
    "16-bit stereo 44100 Hz WAV file.\n";

const option options[] = {{"from", required_argument, nullptr, 'f'}, {"to", required_argument, nullptr, 't'},
                          {"help", no_argument, nullptr, 'h'}, {}};

// Shifting puts the low byte first whatever the machine's own byte order: 44100 is 0xAC44 and
// gives 44 AC 00 00.
void put_u32(std::vector<unsigned char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void put_u16(std::vector<unsigned char>& out, uint16_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}
void put_tag(std::vector<unsigned char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

// Builds the 44 bytes before the samples. A frame is two channels of two bytes, so one second is
// 44100 * 4 = 176400 data bytes.
std::vector<unsigned char> wav_header(uint32_t frames) {
    const uint32_t data_bytes = frames * 4;
    std::vector<unsigned char> h;
    put_tag(h, "RIFF");
    // RIFF counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the data
    // chunk's head, then the samples.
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
    double from = 0, to = quit_time;
    for (int c; (c = next_option(argc, argv, options, usage)) != -1;) {
        if (c == 'f') from = parse_time("--from", optarg);
        if (c == 't') to = parse_time("--to", optarg);
    }
    if (optind != argc - 1) usage_error("give one output file (see --help)");
    check_range(from, to);

    Output out;
    if (!output_open(out, argv[optind])) return 1;
    // Both ends are rounded to frames before they are subtracted, so the count in the header is
    // exactly the number of frames stream_song delivers. A start of 1.5 s is frame 66150.
    const int64_t first = std::llround(from * sample_rate), last = std::llround(to * sample_rate);
    const std::vector<unsigned char> header = wav_header(static_cast<uint32_t>(last - first));
    output_write(out, header.data(), header.size());
    std::vector<unsigned char> bytes;
    // The result is not looked at: a failed write stops the stream and stays recorded in out, and
    // output_close reports it.
    stream_song(first, last, [&](int64_t, const int16_t* samples, int frames) {
        bytes.clear();
        append_s16le(bytes, samples, 2 * static_cast<size_t>(frames));
        return output_write(out, bytes.data(), bytes.size());
    });
    return output_close(out) ? 0 : 1;
}
