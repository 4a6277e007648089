#include "song.h"

#include "timeline.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr double two_pi = 6.283185307179586;
constexpr float two_pi_f = 6.2831853f;
constexpr double snare_body_hz = 1319.469 / two_pi;   // a 210 Hz body under the noise
constexpr double pad_swell_hz = 0.9424779 / two_pi;   // 0.15 Hz swell

// The fraction of a period, taken in double so that it stays exact however
// long the song has run.
float turns(double cycles) { return static_cast<float>(cycles - std::floor(cycles)); }

// sin(2*pi*cycles), with the argument reduced to one period first.
float sin_turns(double cycles) { return std::sin(two_pi_f * turns(cycles)); }

// Rising sawtooth of period 1 between -1 and 1.
float saw(double cycles) { return 2.0f * turns(cycles) - 1.0f; }

double semitones(double base_hz, int n) { return base_hz * std::exp2(n / 12.0); }

}  // namespace

// Where the sections meet the picture: the drums fade out under the credits
// and come back before the dance, the fast mode plays the dance and fades
// out before the rain, and the drums return with the falling blocks.
constexpr double credits = timeline::start_of("act1/credits");
constexpr double dance = timeline::script_start;
constexpr double rain = timeline::start_of("epilogue/rain");
constexpr double blocks = timeline::start_of("vignettes/blocks");

Section section_at(double t) {
    if (t < timeline::beat_start) return {1.0f, 0.0f, false, 0.5f};
    if (t < credits) return {1.0f, 1.0f, false, 0.5f};
    if (t < credits + 4) return {static_cast<float>(1 - 0.25 * (t - credits)), 1.0f, false, 0.5f};
    if (t < dance - 1) return {0.0f, 1.0f, false, 0.5f};
    if (t < dance) return {static_cast<float>(t - (dance - 1)), 1.0f, false, 0.5f};
    if (t < rain - 2) return {1.0f, 1.0f, true, 0.375f};
    if (t < rain) return {static_cast<float>(1 - 0.5 * (t - (rain - 2))), 1.0f, true, 0.375f};
    if (t < blocks) return {0.0f, 1.0f, false, 0.5f};
    if (t < blocks + 1) return {static_cast<float>(t - blocks), 1.0f, false, 0.5f};
    return {1.0f, 1.0f, false, 0.5f};
}

int bar_index(double t, const Section& s) {
    return static_cast<int>(static_cast<int64_t>(t / (4.0 * s.beat_length)) & 3);
}

double bar_root(double t, const Section& s) {
    return bass_roots[(s.fast_section ? 0 : 4) + bar_index(t, s)];
}

float white_noise() { return static_cast<float>(std::rand()) * 2.0f * 0x1p-31f - 1.0f; }

