// Compares a recording of the show's sound with the song renderer's output
// for a span of song time: finds where the span lies in the recording by
// cross-correlation, then follows the alignment in short windows so that
// every gap or lost block shows up as a jump of the lag, and finds the
// holes a listener hears: runs of digital silence of 3 ms or more where the
// song has sound.
//
//   audio_match [--from S] [--within S] RECORDING.wav REFERENCE.wav
//
// --from: the song time where the reference begins, for the times printed
// (default 0); --within: the reference begins within this many seconds of
// the recording's start (default anywhere; a long recording is searched
// faster). A recording that ends early is compared as far as it goes.
//
// Prints one line of key=value figures: offset (s into the recording where
// the reference begins), span (s compared), corr (normalised correlation at
// that offset over the span), maxdiff and exact (16-bit steps apart, share
// of samples equal), jumps (lag changes between windows), silences (holes
// of digital silence) and worst (lowest window correlation where the song
// has sound). Then one line per jump and per silence, at song time.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <getopt.h>
#include <utility>
#include <iterator>
#include <string>
#include <vector>

namespace {

uint32_t u32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }
uint16_t u16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// The left channel of a 16-bit stereo 44100 Hz WAV file; empty on failure.
// parecord leaves the size fields open when stopped, so a data chunk runs to
// the end of the file.
std::vector<float> read_wav(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) || std::memcmp(b.data() + 8, "WAVE", 4)) return {};
    bool format_ok = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint32_t size = u32(&b[at + 4]);
        const unsigned char* body = &b[at + 8];
        if (!std::memcmp(&b[at], "fmt ", 4))
            format_ok = u16(body) == 1 && u16(body + 2) == 2 && u32(body + 4) == 44100 && u16(body + 14) == 16;
        if (!std::memcmp(&b[at], "data", 4)) {
            if (!format_ok) return {};
            const size_t end = std::min(b.size(), at + 8 + static_cast<size_t>(size));
            std::vector<float> left;
            for (size_t p = at + 8; p + 4 <= end; p += 4) left.push_back(static_cast<int16_t>(u16(&b[p])));
            return left;
        }
        at += 8 + size + (size & 1);
    }
    return {};
}

// Normalised correlation of ref against rec starting at rec[lag].
double correlation(const std::vector<float>& rec, long lag, const float* ref, long n) {
    double dot = 0, a = 0, b = 0;
    for (long i = 0; i < n; ++i) {
        const double x = rec[lag + i], y = ref[i];
        dot += x * y;
        a += x * x;
        b += y * y;
    }
    return a > 0 && b > 0 ? dot / std::sqrt(a * b) : 0;
}

std::vector<float> decimate(const std::vector<float>& s, int k) {
    std::vector<float> d(s.size() / k);
    for (size_t i = 0; i < d.size(); ++i) {
        float sum = 0;
        for (int j = 0; j < k; ++j) sum += s[i * k + j];
        d[i] = sum;
    }
    return d;
}

// The lag in [lo, hi] where ref[from, from+n) best matches the recording.
// The song repeats its bars, so on signals decimated by 8 several lags fit
// almost equally; the best few are compared again at full rate, where only
// the right one also matches the noise of the drums.
long best_lag(const std::vector<float>& rec, const std::vector<float>& rec8, const std::vector<float>& ref,
              const std::vector<float>& ref8, long from, long n, long lo, long hi) {
    lo = std::max(lo, 0L);
    hi = std::min(hi, static_cast<long>(rec.size()) - n);
    if (hi < lo) return -1;
    const int k = 8;
    const size_t candidates = 8;
    std::vector<double> c;
    for (long l = lo / k; l <= hi / k; ++l) c.push_back(correlation(rec8, l, ref8.data() + from / k, n / k));
    std::vector<std::pair<double, long>> peaks;   // local maxima
    for (size_t i = 0; i < c.size(); ++i)
        if ((i == 0 || c[i] >= c[i - 1]) && (i + 1 == c.size() || c[i] > c[i + 1])) peaks.push_back({c[i], lo / k + i});
    std::sort(peaks.begin(), peaks.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (peaks.size() > candidates) peaks.resize(candidates);
    long fine = -1;
    double best = -2;
    for (const auto& peak : peaks)
        for (long l = std::max(lo, peak.second * k - 2 * k); l <= std::min(hi, peak.second * k + 2 * k); ++l) {
            const double c = correlation(rec, l, ref.data() + from, n);
            if (c > best) best = c, fine = l;
        }
    return fine;
}

}  // namespace

