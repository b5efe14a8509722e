#pragma once

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "engine/ui/PointerEvents.hpp"

namespace tp {

class GameObject;
class Scene;
struct InputSnapshot;

// The topmost raycast target of the scene's canvases at a window point (pixels,
// origin bottom left), or nullptr: what a press there would reach first.
GameObject* RaycastUi(const Scene& scene, Vec2 screen);

class Button;
// The button the back key clicks: the last drawn one marked answersBackKey that
// takes taps now (active, interactable, under no group that lets the pointer
// through or is invisible); nullptr when there is none.
Button* FindBackKeyButton(const Scene& scene);

// The pointer pass of the frame: reads the frame's input and delivers press, drag,
// release and click to the UI, before the game's per-frame steps run.
//
// Mouse and touch are one pointer (the first touch when a finger is down). The
// press goes to the topmost raycast target under the pointer (the last one drawn)
// and from there up to the first object that handles it. A click is a release over
// the object that took the press. Once the pointer has moved dragThreshold pixels a
// drag handler above the press (a scroll view) takes over and the press ends
// without a click. Frames whose press or release came from a key (keyTap) are not
// pointer presses and are ignored here. The mouse wheel goes to the first scroll
// handler above what is under the pointer. The back key (escapePressed) clicks the
// FindBackKeyButton button, so a panel closes as its back button would.
class EventSystem : public Component {
public:
    float dragThreshold = 10.0f;  // pixels

    // Before the game's per-frame dispatch (which runs at -1000).
    int UpdateOrder() const override { return -2000; }

    // The topmost raycast target at a window point (pixels, origin bottom left), or nullptr.
    GameObject* RaycastAt(Vec2 screen) const;
    // The pointer as the last pass saw it.
    const PointerEventData& pointer() const { return _data; }
    bool IsPressing() const { return _pressing; }

    // One pass over an input snapshot; Update runs it with the scene's input.
    void Process(const InputSnapshot& input);

protected:
    void Update(float deltaTime) override;
    void OnDisable() override;

private:
    void Press(Vec2 position);
    void Drag();
    void Release(Vec2 position, bool canceled);

    PointerEventData _data;
    bool _pressing = false;
};

}  // namespace tp
