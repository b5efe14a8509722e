#include <gtest/gtest.h>

#include "app/ScriptRunner.hpp"

namespace {

class FakeHost final : public ScriptHost {
public:
    tp::Vec2 PixelSize() const override { return size; }
    void ShiftClock(double seconds) override { shifted += seconds; }
    bool SaveScreenshot(const std::string& name) override {
        shots.push_back(name + "@" + std::to_string(frames));
        return !failScreenshots;
    }
    bool HasPresented() const override { return frames > 0; }

    tp::Vec2 size{360, 640};
    double shifted = 0.0;
    std::vector<std::string> shots;
    int frames = 0;  // frames run (each presents)
    bool failScreenshots = false;
};

Script Parse(std::string_view text) {
    return std::get<Script>(ParseScript(text, "run.txt"));
}

// Runs the script as the frame loop does; returns every frame's input.
std::vector<tp::InputSnapshot> RunScript(ScriptRunner& runner, FakeHost& host, double dt = 1.0 / 60.0,
                                         int maxFrames = 10000) {
    std::vector<tp::InputSnapshot> frames;
    tp::InputSnapshot input;
    while (static_cast<int>(frames.size()) < maxFrames) {
        input.BeginFrame();
        runner.BeforeFrame(input, host);
        if (runner.Finished()) break;
        frames.push_back(input);
        ++host.frames;
        runner.AfterFrame(dt);
    }
    return frames;
}

TEST(ScriptRunnerTest, WaitLastsItsGameTime) {
    struct Case {
        const char* script;
        double dt;
        std::size_t frames;
    };
    const Case cases[] = {
        {"wait 1", 1.0 / 60.0, 60}, {"wait 1", 0.1, 10},
        {"wait 0.05", 0.1, 1},  // at least one frame
        {"wait 0", 1.0 / 60.0, 0},  {"wait 1\nwait 0.5", 1.0 / 60.0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        FakeHost host;
        ScriptRunner runner(Parse(c.script));
        EXPECT_EQ(RunScript(runner, host, c.dt).size(), c.frames);
        EXPECT_TRUE(runner.Finished());
    }
}

TEST(ScriptRunnerTest, TapIsAPressFrameThenAReleaseFrameAtThePlace) {
    FakeHost host;
    host.size = {720, 1280};  // scale 2
    ScriptRunner runner(Parse("tap 100 40"));
    const auto frames = RunScript(runner, host);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_TRUE(frames[0].mouseDown);
    EXPECT_TRUE(frames[0].mouseHeld);
    EXPECT_FALSE(frames[0].mouseUp);
    EXPECT_EQ(frames[0].mousePosition, (tp::Vec2{200, 1280 - 80}));
    EXPECT_FALSE(frames[1].mouseDown);
    EXPECT_FALSE(frames[1].mouseHeld);
    EXPECT_TRUE(frames[1].mouseUp);
    EXPECT_EQ(frames[1].mousePosition, frames[0].mousePosition);
}

TEST(ScriptRunnerTest, CanvasPointsLandInsideTheLetterbox) {
    FakeHost host;
    host.size = {450, 1000};  // bars of 100 px above and below the 450 x 800 canvas
    ScriptRunner runner(Parse("tap 0 0\ntap 360 640"));
    const auto frames = RunScript(runner, host);
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_EQ(frames[0].mousePosition, (tp::Vec2{0, 900}));
    EXPECT_EQ(frames[2].mousePosition, (tp::Vec2{450, 100}));
}

TEST(ScriptRunnerTest, PressHoldsUntilRelease) {
    FakeHost host;
    ScriptRunner runner(Parse("press 10 10\nwait 0.05\nrelease 20 20"));
    const auto frames = RunScript(runner, host, 1.0 / 60.0);
    ASSERT_EQ(frames.size(), 5u);  // press, three frames of wait, release
    EXPECT_TRUE(frames[0].mouseDown);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(frames[i].mouseHeld) << i;
        EXPECT_FALSE(frames[i].mouseDown || frames[i].mouseUp) << i;
    }
    EXPECT_TRUE(frames[4].mouseUp);
    EXPECT_FALSE(frames[4].mouseHeld);
    EXPECT_EQ(frames[4].mousePosition, (tp::Vec2{20, 620}));
}

TEST(ScriptRunnerTest, KeysTapAtThePointerOrGoBack) {
    FakeHost host;
    ScriptRunner runner(Parse("tap 50 60\nkey space\nkey enter\nkey escape"));
    const auto frames = RunScript(runner, host);
    ASSERT_EQ(frames.size(), 7u);
    for (int i : {2, 4}) {
        EXPECT_TRUE(frames[i].mouseDown) << i;
        EXPECT_TRUE(frames[i + 1].mouseUp) << i;
        EXPECT_EQ(frames[i].mousePosition, frames[0].mousePosition) << i;
    }
    EXPECT_TRUE(frames[6].escapePressed);
    EXPECT_FALSE(frames[6].mouseDown || frames[6].mouseUp);
}

TEST(ScriptRunnerTest, ClockAndScreenshotsTakeNoFrames) {
    FakeHost host;
    ScriptRunner runner(
        Parse("clock +3600\nclock -60\nwait 0.05\nscreenshot a\nscreenshot b\nwait 0.05\nscreenshot c"));
    const auto frames = RunScript(runner, host, 1.0 / 60.0);
    EXPECT_EQ(frames.size(), 6u);
    EXPECT_DOUBLE_EQ(host.shifted, 3540.0);
    EXPECT_EQ(host.shots, (std::vector<std::string>{"a@3", "b@3", "c@6"}));
}

TEST(ScriptRunnerTest, AFirstScreenshotWaitsForAPresentedFrame) {
    FakeHost host;
    ScriptRunner runner(Parse("screenshot first"));
    const auto frames = RunScript(runner, host);
    EXPECT_EQ(frames.size(), 1u);
    EXPECT_EQ(host.shots, (std::vector<std::string>{"first@1"}));
}

TEST(ScriptRunnerTest, QuitEndsTheRunAndSkipsTheRest) {
    FakeHost host;
    ScriptRunner runner(Parse("wait 0.05\nquit\nscreenshot never\nwait 10"));
    const auto frames = RunScript(runner, host);
    EXPECT_EQ(frames.size(), 3u);
    EXPECT_TRUE(runner.Finished());
    EXPECT_TRUE(host.shots.empty());
}

TEST(ScriptRunnerTest, FailedScreenshotsAreCounted) {
    FakeHost host;
    host.failScreenshots = true;
    ScriptRunner runner(Parse("wait 0.01\nscreenshot a\nscreenshot b"));
    RunScript(runner, host);
    EXPECT_EQ(runner.FailedScreenshots(), 2);
}

}  // namespace