int main(int argc, char** argv) {
    const char* usage = "usage: audio_match [--from S] [--within S] RECORDING.wav REFERENCE.wav\n";
    double from_s = 0, within_s = 1e9;
    static const option options[] = {{"from", required_argument, nullptr, 'f'},
                                     {"within", required_argument, nullptr, 'w'},
                                     {"help", no_argument, nullptr, 'h'},
                                     {nullptr, 0, nullptr, 0}};
    for (int c; (c = getopt_long(argc, argv, "", options, nullptr)) != -1;) {
        char* end = nullptr;
        if (c == 'h') return std::printf("%s", usage), 0;
        if (c != 'f' && c != 'w') return std::fprintf(stderr, "%s", usage), 2;
        const double v = std::strtod(optarg, &end);
        if (*end || !(v >= 0)) return std::fprintf(stderr, "audio_match: not a time: %s\n%s", optarg, usage), 2;
        (c == 'f' ? from_s : within_s) = v;
    }
    if (argc - optind != 2) return std::fprintf(stderr, "%s", usage), 2;
    const std::vector<float> rec = read_wav(argv[optind]), ref = read_wav(argv[optind + 1]);
    const long rate = 44100;
    if (rec.size() < static_cast<size_t>(rate) || ref.size() < static_cast<size_t>(rate)) {
        std::fprintf(stderr, "audio_match: unreadable or too short (%zu and %zu frames)\n", rec.size(), ref.size());
        return 2;
    }
    const std::vector<float> rec8 = decimate(rec, 8), ref8 = decimate(ref, 8);
    // Where the span begins, from its first second; the windows below follow
    // any gap after that.
    const long last = static_cast<long>(std::min<double>(within_s * rate, static_cast<double>(rec.size() - rate)));
    const long lag = best_lag(rec, rec8, ref, ref8, 0, rate, 0, last);
    const long n = std::min(static_cast<long>(ref.size()), static_cast<long>(rec.size()) - lag);
    const double corr = correlation(rec, lag, ref.data(), n);
    long equal = 0;
    double maxdiff = 0;
    for (long i = 0; i < n; ++i) {
        const double d = std::fabs(rec[lag + i] - ref[i]);
        maxdiff = std::max(maxdiff, d);
        equal += d == 0;
    }

    // Windows of 0.1 s: each keeps the alignment of the one before while it
    // still fits, else is aligned afresh within 1 s of it, or later by as
    // much silence as the recording holds since the last window that fit:
    // a hole delays the sound by at most its own length. (Searching every
    // window widely would let the pads' steady tones fit at wrong lags.)
    // Windows where the song is silent say nothing about the alignment.
    const long window = 4410, reach = rate;
    std::vector<long> zeros(rec.size() + 1, 0);   // zero samples before each position
    for (size_t i = 0; i < rec.size(); ++i) zeros[i + 1] = zeros[i] + (rec[i] == 0);
    struct Jump { double at, by; long rec_at, lag; };
    std::vector<Jump> jumps;
    double worst = 1;
    long current = lag;   // where the reference begins by the current alignment
    long fit_until = lag;   // the recording's position after the last window that fit
    for (long from = 0; from + window <= n; from += window) {
        if (std::all_of(ref.begin() + from, ref.begin() + from + window, [](float v) { return v == 0; })) continue;
        double c = current + from + window <= static_cast<long>(rec.size())
                       ? correlation(rec, current + from, ref.data() + from, window)
                       : 0;
        if (c < 0.999) {
            long end = std::min(current + from + window, static_cast<long>(rec.size()));
            while (end < static_cast<long>(rec.size()) && rec[end] == 0) ++end;   // through a hole
            const long silence = end > fit_until ? zeros[end] - zeros[fit_until] : 0;
            const long at = best_lag(rec, rec8, ref, ref8, from, window, current + from - reach,
                                     current + from + silence + reach);
            if (at < 0) continue;
            const double found = correlation(rec, at, ref.data() + from, window);
            // A window across the gap itself fits nowhere well: the next one
            // shows where the sound went on. The recording holds the very
            // samples, so only a near-exact fit counts: under the pads
            // alone, wrong lags fit to 0.99.
            if (found > std::max(c, 0.999) && at - from != current) {
                jumps.push_back({from_s + static_cast<double>(from) / rate, (at - from - current) / 44.1, at, at - from});
                current = at - from;
                c = found;
            }
        }
        if (c >= 0.999) fit_until = current + from + window;
        worst = std::min(worst, c);
    }

    // Runs of exact zeros of 3 ms or more in the recording, from the span's
    // start to its end by the alignment in effect there, that the song fills
    // with at least 3 ms of sound; each from where the song's sound begins
    // (a hole can run on from one of its silent sections).
    const long shortest = 3 * rate / 1000;
    struct Silence { double at, ms; };
    std::vector<Silence> silences;
    size_t next_jump = 0;
    long shift = lag;   // recording position minus song position
    for (long i = lag; i < static_cast<long>(rec.size()) && i - shift < n;) {
        while (next_jump < jumps.size() && jumps[next_jump].rec_at <= i) shift = jumps[next_jump++].lag;
        long j = i;
        while (j < static_cast<long>(rec.size()) && rec[j] == 0) ++j;
        if (j - i >= shortest) {
            const long a = std::max(0L, i - shift), b = std::min(n, j - shift);
            const auto first = ref.begin() + std::min(a, b), last = ref.begin() + b;
            const auto sound = std::find_if(first, last, [](float v) { return v != 0; });
            if (std::count_if(sound, last, [](float v) { return v != 0; }) >= shortest)
                silences.push_back({from_s + static_cast<double>(sound - ref.begin()) / rate,
                                    static_cast<double>(last - sound) * 1000.0 / rate});
        }
        i = j + 1;
    }

    std::printf("offset=%.4f span=%.2f corr=%.5f maxdiff=%.0f exact=%.4f jumps=%zu silences=%zu worst=%.4f\n",
                static_cast<double>(lag) / rate, static_cast<double>(n) / rate, corr, maxdiff,
                static_cast<double>(equal) / n, jumps.size(), silences.size(), worst);
    for (const Jump& j : jumps) std::printf("jump at %.2f s: lag moves by %+.1f ms\n", j.at, j.by);
    for (const Silence& h : silences) std::printf("silence at %.2f s: %.1f ms\n", h.at, h.ms);
    return 0;
}
