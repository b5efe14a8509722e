#pragma once

#include "engine/object/Component.hpp"

namespace tp {

// Settings for a whole UI subtree: its alpha multiplies every colour below it,
// `interactable` false makes every button and toggle below it inert, and
// `blocksRaycasts` false lets the pointer pass through the subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

// Clips the drawing and the pointer hits of its descendants to its own rectangle
// (a scroll view's viewport).
class RectMask : public Component {};

}  // namespace tp
