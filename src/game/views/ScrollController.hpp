#pragma once

#include "engine/object/Component.hpp"

namespace tp {
class RectTransform;
class ScrollRect;
}  // namespace tp

// Scrolls a list so that a given cell comes into view.
class ScrollController : public tp::Component {
public:
    tp::RectTransform* scrollViewTfm = nullptr;  // the visible area
    tp::ScrollRect* scrollRect = nullptr;

    // Nothing when every cell (cells of the target's height, one per child of this
    // object) fits in the visible area; else the vertical position that brings the
    // cell's place into view, 0 bottom to 1 top.
    void SetCenterItem(const tp::RectTransform& targetCell);
};
