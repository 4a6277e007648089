// The song: its sections, the landmarks of its timeline, its bounds, and the
// precision of every voice long into a run, against an exact evaluation.
#include "song.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using ld = long double;

int64_t frame_at(double t) { return std::llround(t * sample_rate); }

// Renders whole blocks from frame `first` on, as the thread does, and returns
// the left channel; checks that right equals left.
std::vector<int16_t> render_frames(int64_t first, int64_t count, float offset) {
    const std::atomic<float> off{offset};
    std::vector<int16_t> out;
    PcmBlock block;
    for (int64_t start = first; start < first + count; start += block_frames) {
        render_block(block, start, off);
        for (int i = 0; i < block_frames; ++i) {
            EXPECT_EQ(block[2 * i], block[2 * i + 1]);
            out.push_back(block[2 * i]);
        }
    }
    out.resize(count);
    return out;
}

// ---- Exact evaluation of the voices in long double ----

const ld pi = 3.14159265358979323846264338327950288L;
ld saw(ld x) { return 2 * (x - std::floor(x)) - 1; }
ld osc(ld hz, ld t) { return std::sin(2 * pi * hz * t); }

// The noise each voice drew, replayed from the same rand seed.
struct Draws {
    ld click = 0, snare = 0, hat = 0;
};

struct Exact {
    ld kick = 0, snare = 0, hat = 0, bass = 0, pad = 0, lead = 0, arp = 0;
    ld sum() const { return kick + snare + hat + bass + pad + lead + arp; }
};

bool snare_hit(ld t) {
    ld m = std::fmod(t, 2.0L);
    return (m > 0.5L && m < 0.7L) || (m > 1.5L && m < 1.7L);
}

Exact exact_voices(ld t, const Draws& n) {
    const Section s = section_at(static_cast<double>(t));
    const bool fast = s.fast_section;
    const ld gate = s.drum_gate;
    const ld ph = std::fmod(t, static_cast<ld>(s.beat_length));
    const ld e = std::exp(-(fast ? 12 : 9) * ph);
    const int w = bar_index(static_cast<double>(t), s);
    const ld root = bass_roots[(fast ? 0 : 4) + w];
    Exact v;
    const ld f = 55 + (fast ? 60 : 45) * std::exp(-25 * ph);
    const ld click = fast ? n.click * std::exp(-250 * ph) * 0.3L : 0;
    v.kick = (std::sin(2 * pi * f * ph + 1.5L * e) + click) * e * (fast ? 0.8L : 0.62L) * gate;

    const ld m = std::fmod(t, 2.0L);
    if (snare_hit(t)) {
        const ld d = m < 1 ? m - 0.5L : m - 1.5L;
        v.snare = (0.7L * n.snare + 0.3L * std::sin(1319.469L * d)) * std::exp(-25 * d) * 0.35L * gate;
    }
    const ld p = fast ? std::fmod(t, 0.09375L) : std::fmod(t + 0.25L, 0.5L);
    const ld r = fast ? 45 : (std::fmod(t + 0.25L, 2.0L) < 0.5L ? 12 : 55);
    v.hat = n.hat * std::exp(-r * p) * (fast ? 0.18L : 0.14L) * gate;

    v.bass = (0.55L * saw(root * t) + 0.25L * saw(2 * root * t)) * std::exp(-2.5L * ph) * 0.28L * gate * (1 - 0.8L * e);

    for (int j = 0; j < 3; ++j) {
        const ld fj = 4 * root * std::pow(2.0L, (fast ? chords_fast : chords_main)[w][j] / 12.0L);
        v.pad += 0.045L * osc(fj, t) + 0.035L * osc(1.005L * fj, t);
    }
    v.pad *= 0.75L + 0.25L * std::sin(0.9424779L * t);

    if (!fast && t > 23) {
        const int note = lead_melody[static_cast<int64_t>(4 * t) & 31];
        if (note >= 0) {
            const ld fl = 440 * std::pow(2.0L, note / 12.0L);
            v.lead = (0.12L * saw(fl * t) + 0.7L * osc(fl, t) + 0.15L * osc(2 * fl, t)) *
                     std::exp(-3 * std::fmod(t, 0.25L)) * 0.2L * (t > 42 ? 1.2L : 1);
        }
    }
    if (!fast && t > 42) {
        const ld fa = 440 * std::pow(2.0L, arp_pattern[static_cast<int64_t>(8 * t) & 15] / 12.0L);
        v.arp = osc(fa, t) * std::exp(-12 * std::fmod(t, 0.125L)) * 0.1L;
    }
    return v;
}

