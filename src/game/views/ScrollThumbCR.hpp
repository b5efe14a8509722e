#pragma once

#include "engine/object/Component.hpp"

namespace tp {
class RectTransform;
class ScrollRect;
}  // namespace tp

// Shows where a scroll view stands: the thumb slides along its track, at the top
// when the list shows its top and at the bottom when it shows its end.
class ScrollThumbCR : public tp::Component {
public:
    tp::ScrollRect* scrollRect = nullptr;
    tp::RectTransform* track = nullptr;
    tp::RectTransform* thumb = nullptr;  // a child of the track, anchored at its top

    // Places the thumb for the scroll view's position now.
    void Follow();

protected:
    void LateUpdate(float /*deltaTime*/) override { Follow(); }
    // After the scroll view's own late step, so the thumb shows this frame's position.
    int UpdateOrder() const override { return 20; }
};