Voices render_voices(double t) {
    const Section s = section_at(t);
    const bool fast = s.fast_section;
    const double ph = std::fmod(t, static_cast<double>(s.beat_length));
    const float phf = static_cast<float>(ph);
    const int w = bar_index(t, s);
    const double root = bar_root(t, s);
    const float e = std::exp(-(fast ? 12.0f : 9.0f) * phf);
    Voices v{};

    // Kick: a pitch sweep read at the beat phase (not an accumulated phase),
    // with a noise click in the fast mode.
    const double kick_hz = 55.0 + (fast ? 60.0 : 45.0) * std::exp(-25.0 * ph);
    const float click = fast ? white_noise() * std::exp(-250.0f * phf) * 0.3f : 0.0f;
    const float kick_amp = fast ? 0.8f : 0.62f;
    v.kick = (std::sin(two_pi_f * turns(kick_hz * ph) + 1.5f * e) + click) * e * kick_amp * s.drum_gate;

    // Snare on a fixed 2-second grid: hits at 0.5 s and 1.5 s, 0.2 s long.
    const double m = std::fmod(t, 2.0);
    double d = -1;
    if (m > 0.5 && m < 0.7) d = m - 0.5;
    else if (m > 1.5 && m < 1.7) d = m - 1.5;
    if (d >= 0) {
        const float n = white_noise();
        v.snare = (0.7f * n + 0.3f * sin_turns(snare_body_hz * d)) * std::exp(-25.0f * static_cast<float>(d)) *
                  0.35f * s.drum_gate;
    }

    // Hats: off-beat eighths with an open hat at 1.75 s of each 2 s in the
    // main mode, sixteenths in the fast mode.
    double p;
    float r, h;
    if (fast) {
        p = std::fmod(t, 0.25 * s.beat_length);
        r = 45.0f;
        h = 0.18f;
    } else {
        p = std::fmod(t + 0.25, 0.5);
        r = std::fmod(t + 0.25, 2.0) < 0.5 ? 12.0f : 55.0f;
        h = 0.14f;
    }
    v.hat = white_noise() * std::exp(-r * static_cast<float>(p)) * h * s.drum_gate;

    // Bass: root and octave sawtooths, decaying over the beat, ducked by the kick.
    v.bass = (0.55f * saw(root * t) + 0.25f * saw(2.0 * root * t)) * std::exp(-2.5f * phf) * 0.28f * s.drum_gate *
             (1.0f - 0.8f * e);

    // Pads: the bar's triad two octaves above the root, each tone doubled
    // 0.5 % sharp, under a slow swell.
    const int(&chord)[3] = fast ? chords_fast[w] : chords_main[w];
    float pad = 0.0f;
    for (int j = 0; j < 3; ++j) {
        const double f = semitones(4.0 * root, chord[j]);
        pad += 0.045f * sin_turns(f * t) + 0.035f * sin_turns(1.005 * f * t);
    }
    v.pad = pad * (0.75f + 0.25f * sin_turns(pad_swell_hz * t));

    // Lead: main mode from a second into the orbit, one melody step per 0.25 s.
    if (!fast && t > timeline::lead_start) {
        const int n = lead_melody[static_cast<int64_t>(4.0 * t) & 31];
        if (n >= 0) {
            const double fl = semitones(440.0, n);
            const float g = t > timeline::arpeggio_start ? 1.2f : 1.0f;
            v.lead = (0.12f * saw(fl * t) + 0.7f * sin_turns(fl * t) + 0.15f * sin_turns(2.0 * fl * t)) *
                     std::exp(-3.0f * static_cast<float>(std::fmod(t, 0.25))) * 0.2f * g;
        }
    }

    // Arpeggio: main mode from a second into the tunnel, one step per 0.125 s.
    if (!fast && t > timeline::arpeggio_start) {
        const int a = arp_pattern[static_cast<int64_t>(8.0 * t) & 15];
        v.arp = sin_turns(semitones(440.0, a) * t) * std::exp(-12.0f * static_cast<float>(std::fmod(t, 0.125))) *
                0.1f;
    }
    return v;
}

int16_t mix_voices(const Voices& v, float master_gain) {
    const float s = v.kick + v.snare + v.hat + v.bass + v.pad + v.lead + v.arp;
    const float y = std::tanh(0.65f * s) * master_gain * static_cast<float>(output_scale);
    return static_cast<int16_t>(y);
}

int16_t render_sample(double t) { return mix_voices(render_voices(t), section_at(t).master_gain); }

double song_time(int64_t frame_index, float offset) {
    return static_cast<double>(frame_index) / sample_rate - offset;
}

float clock_after(int64_t frames_rendered) {
    return static_cast<float>(static_cast<double>(frames_rendered) / sample_rate);
}

void render_block(PcmBlock& block, int64_t first_frame, const std::atomic<float>& offset) {
    for (int i = 0; i < block_frames; ++i) {
        const int16_t v = render_sample(song_time(first_frame + i, offset.load(std::memory_order_relaxed)));
        block[2 * i] = v;
        block[2 * i + 1] = v;
    }
}