// Replays the draws of one sample in their order (click, snare, hat), with
// the sample's own double-precision decisions so the sequences stay aligned.
Draws replay_draws(double t) {
    Draws n;
    const double m = std::fmod(t, 2.0);
    if (section_at(t).fast_section) n.click = white_noise();
    if ((m > 0.5 && m < 0.7) || (m > 1.5 && m < 1.7)) n.snare = white_noise();
    n.hat = white_noise();
    return n;
}

ld exact_output(const Exact& v, ld t) {
    return std::trunc(std::tanh(0.65L * v.sum()) * section_at(static_cast<double>(t)).master_gain * output_scale);
}

// A voice error this small moves the 16-bit output by at most 2 steps
// (tanh's slope is at most 1 and the gain at most 1).
constexpr ld voice_tolerance = 2.0L / (0.65L * output_scale);

// The exact voices just before and just after t. A frame can fall exactly on
// a jump of the song (a beat, a sawtooth's wrap, a snare edge), where which
// side it lands on is a matter of the last bit; each rendered voice must
// match one side. 1e-10 s is far beyond double rounding of song time yet
// moves no waveform measurably.
ld closer(float got, ld before, ld after) { return std::fabs(got - before) <= std::fabs(got - after) ? before : after; }

// Renders `count` frames from `first` with the thread's block arithmetic and
// checks every voice and every output sample against the exact evaluation
// at the exact song time frame/44100 - offset.
void expect_exact(int64_t first, int count, float offset) {
    const int seed = 12345;
    std::srand(seed);
    std::vector<Draws> draws;
    for (int i = 0; i < count; ++i) draws.push_back(replay_draws(song_time(first + i, offset)));
    std::srand(seed);
    std::vector<Voices> voices;
    for (int i = 0; i < count; ++i) voices.push_back(render_voices(song_time(first + i, offset)));
    std::srand(seed);
    const std::vector<int16_t> out = render_frames(first, count, offset);

    int bad_voices = 0, bad_output = 0;
    for (int i = 0; i < count; ++i) {
        const double t = song_time(first + i, offset);
        const ld te = static_cast<ld>(first + i) / sample_rate - offset;
        const Exact before = exact_voices(te - 1e-10L, draws[i]), after = exact_voices(te + 1e-10L, draws[i]);
        const Voices& v = voices[i];
        ASSERT_EQ(out[i], mix_voices(v, section_at(t).master_gain)) << "the block is not the samples at " << t;
        const struct { const char* name; float got; ld before, after; } cases[] = {
            {"kick", v.kick, before.kick, after.kick}, {"snare", v.snare, before.snare, after.snare},
            {"hat", v.hat, before.hat, after.hat},     {"bass", v.bass, before.bass, after.bass},
            {"pad", v.pad, before.pad, after.pad},     {"lead", v.lead, before.lead, after.lead},
            {"arp", v.arp, before.arp, after.arp}};
        Exact x;
        ld* side[] = {&x.kick, &x.snare, &x.hat, &x.bass, &x.pad, &x.lead, &x.arp};
        for (int k = 0; k < 7; ++k) {
            const auto& c = cases[k];
            *side[k] = closer(c.got, c.before, c.after);
            if (std::fabs(c.got - *side[k]) > voice_tolerance && bad_voices++ < 5)
                ADD_FAILURE() << c.name << " at song time " << t << ": " << c.got << " vs exact "
                              << static_cast<double>(*side[k]);
        }
        if (std::fabs(out[i] - exact_output(x, te)) > 2 && bad_output++ < 5)
            ADD_FAILURE() << "sample at song time " << t << ": " << out[i] << " vs exact "
                          << static_cast<double>(exact_output(x, te));
    }
}

}  // namespace

