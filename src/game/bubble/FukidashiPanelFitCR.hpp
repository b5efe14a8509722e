#pragma once

#include "engine/object/Component.hpp"

class FukidashiChaseCR;

// Lays the bubble's root over the placement panel, so that the moving rectangle's
// local space is the panel's: the placement writes panel-local values into it.
// Runs before the frame's per-frame dispatch.
class FukidashiPanelFitCR : public tp::Component {
public:
    ::FukidashiChaseCR* FukidashiChaseCR = nullptr;

    void Fit();
    int UpdateOrder() const override { return -1500; }

protected:
    void OnEnable() override { Fit(); }
    void Update(float /*deltaTime*/) override { Fit(); }
};
