// The soundtrack as a closed-form function of song time, and the block and
// time-base arithmetic of the audio thread. Free of ALSA, so that the tests
// and the song renderer run exactly what the thread plays.
//
// Song time is kept in double, computed from the integer frame count, and
// every oscillator's phase is reduced to one period in double before its
// sine: in float, time grows coarser than a frame after about 256 s and
// sin(2*pi*f*t) would drift audibly as the show runs on. Envelopes, gains
// and the mix stay in float.
#pragma once
#include <array>
#include <atomic>
#include <cstdint>

inline constexpr int sample_rate = 44100;
inline constexpr int block_frames = 512;
inline constexpr int output_scale = 21000;   // full scale of the mix after the drive

// One block as handed to the device: interleaved left, right; both equal.
using PcmBlock = std::array<int16_t, 2 * block_frames>;

// The song section at time t: fades, drums on or off, main or fast mode.
struct Section {
    float master_gain;   // multiplies the whole mix after the drive
    float drum_gate;     // multiplies kick, snare, hats and bass
    bool fast_section;   // fast mode: 0.375 s beat and its own chords
    float beat_length;   // seconds
};
Section section_at(double t);

// Bass root of each bar, Hz: fast mode bars 0-3, then main mode bars 0-3.
inline constexpr double bass_roots[8] = {82.41, 65.41, 98, 73.42, 110, 87.31, 65.41, 98};
// Pad triads, semitones above four times the root.
inline constexpr int chords_main[4][3] = {{0, 3, 7}, {0, 4, 7}, {0, 4, 7}, {0, 4, 7}};
inline constexpr int chords_fast[4][3] = {{0, 3, 7}, {0, 4, 7}, {0, 4, 7}, {0, 3, 7}};
// Semitones above 440 Hz; -1 is a rest. One step per 0.25 s.
inline constexpr int lead_melody[32] = {12, -1, 19, 15, 12, -1, 17, 15, 17, -1, 15, 12, 10, -1, 12, 15,
                                        19, -1, 17, 15, 12, -1, 10, 7,  15, -1, 17, 19, 17, -1, 15, 12};
// Semitones above 440 Hz, one step per 0.125 s.
inline constexpr int arp_pattern[16] = {12, 15, 19, 24, 15, 19, 24, 27, 12, 15, 19, 24, 19, 15, 12, 7};

// Bars of four beats counted from song time 0 with the section's beat
// length, cycling through four.
int bar_index(double t, const Section& s);
// The bar's bass root in Hz.
double bar_root(double t, const Section& s);

// Every voice of one sample before the mix. The noise draws happen in a
// fixed order: kick click (fast mode only), snare (inside a hit only), hat.
struct Voices {
    float kick, snare, hat, bass, pad, lead, arp;
};
Voices render_voices(double t);

// tanh drive, master gain, scale, truncation toward zero.
int16_t mix_voices(const Voices& v, float master_gain);

// One output sample at song time t, the same for both channels.
int16_t render_sample(double t);

// Uniform noise in [-1, 1] from the C library's rand.
float white_noise();

// The time base: frame index (never reset) to song time, and the clock
// published after frames_rendered frames.
double song_time(int64_t frame_index, float offset);
float clock_after(int64_t frames_rendered);

// Renders the block of block_frames frames that starts at first_frame,
// reading the offset afresh at every sample as the thread does.
void render_block(PcmBlock& block, int64_t first_frame, const std::atomic<float>& offset);