TEST(Song, SectionTable) {
    struct Case { double t; float gain, gate; bool fast; float beat; } cases[] = {
        {0, 1, 0, false, 0.5f},        {8.999, 1, 0, false, 0.5f},    {9, 1, 1, false, 0.5f},
        {56.99, 1, 1, false, 0.5f},    {57, 1, 1, false, 0.5f},       {59, 0.5f, 1, false, 0.5f},
        {61, 0, 1, false, 0.5f},       {67.99, 0, 1, false, 0.5f},    {68.25, 0.25f, 1, false, 0.5f},
        {69, 1, 1, true, 0.375f},      {78.99, 1, 1, true, 0.375f},   {80, 0.5f, 1, true, 0.375f},
        {81, 0, 1, false, 0.5f},       {105.99, 0, 1, false, 0.5f},   {106.5, 0.5f, 1, false, 0.5f},
        {107, 1, 1, false, 0.5f},      {337.9, 1, 1, false, 0.5f},    {3600, 1, 1, false, 0.5f}};
    for (const Case& c : cases) {
        const Section s = section_at(c.t);
        EXPECT_FLOAT_EQ(s.master_gain, c.gain) << "t=" << c.t;
        EXPECT_EQ(s.drum_gate, c.gate) << "t=" << c.t;
        EXPECT_EQ(s.fast_section, c.fast) << "t=" << c.t;
        EXPECT_EQ(s.beat_length, c.beat) << "t=" << c.t;
    }
}

TEST(Song, SilentSectionsAreExactlyZeroAndTheOthersSound) {
    struct Case { double from, to; bool silent; } cases[] = {
        {61, 68, true}, {81, 106, true}, {0, 9, false}, {60, 61, false}, {68.2, 69, false}, {106.2, 107, false}};
    for (const Case& c : cases) {
        const int64_t first = frame_at(c.from), count = frame_at(c.to) - first;
        const std::vector<int16_t> out = render_frames(first, count, 0.0f);
        int64_t nonzero = 0;
        for (int16_t v : out) nonzero += v != 0;
        if (c.silent) EXPECT_EQ(nonzero, 0) << c.from << " to " << c.to;
        else EXPECT_GT(nonzero, count * 9 / 10) << c.from << " to " << c.to;
    }
}

TEST(Song, Landmarks) {
    // Pads alone before 9 s; the drums start at 9 s exactly, on a beat.
    Voices before = render_voices(8.999);
    EXPECT_EQ(before.kick, 0.0f);
    EXPECT_EQ(before.snare, 0.0f);
    EXPECT_EQ(before.hat, 0.0f);
    EXPECT_EQ(before.bass, 0.0f);
    EXPECT_NE(before.pad, 0.0f);
    EXPECT_FLOAT_EQ(render_voices(9.0).kick, std::sin(1.5f) * 0.62f);   // beat phase 0, envelope 1

    struct Case { double t; bool fast; int bar; double root; double beat_phase; } cases[] = {
        {9.0, false, 0, 110, 0},         // A minor
        {11.0, false, 1, 87.31, 0},      // F major
        {69.0, true, 2, 98, 0},          // fast mode begins on bar 2: G major, bass G2
        {69.0 + 1.5, true, 3, 73.42, 0}, // then D minor
        {107.0, false, 1, 87.31, 0},     // main mode resumes on bar 1: F major
    };
    for (const Case& c : cases) {
        const Section s = section_at(c.t);
        EXPECT_EQ(s.fast_section, c.fast) << "t=" << c.t;
        EXPECT_EQ(bar_index(c.t, s), c.bar) << "t=" << c.t;
        EXPECT_EQ(bar_root(c.t, s), c.root) << "t=" << c.t;
        EXPECT_EQ(std::fmod(c.t, static_cast<double>(s.beat_length)), c.beat_phase) << "t=" << c.t;
    }
    EXPECT_EQ(section_at(69.0).beat_length, 0.375f);
    EXPECT_FALSE(section_at(68.999).fast_section);
}

