#pragma once

#include <cstddef>
#include <string>

#include "app/Script.hpp"
#include "engine/input/Input.hpp"
#include "engine/math/Vector.hpp"

// What a running script may do to the game around it.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    // The screen in pixels, to place canvas coordinates.
    virtual tp::Vec2 PixelSize() const = 0;
    virtual void ShiftClock(double seconds) = 0;
    // Writes the last presented frame as NAME.png; false when that failed.
    virtual bool SaveScreenshot(const std::string& name) = 0;
    // Whether a frame has been presented yet (a screenshot needs one).
    virtual bool HasPresented() const = 0;
};

// Plays a script into the frame loop. Commands that take no game time (clock,
// screenshot, quit) run between frames; the others shape the input of the
// frames they span: a press or a release is one frame, a tap is a press frame
// then a release frame, a wait is as many frames as its game time needs.
class ScriptRunner {
public:
    explicit ScriptRunner(Script script) : _script(std::move(script)) {}

    // Before a frame, after the window's own events: runs the commands due now
    // and writes this frame's scripted input over `input`.
    void BeforeFrame(tp::InputSnapshot& input, ScriptHost& host);
    // After the frame, with the game time it advanced.
    void AfterFrame(double deltaTime);
    // The run is over: `quit`, or every command done.
    bool Finished() const { return _quit || _next >= _script.commands.size(); }
    // Screenshots that could not be written.
    int FailedScreenshots() const { return _failedScreenshots; }

private:
    tp::Vec2 ToInput(tp::Vec2 canvas, const ScriptHost& host) const;

    Script _script;
    std::size_t _next = 0;
    double _waited = 0.0;
    bool _releasePhase = false;  // a tap or key tap has pressed; its release is next
    bool _appliedThisFrame = false;
    bool _quit = false;
    bool _held = false;
    bool _pointerSet = false;
    tp::Vec2 _pointer;  // input pixels, origin bottom left
    int _failedScreenshots = 0;
};
