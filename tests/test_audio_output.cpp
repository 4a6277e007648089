// The audio thread's loop against a scripted device on a simulated steady
// clock: a device that is lost, comes back, blocks or underruns, and what
// the published clock (the picture's show time) does meanwhile.
#include <algorithm>
#include "output.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <vector>

namespace {

constexpr int64_t s = ns_per_second;

// A sound server that goes away at dies_at and is back from returns_at. A
// device opened before it went away stays dead. Writes block for a block's
// duration (the device plays in real time), or for stall_ns once at
// stall_at. From underrun_at on, the next `underruns` writes fail with
// `error`, each after late_ns (the thread was woken that late); recovery
// behaves as ALSA's does: an underrun, suspend or interruption is
// recovered (unless recovery_fails), any other error is returned.
struct ScriptedDevice {
    int64_t t = 0, end = 0;
    int64_t dies_at = INT64_MAX, returns_at = INT64_MAX;
    int64_t stall_at = INT64_MAX, stall_ns = 0;
    int64_t underrun_at = INT64_MAX, late_ns = 0;
    int underruns = 1;
    long error = -EPIPE;
    bool recovery_fails = false;
    bool handle_alive = true;
    int writes = 0, failed_writes = 0, opens = 0, closes = 0, sleeps = 0, steps = 0;
    int64_t first_failure_at = -1, closed_at = -1, last_success_at = -1;
    int64_t rejoined_at = -1;
    float clock_at_rejoin = 0.0f;
    std::atomic<float>* clock = nullptr;
    // How far show time (the clock) lies ahead of steady time, seen at each
    // write and sleep.
    double min_lead = 1e9, max_lead = -1e9;

    bool server_up() const { return t < dies_at || t >= returns_at; }
    void note() {
        double lead = clock->load() - static_cast<double>(t) / s;
        min_lead = std::min(min_lead, lead), max_lead = std::max(max_lead, lead);
    }
    long fail(long code) {
        ++failed_writes;
        if (first_failure_at < 0) first_failure_at = t;
        return code;
    }
    int silent_writes = 0;
    long write(const int16_t* b) {
        note();
        ++writes;
        silent_writes += std::all_of(b, b + 2 * block_frames, [](int16_t v) { return v == 0; });
        if (rejoined_at >= 0 && clock_at_rejoin == 0.0f) clock_at_rejoin = clock->load();
        if (!server_up()) handle_alive = false;
        if (!handle_alive) return fail(-EIO);
        if (t >= underrun_at && underruns > 0) {
            --underruns;
            t += late_ns;
            return fail(error);
        }
        if (t >= stall_at) {
            t += stall_ns;
            stall_at = INT64_MAX;
        } else {
            t += block_ns;
        }
        last_success_at = t;
        return block_frames;
    }
    int recover(long code) {
        bool recoverable = code == -EPIPE || code == -ESTRPIPE || code == -EINTR;
        return recoverable && !recovery_fails ? 0 : static_cast<int>(code);
    }
    bool open() {
        ++opens;
        if (!server_up()) return false;
        handle_alive = true;
        underruns = 0;   // a fresh device plays
        rejoined_at = t;
        return true;
    }
    void close() {
        ++closes;
        if (closed_at < 0) closed_at = t;
    }
    int64_t now() const { return t; }
    void sleep(int64_t ns) {
        note();
        ++sleeps;
        t += ns;
    }
    // A loop that spins without letting time pass is cut short.
    bool running() { return t < end && ++steps < 2 * end / block_ns + 100; }
};

struct Show {
    ScriptedDevice device;
    PcmBlock block;
    std::atomic<float> clock{0.0f}, offset{0.0f};
    explicit Show(int64_t end) {
        device.end = end;
        device.clock = &clock;
    }
    std::atomic<bool> muted{false};
    void play() { play_song(device, block, clock, offset, &muted); }
};

constexpr double block_seconds = static_cast<double>(block_frames) / sample_rate;

}  // namespace