TEST(Song, LeadStartsAfter23AndRests) {
    EXPECT_EQ(render_voices(23.0).lead, 0.0f);
    EXPECT_NE(render_voices(23.001).lead, 0.0f);
    int rests = 0, notes = 0;
    for (double t = 23.01; t < 42; t += 0.0625) {   // four points in every 0.25 s step
        const bool rest = lead_melody[static_cast<int64_t>(4 * t) & 31] < 0;
        const float lead = render_voices(t).lead;
        if (rest) EXPECT_EQ(lead, 0.0f) << "t=" << t;
        else EXPECT_NE(lead, 0.0f) << "t=" << t;
        (rest ? rests : notes)++;
    }
    EXPECT_GT(rests, 0);
    EXPECT_GT(notes, 0);
    EXPECT_EQ(render_voices(75.0).lead, 0.0f);   // no lead in the fast mode
    EXPECT_EQ(render_voices(75.0).arp, 0.0f);
}

TEST(Song, OutputStaysWithin21000) {
    const float huge = 100.0f;
    EXPECT_EQ(mix_voices({huge, huge, huge, huge, huge, huge, huge}, 1.0f), 21000);
    EXPECT_EQ(mix_voices({-huge, -huge, -huge, -huge, -huge, -huge, -huge}, 1.0f), -21000);
    EXPECT_EQ(mix_voices({0.1f, 0, 0, 0, 0, 0, 0}, 1.0f), static_cast<int16_t>(std::tanh(0.065f) * 21000.0f));
    // The loudest stretches of the song: everything playing, and the fast mode.
    for (double from : {42.0, 69.0, 300.0}) {
        const std::vector<int16_t> out = render_frames(frame_at(from), 4 * sample_rate, 0.0f);
        int peak = 0;
        for (int16_t v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
        EXPECT_LE(peak, 21000) << "from " << from;
        EXPECT_GT(peak, 5000) << "from " << from;
    }
}

TEST(TimeBase, SongTimeAndClockComeFromTheFrameCount) {
    // Consecutive frames are 1/44100 s apart however long the thread has run.
    for (int64_t frame : {int64_t{0}, frame_at(300), frame_at(3600), frame_at(24 * 3600)}) {
        for (float offset : {0.0f, 99.0f, clock_after(frame - 1024)}) {
            const double step = song_time(frame + 1, offset) - song_time(frame, offset);
            EXPECT_NEAR(step, 1.0 / sample_rate, 1e-11) << "frame " << frame << " offset " << offset;
        }
    }
    struct Case { int64_t frames; } cases[] = {{0}, {512}, {frame_at(300) + 7}, {frame_at(3600) + 333}};
    for (const Case& c : cases)
        EXPECT_EQ(clock_after(c.frames), static_cast<float>(static_cast<ld>(c.frames) / sample_rate)) << c.frames;
    EXPECT_FLOAT_EQ(clock_after(512), 512.0f / 44100.0f);
}

TEST(Precision, VoicesMatchTheExactFormulasEarlyAndLate) {
    // Without restarts: early, in the fast mode, and near 300 s.
    for (double t : {30.1, 44.3, 72.2, 299.7, 333.3}) expect_exact(frame_at(t), 3000, 0.0f);
}

TEST(Precision, AnHourIntoARunAfterRestarts) {
    // Restarts (y) at about 20, 40 and 55 minutes: each sets the offset to
    // the clock published after the block in hand. The song then runs on to
    // song time 300 s, an hour into the run.
    float offset = 0;
    int64_t restart_frame = 0;
    for (double at : {1200.0, 2400.0, 3300.0}) {
        restart_frame = (frame_at(at) / block_frames) * block_frames;
        offset = clock_after(restart_frame);
        // The next sample starts the song again within one block of 0; the
        // float offset rounds the restart point by less than 1/4000 s.
        const double t0 = song_time(restart_frame, offset);
        EXPECT_GT(t0, -1.0 / 4000) << at;
        EXPECT_LT(t0, static_cast<double>(block_frames) / sample_rate) << at;
    }
    const int64_t hour = restart_frame + frame_at(300);
    EXPECT_NEAR(song_time(hour, offset), 300.0, 0.001);
    EXPECT_NEAR(song_time(hour + 1, offset) - song_time(hour, offset), 1.0 / sample_rate, 1e-11);
    expect_exact(hour, 3000, offset);
    expect_exact(restart_frame + frame_at(75), 3000, offset);   // fast mode after the restart
}
