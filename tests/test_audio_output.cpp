// The audio thread's loop against a scripted device on a simulated steady
// clock: a device that is lost, comes back, blocks or underruns, and what
// the published clock (the picture's show time) does meanwhile.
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
// stall_at; one write at underrun_at fails and recovers.
struct ScriptedDevice {
    int64_t t = 0, end = 0;
    int64_t dies_at = INT64_MAX, returns_at = INT64_MAX;
    int64_t stall_at = INT64_MAX, stall_ns = 0;
    int64_t underrun_at = INT64_MAX;
    bool recovery_lies = false;   // recovery reports success, the device still fails
    bool handle_alive = true;
    int writes = 0, failed_writes = 0, opens = 0, closes = 0, sleeps = 0, steps = 0;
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
    long write(const int16_t*) {
        note();
        ++writes;
        if (rejoined_at >= 0 && clock_at_rejoin == 0.0f) clock_at_rejoin = clock->load();
        if (!server_up()) handle_alive = false;
        if (!handle_alive) return ++failed_writes, -EIO;
        if (t >= underrun_at) {
            if (!recovery_lies) underrun_at = INT64_MAX;
            return ++failed_writes, -EPIPE;
        }
        if (t >= stall_at) {
            t += stall_ns;
            stall_at = INT64_MAX;
        } else {
            t += block_ns;
        }
        return block_frames;
    }
    int recover(long error) { return error == -EPIPE ? 0 : static_cast<int>(error); }
    bool open() {
        ++opens;
        if (!server_up()) return false;
        handle_alive = true;
        underrun_at = INT64_MAX;   // a fresh device plays
        rejoined_at = t;
        return true;
    }
    void close() { ++closes; }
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
    void play() { play_song(device, block, clock, offset); }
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

TEST(AudioOutput, FailureAgainRightAfterRecoveryMeansTheDeviceIsLost) {
    Show r(4 * s);
    r.device.underrun_at = 2 * s;
    r.device.recovery_lies = true;
    r.play();
    // Two failed writes, not a race of failures pushing the clock ahead.
    EXPECT_EQ(r.device.closes, 1);
    EXPECT_LT(r.device.max_lead - r.device.min_lead, 3 * block_seconds);
    EXPECT_NEAR(r.clock.load(), 4.0, 3 * block_seconds);
}
