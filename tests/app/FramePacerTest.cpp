#include "app/FramePacer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kHz60 = 1.0 / 60.0;

// Runs `frames` frames against a fake clock: each frame works for `work` seconds
// and presents in `present` seconds (a present that waits takes what is left of
// the refresh), then sleeps to the pacer's time, oversleeping by `oversleep`.
// Returns the seconds the frames took from `start`.
double RunFrames(FramePacer& pacer, int frames, double work, double present, double oversleep = 0.0002,
                 double start = 0.0) {
    double now = start;
    for (int i = 0; i < frames; ++i) {
        now += work + present;
        const double next = pacer.NextFrameAt(now, true, present);
        if (next > now) now = next + oversleep;
    }
    return now - start;
}

TEST(FramePacer, WithoutAWaitingPresentKeepsTheDisplaysRateExactly) {
    struct Case {
        double hz;
        double expectedInterval;
    };
    for (const Case c : {Case{60.0, kHz60}, Case{75.0, 1.0 / 75.0}, Case{0.0, kHz60}, Case{-1.0, kHz60}}) {
        SCOPED_TRACE(c.hz);
        FramePacer pacer(c.hz, false);
        EXPECT_FALSE(pacer.Probing());
        EXPECT_FALSE(pacer.PresentWaits());
        EXPECT_DOUBLE_EQ(pacer.Interval(), c.expectedInterval);
        // Oversleeping a little each frame must not slow the rate (the old loop ran
        // at 70 instead of 60 by sleeping short, and would run slow by sleeping long).
        const double seconds = RunFrames(pacer, 600, 0.004, 0.001);
        EXPECT_NEAR(600 * c.expectedInterval, seconds, c.expectedInterval);
    }
}

TEST(FramePacer, AFrameThatRanLongStartsTheNextAtOnceWithoutABurstAfter) {
    FramePacer pacer(60.0, false);
    EXPECT_NEAR(pacer.NextFrameAt(0.010, true, 0.001), 0.010 + kHz60, 1e-9);
    // Half a frame late: at once, and the schedule holds.
    const double late = pacer.NextFrameAt(0.010 + 1.5 * kHz60, false, 0.0);
    EXPECT_NEAR(late, 0.010 + 2 * kHz60, 1e-9);
    // A stall of a second: a new schedule from now, not sixty frames at once.
    const double stalled = 1.5;
    EXPECT_DOUBLE_EQ(pacer.NextFrameAt(stalled, false, 0.0), stalled);
    EXPECT_NEAR(pacer.NextFrameAt(stalled + 0.002, false, 0.0), stalled + kHz60, 1e-9);
}

TEST(FramePacer, ProbesTellAWaitingPresentFromOneThatOnlySaysSo) {
    struct Case {
        const char* what;
        std::vector<double> probes;
        bool waits;
    };
    const std::vector<Case> cases = {
        {"every present waits a refresh", {0.0166, 0.0165, 0.0167}, true},
        {"the software renderer's instant presents", {0.0001, 0.0002, 0.0001}, false},
        {"a slow GL on the CPU that does not wait", {0.008, 0.009, 0.008}, false},
        {"one probe disturbed", {0.0166, 0.002, 0.0166}, true},
        {"one slow probe of three", {0.0166, 0.002, 0.001}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer(60.0, true);
        for (int i = 0; i < FramePacer::kFramesBeforeProbing; ++i) EXPECT_FALSE(pacer.WantsProbe());
        ASSERT_TRUE(pacer.WantsProbe());
        for (double seconds : c.probes) {
            EXPECT_TRUE(pacer.Probing());
            pacer.NoteProbe(seconds);
        }
        EXPECT_FALSE(pacer.Probing());
        EXPECT_FALSE(pacer.WantsProbe());
        EXPECT_EQ(pacer.PresentWaits(), c.waits);
    }
}

// Waiting presents pace the frames themselves; a still frame keeps one refresh;
// presents that stop waiting (a hidden window) hand the pace back to the sleep.
TEST(FramePacer, TrustsAWaitingPresentUntilItStopsWaiting) {
    FramePacer pacer(60.0, true);
    for (int i = 0; i <= FramePacer::kFramesBeforeProbing; ++i) pacer.WantsProbe();
    for (int i = 0; i < FramePacer::kProbes; ++i) pacer.NoteProbe(kHz60);
    ASSERT_TRUE(pacer.PresentWaits());

    EXPECT_DOUBLE_EQ(pacer.NextFrameAt(1.0, true, 0.012), 1.0);
    EXPECT_NEAR(pacer.NextFrameAt(1.001, false, 0.0), 1.0 + kHz60, 1e-9);
    EXPECT_NEAR(RunFrames(pacer, 120, 0.002, kHz60 - 0.002, 0.0, 1.001), 120 * kHz60, 1e-9);

    double now = 10.0;
    for (int i = 1; i < FramePacer::kQuickPresentsToDistrust; ++i) {
        now += 0.003;
        EXPECT_DOUBLE_EQ(pacer.NextFrameAt(now, true, 0.0005), now);
    }
    now += 0.003;
    EXPECT_GT(pacer.NextFrameAt(now, true, 0.0005), now);
    EXPECT_FALSE(pacer.PresentWaits());
    EXPECT_NEAR(RunFrames(pacer, 600, 0.002, 0.0005, 0.0002, now), 600 * kHz60, kHz60);
}

// Presents slow enough to pass the probes that still let frames come faster
// than the display's rate are not trusted for long.
TEST(FramePacer, DistrustsPresentsThatRunFasterThanTheDisplay) {
    FramePacer pacer(60.0, true);
    for (int i = 0; i <= FramePacer::kFramesBeforeProbing; ++i) pacer.WantsProbe();
    for (int i = 0; i < FramePacer::kProbes; ++i) pacer.NoteProbe(0.014);
    ASSERT_TRUE(pacer.PresentWaits());
    double now = 0.0;
    for (int i = 0; i <= FramePacer::kRateFrames && pacer.PresentWaits(); ++i) {
        now += 0.0158;  // 63 frames a second
        pacer.NextFrameAt(now, true, 0.013);
    }
    EXPECT_FALSE(pacer.PresentWaits());
    EXPECT_NEAR(RunFrames(pacer, 600, 0.002, 0.013, 0.0002, now), 600 * kHz60, kHz60);
}

}  // namespace
