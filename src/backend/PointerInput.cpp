/*
 * Replays queued window events into one snapshot per frame, holding back those that would hide a
 * press or a release. BuildFrame first clears what belonged to the last frame, then delivers a due
 * key tap release, and then feeds the queue to Apply until an event is refused. The refused event
 * stays at the front, so order is kept across frames. Held state, mouse position and fingers
 * persist between frames.
 */
#include "backend/PointerInput.hpp"

#include <set>

namespace tp {
// Gives the lowest id not in use: with 0 and 2 taken, the result is 1. Ids stay small this way,
// whatever numbers the system uses.
int PointerInput::FreeFingerId() const {
    std::set<int> used;
    for (const auto& [system, finger] : _fingers) used.insert(finger.id);
    int id = 0;
    while (used.count(id) != 0) ++id;
    return id;
}

bool PointerInput::Apply(const PointerEvent& e, InputSnapshot& input) {
    using Kind = PointerEvent::Kind;
    switch (e.kind) {
        case Kind::MouseDown:
            if (_held) return true;  // already down (a second button, a lost release)
            // One press or release per frame: after a release in this frame, a new press has to
            // wait too.
            if (input.mouseDown || input.mouseUp) return false;
            _mouse = e.position;
            _held = true;
            input.mouseDown = true;
            return true;
        case Kind::MouseUp:
            if (!_held) return true;  // a release whose press came before the window had focus
            if (input.mouseDown || input.mouseUp) return false;
            _mouse = e.position;
            _held = false;
            input.mouseUp = true;
            return true;
        case Kind::MouseMove:
            _mouse = e.position;
            return true;
        case Kind::KeyTap:
            if (_held) return true;  // the pointer is already down: nothing to tap
            if (input.mouseDown || input.mouseUp) return false;
            _held = true;
            // The tap's release is not queued; the next BuildFrame delivers it before any pending
            // event.
            _keyTapRelease = true;
            input.mouseDown = true;
            MarkKeyTap(input);
            return true;
        case Kind::Escape:
            input.escapePressed = true;
            return true;
        case Kind::Wheel:
            _scroll += e.position;
            return true;
        case Kind::FingerDown: {
            auto it = _fingers.find(e.finger);
            if (it != _fingers.end())
                return !it->second.touchedThisFrame;  // a lifted finger comes back next frame
            Finger f;
            f.id = FreeFingerId();
            f.position = f.framePosition = e.position;
            f.phase = TouchPhase::Began;
            f.touchedThisFrame = true;
            _fingers.emplace(e.finger, f);
            return true;
        }
        case Kind::FingerUp: {
            auto it = _fingers.find(e.finger);
            if (it == _fingers.end()) return true;
            // Set by a press in this frame, so the release waits. Moves do not set it, so a move
            // and the release after it can share a frame.
            if (it->second.touchedThisFrame) return false;
            it->second.position = e.position;
            it->second.phase = TouchPhase::Ended;
            it->second.touchedThisFrame = true;
            return true;
        }
        case Kind::FingerMove: {
            auto it = _fingers.find(e.finger);
            if (it == _fingers.end()) return true;
            if (it->second.phase == TouchPhase::Ended) return false;
            it->second.position = e.position;
            // A finger that lands and moves in one frame still reports Began, or the engine would
            // miss its start; the movement shows in the delta.
            if (it->second.phase != TouchPhase::Began) it->second.phase = TouchPhase::Moved;
            return true;
        }
    }
    return true;
}

void PointerInput::BuildFrame(InputSnapshot& input, float pixelHeight) {
    input.BeginFrame();
    _scroll = {};
    // Fingers that ended last frame are gone; the others start the frame still.
    std::erase_if(_fingers, [](const auto& entry) { return entry.second.phase == TouchPhase::Ended; });
    for (auto& [system, f] : _fingers) {
        // Resetting before the queue runs makes Stationary the phase of a finger without events,
        // and makes deltas count from here.
        f.phase = TouchPhase::Stationary;
        f.touchedThisFrame = false;
        f.framePosition = f.position;
    }
    // Comes before the queue, so that mouseUp is already set and a press waiting there is put off
    // to the following frame.
    if (_keyTapRelease) {
        _keyTapRelease = false;
        _held = false;
        input.mouseUp = true;
        MarkKeyTap(input);
    }
    while (!_pending.empty()) {
        if (!Apply(_pending.front(), input)) break;
        _pending.pop_front();
    }
    input.mouseHeld = _held;
    AddScroll(input, _scroll);
    input.mousePosition = {_mouse.x, pixelHeight - _mouse.y};
    for (const auto& [system, f] : _fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = {f.position.x, pixelHeight - f.position.y};
        // Y is subtracted the other way round because the axis flips: a finger going from y 100 to
        // y 90 in the window moves up, giving +10.
        t.deltaPosition = {f.position.x - f.framePosition.x, f.framePosition.y - f.position.y};
        t.phase = f.phase;
        input.touches.push_back(t);
    }
}

}  // namespace tp
