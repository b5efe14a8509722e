/*
 * Turns canvas points into input and runs the scene on it one frame at a time. The helpers build a
 * snapshot, and Frame stores it in the scene and runs a step of 1/60 second. No button state is
 * remembered between calls, so the test itself must give a sensible sequence.
 */
#pragma once

#include <string>

#include "UiTestScene.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"

namespace tp::testing {

// A UI scene with an event system, driven frame by frame with mouse or touch
// input given in canvas points.
struct PointerScene : UiScene {
    // Runs an empty frame before any test input, and before a derived scene adds its own objects.
    PointerScene() : events(scene.CreateObject("EventSystem").AddComponent<EventSystem>()) { Frame({}); }

    void Frame(InputSnapshot input) {
        // Replaces the whole snapshot, so a down or up bit lasts for one frame.
        scene.Input() = input;
        scene.RunFrame(1.0f / 60.0f);
    }
    InputSnapshot Mouse(Vec2 canvasPoint, bool down, bool held, bool up) const {
        InputSnapshot in;
        in.mousePosition = Screen(canvasPoint);
        in.mouseDown = down;
        in.mouseHeld = held;
        in.mouseUp = up;
        return in;
    }
    void Press(Vec2 p) { Frame(Mouse(p, true, true, false)); }
    void Hold(Vec2 p) { Frame(Mouse(p, false, true, false)); }
    void Release(Vec2 p) { Frame(Mouse(p, false, false, true)); }
    void Tap(Vec2 p) {
        Press(p);
        Release(p);
    }
    void TouchFrame(Vec2 p, TouchPhase phase) {
        InputSnapshot in;
        in.touches.push_back({0, Screen(p), {}, phase});
        Frame(in);
    }

    // A button with an image that counts its clicks in `clicks`.
    Button& AddButton(GameObject& parent, std::string name, Vec2 size, Vec2 position, int& clicks) {
        RectTransform& rt = Element(parent, std::move(name), size, position);
        rt.gameObject().AddComponent<Image>();
        Button& button = rt.gameObject().AddComponent<Button>();
        // Keeps a reference to the counter, which must live as long as clicks can arrive.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    Button& AddButton(std::string name, Vec2 size, Vec2 position, int& clicks) {
        return AddButton(canvas.gameObject(), std::move(name), size, position, clicks);
    }

    // Refers to a component inside the scene, which the base class has built by the time this is
    // bound.
    EventSystem& events;
};

}  // namespace tp::testing