TEST(AudioOutput, PlayingDeviceKeepsClockAndSteadyTimeTogether) {
    Show r(3 * s);
    r.play();
    EXPECT_EQ(r.device.failed_writes, 0);
    EXPECT_EQ(r.device.sleeps, 0);
    EXPECT_NEAR(r.device.max_lead - r.device.min_lead, 0.0, 1e-3);
    EXPECT_NEAR(r.clock.load(), 3.0, 2 * block_seconds);
}

// Muted (a tool's pause), every block is silence and the clock runs on.
TEST(AudioOutput, MutedBlocksAreSilentAndTheClockRunsOn) {
    for (bool muted : {false, true}) {
        Show r(2 * s);
        r.offset = -30.0f;   // the song's groove, never silent by itself
        r.muted = muted;
        r.play();
        EXPECT_EQ(r.device.silent_writes, muted ? r.device.writes : 0) << muted;
        EXPECT_NEAR(r.clock.load(), 2.0, 2 * block_seconds) << muted;
    }
}

TEST(AudioOutput, LostDeviceRunsOnSilentlyAtSteadyPaceWithoutSpinning) {
    Show r(15 * s);
    r.device.dies_at = 5 * s;
    r.play();
    // The clock went on from where it stood: show time never jumped.
    EXPECT_LT(r.device.max_lead - r.device.min_lead, 2 * block_seconds);
    EXPECT_NEAR(r.clock.load(), 15.0, 2 * block_seconds);
    // One failed write, then silence: a block's sleep per step, a new open
    // one block after the loss and then about once a second.
    EXPECT_EQ(r.device.failed_writes, 1);
    EXPECT_EQ(r.device.closes, 1);
    EXPECT_NEAR(r.device.sleeps, 10.0 / block_seconds, 2);
    EXPECT_GE(r.device.opens, 10);
    EXPECT_LE(r.device.opens, 11);
}

TEST(AudioOutput, MusicJoinsAtTheCurrentShowTimeWhenTheDeviceReturns) {
    Show r(12 * s);
    r.device.dies_at = 5 * s;
    r.device.returns_at = 8 * s + s / 2;
    r.play();
    ASSERT_GE(r.device.rejoined_at, r.device.returns_at);
    EXPECT_LE(r.device.rejoined_at, r.device.returns_at + reopen_ns + block_ns);
    // The first block after the return is rendered at the frame count the
    // clock had reached: its clock is the steady time plus the lead that
    // the show had before the loss, within a block or two.
    double expected = static_cast<double>(r.device.rejoined_at) / s + block_seconds;
    EXPECT_NEAR(r.device.clock_at_rejoin, expected, 2 * block_seconds);
    EXPECT_LT(r.device.max_lead - r.device.min_lead, 2 * block_seconds);
    // Playing again: the writes pace the loop to the end.
    EXPECT_GT(r.device.writes - r.device.failed_writes, (12.0 - 9.1) / block_seconds);
    EXPECT_NEAR(r.clock.load(), 12.0, 3 * block_seconds);
}

TEST(AudioOutput, WriteThatBlocksIsNoFailureAndHoldsTheClock) {
    Show r(10 * s);
    r.device.stall_at = 4 * s;
    r.device.stall_ns = 3 * s;
    r.play();
    EXPECT_EQ(r.device.failed_writes, 0);
    EXPECT_EQ(r.device.closes, 0);
    EXPECT_EQ(r.device.sleeps, 0);
    // Show time stood still for the stall: the clock ends 3 s behind.
    EXPECT_NEAR(r.clock.load(), 7.0, 2 * block_seconds);
}

TEST(AudioOutput, UnderrunLosesOneBlockAndPlaysOn) {
    Show r(6 * s);
    r.device.underrun_at = 2 * s;
    r.play();
    EXPECT_EQ(r.device.failed_writes, 1);
    EXPECT_EQ(r.device.closes, 0);
    EXPECT_EQ(r.device.sleeps, 0);
    // The lost block counts in the clock, which is so one block ahead.
    EXPECT_NEAR(r.clock.load(), 6.0 + block_seconds, 1.5 * block_seconds);
}

