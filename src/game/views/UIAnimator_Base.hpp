#pragma once

#include "engine/object/Component.hpp"

// A small text animation of a view, started and cleared by its owner.
class UIAnimator_Base : public tp::Component {
public:
    virtual void StartDrawing() = 0;
    virtual void Hide() = 0;
};
