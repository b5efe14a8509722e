#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/ScriptRunner.hpp"

namespace tp {
class Backend;
class SystemClock;
}  // namespace tp
class GameSession;

// How the loop runs its frames.
struct FrameLoopSettings {
    std::optional<double> fixedDt;  // game seconds per frame; else real time, capped
    bool paced = true;              // sleep to 60 Hz (or present with vsync) between frames
    std::filesystem::path screenshotDir = "screenshots";
    std::function<void()> onFirstPresent;  // called once, right after the first frame is shown
    std::function<void()> onPresent;       // called right after every frame shown
    std::function<bool()> shouldStop;      // asked before every frame (an interrupt)
};

// What a run of the loop did.
struct FrameLoopResult {
    int frames = 0;
    int failedScreenshots = 0;
    std::optional<std::string> scriptError;  // the script stopped before its end: "FILE:LINE: REASON"
};

// The frame loop: pump the window's events, let a script add its input, run
// the game's frame, draw it only when something changed (or the window asks),
// and keep the pace. Ends when the window closes, the script ends (or stops
// on an error) or `shouldStop` says so; saves the game on the way out.
FrameLoopResult RunFrameLoop(tp::Backend& backend, GameSession& session, tp::SystemClock& clock,
                             ScriptRunner* script, const FrameLoopSettings& settings);

// One frame's time never exceeds this, so a stall does not fast-forward the game.
inline constexpr double kMaxFrameTime = 0.1;
inline constexpr double kFrameInterval = 1.0 / 60.0;
