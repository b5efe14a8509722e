#include "app/ScriptRunner.hpp"

#include "backend/PointerInput.hpp"
#include "engine/render/Viewport.hpp"

namespace {
// Sums of frame times carry rounding; 60 frames of 1/60 s are one second.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

tp::Vec2 ScriptRunner::ToInput(tp::Vec2 canvas, const ScriptHost& host) const {
    const tp::Vec2 pixels = host.PixelSize();
    const tp::Vec2 p = tp::ComputeViewport(pixels).CanvasToPixel(canvas);
    return {p.x, pixels.y - p.y};
}

void ScriptRunner::BeforeFrame(tp::InputSnapshot& input, ScriptHost& host) {
    using Kind = ScriptCommand::Kind;
    _appliedThisFrame = false;
    while (!Finished()) {
        const ScriptCommand& c = _script.commands[_next];
        if (c.kind == Kind::Clock) {
            host.ShiftClock(c.seconds);
            ++_next;
            continue;
        }
        if (c.kind == Kind::Screenshot) {
            if (!host.HasPresented()) break;  // let the first frame be drawn
            if (!host.SaveScreenshot(c.name)) ++_failedScreenshots;
            ++_next;
            continue;
        }
        if (c.kind == Kind::Quit) {
            _quit = true;
            return;
        }
        if (c.kind == Kind::Wait) {
            if (c.seconds <= kTimeEpsilon) {
                ++_next;
                continue;
            }
            break;
        }
        // Input commands shape this frame.
        _appliedThisFrame = true;
        const bool keyTap = c.kind == Kind::Key && c.key != ScriptCommand::KeyName::Escape;
        if (c.kind == Kind::Key && !keyTap) {
            input.escapePressed = true;
            break;
        }
        if (c.kind != Kind::Key) {
            _pointer = ToInput(c.point, host);
            _pointerSet = true;
        }
        const bool press = c.kind == Kind::Press || ((c.kind == Kind::Tap || keyTap) && !_releasePhase);
        if (press) {
            input.mouseDown = true;
            _held = true;
        } else {
            input.mouseUp = true;
            _held = false;
        }
        if (keyTap) tp::MarkKeyTap(input);
        break;
    }
    if (_pointerSet) input.mousePosition = _pointer;
    if (_held) input.mouseHeld = true;
    if (input.mouseUp && !_held) input.mouseHeld = false;
}

void ScriptRunner::AfterFrame(double deltaTime) {
    using Kind = ScriptCommand::Kind;
    if (Finished()) return;
    const ScriptCommand& c = _script.commands[_next];
    if (c.kind == Kind::Wait) {
        _waited += deltaTime;
        if (_waited + kTimeEpsilon >= c.seconds) {
            _waited = 0.0;
            ++_next;
        }
        return;
    }
    if (!_appliedThisFrame) return;
    const bool twoFrames =
        c.kind == Kind::Tap || (c.kind == Kind::Key && c.key != ScriptCommand::KeyName::Escape);
    if (twoFrames && !_releasePhase) {
        _releasePhase = true;
        return;
    }
    _releasePhase = false;
    ++_next;
}