// Failed writes in a row from 2 s on, each recovered or not, and whether
// the device counts as lost: only when recovery fails or lost_after_failures
// writes in a row fail, about a quarter of a second. Either way the show plays on to the end (a
// lost device is reopened a block later), and show time neither jumps nor
// races ahead of the steady clock.
TEST(AudioOutput, FailedWritesInARowAreLostBlocksUntilRecoveryFailsOrTheyOutlastTheLimit) {
    constexpr int64_t ms = s / 1000;
    const int64_t quarter = s / 4;
    struct Sequence {
        const char* name;
        int underruns;
        int64_t late_ns;   // each failed write comes this late
        long error;
        bool recovery_fails;
        int64_t dies_at, returns_at;
        bool lost;
        int64_t lost_after;   // from the first failure, within two blocks
    };
    const int within_limit = lost_after_failures - 1;
    const Sequence sequences[] = {
        {"two underruns in a row", 2, block_ns, -EPIPE, false, INT64_MAX, INT64_MAX, false, 0},
        {"three underruns in a row", 3, block_ns, -EPIPE, false, INT64_MAX, INT64_MAX, false, 0},
        {"underruns for just under the limit", within_limit, block_ns, -EPIPE, false, INT64_MAX, INT64_MAX, false, 0},
        {"a suspended device, resumed", 1, 40 * ms, -ESTRPIPE, false, INT64_MAX, INT64_MAX, false, 0},
        {"a recovery that fails", 1, 0, -EPIPE, true, INT64_MAX, INT64_MAX, true, 0},
        {"an error that says the device is gone", 1, 0, -ENODEV, false, INT64_MAX, INT64_MAX, true, 0},
        {"underruns after long stalls", 5, 400 * ms, -EPIPE, false, INT64_MAX, INT64_MAX, false, 0},
        {"underruns for longer than the limit", 3 * within_limit, block_ns, -EPIPE, false, INT64_MAX, INT64_MAX, true,
         quarter},
        {"writes that fail at once", 1000000, 0, -EPIPE, false, INT64_MAX, INT64_MAX, true, quarter},
        {"the server gone and back", 0, 0, -EPIPE, false, 2 * s, 3 * s + s / 2, true, 0},
    };
    for (const Sequence& q : sequences) {
        SCOPED_TRACE(q.name);
        Show r(6 * s);
        r.device.underrun_at = 2 * s;
        r.device.underruns = q.underruns;
        r.device.late_ns = q.late_ns;
        r.device.error = q.error;
        r.device.recovery_fails = q.recovery_fails;
        r.device.dies_at = q.dies_at;
        r.device.returns_at = q.returns_at;
        r.play();
        ASSERT_GE(r.device.first_failure_at, 2 * s);
        if (q.lost) {
            EXPECT_EQ(r.device.closes, 1);
            EXPECT_GE(r.device.opens, 1);
            const int64_t after = r.device.closed_at - r.device.first_failure_at;
            EXPECT_GE(after, q.lost_after - 2 * block_ns);
            EXPECT_LE(after, q.lost_after + 2 * block_ns);
        } else {
            // Every failure a lost block, and no reopen.
            EXPECT_EQ(r.device.failed_writes, q.underruns);
            EXPECT_EQ(r.device.closes, 0);
            EXPECT_EQ(r.device.opens, 0);
        }
        // Playing again at the end. Show time waited for the stalls.
        const double behind = q.lost ? 0 : q.underruns * static_cast<double>(std::max(q.late_ns - block_ns, int64_t{0})) / s;
        EXPECT_GE(r.device.last_success_at, 6 * s - 2 * block_ns);
        EXPECT_LT(r.device.max_lead - r.device.min_lead, behind + 3 * block_seconds);
        EXPECT_NEAR(r.clock.load(), 6.0 - behind, 3 * block_seconds);
    }
}
