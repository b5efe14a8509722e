#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/ScriptRunner.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/DrawList.hpp"

namespace tp {
class Backend;
class SystemClock;
}  // namespace tp
class GameSession;

// How the loop runs its frames.
struct FrameLoopSettings {
    std::optional<double> fixedDt;  // game seconds per frame; else real time, capped
    bool paced = true;              // keep to the display's refresh between frames
    std::filesystem::path screenshotDir = "screenshots";
    std::function<void()> onFirstPresent;  // called once, right after the first frame is shown
    std::function<bool()> shouldStop;      // asked before every frame (an interrupt)
    // A line per frame shown and per change of the talk's state, with the wall and
    // CPU seconds of the process, for the measuring scripts; none when empty.
    std::filesystem::path traceFile;
};

// What a run of the loop did.
struct FrameLoopResult {
    int frames = 0;
    int failedScreenshots = 0;
    std::optional<std::string> scriptError;  // the script stopped before its end: "FILE:LINE: REASON"
};

// The frame loop's body, one frame a call: pump the window's events, let a
// script add its input, run the game's frame and draw it when something
// changed (or the window asks). It keeps no pace of its own: the native loop
// (RunFrameLoop) sleeps between steps, and a browser's main loop can call Step
// once per frame as it is.
class FrameLoop {
public:
    FrameLoop(tp::Backend& backend, GameSession& session, tp::SystemClock& clock, ScriptRunner* script,
              FrameLoopSettings settings);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    // One frame; false when the loop is to end (the window closed, the script
    // ended, or `shouldStop` said so), in which case the frame was not run.
    bool Step();
    // Whether the last step showed a frame.
    bool Presented() const { return _presented; }
    // Saves the game and says what the run did; call once, after the last step.
    FrameLoopResult Finish();

private:
    class Host;
    class Trace;

    tp::Backend& _backend;
    GameSession& _session;
    ScriptRunner* _script;
    FrameLoopSettings _settings;
    std::unique_ptr<Host> _host;
    std::unique_ptr<Trace> _trace;
    FrameLoopResult _result;
    tp::InputSnapshot _input;
    tp::DrawList _list;
    bool _redraw = true;  // the first frame is always drawn
    bool _presented = false;
    std::optional<std::chrono::steady_clock::time_point> _previous;
};

// Runs the steps until the loop ends, keeping the display's pace between them
// when the settings say so; saves the game on the way out.
FrameLoopResult RunFrameLoop(tp::Backend& backend, GameSession& session, tp::SystemClock& clock,
                             ScriptRunner* script, const FrameLoopSettings& settings);

// One frame's time never exceeds this, so a stall does not fast-forward the game.
inline constexpr double kMaxFrameTime = 0.1;
inline constexpr double kFrameInterval = 1.0 / 60.0;
