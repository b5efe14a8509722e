#pragma once

#include "game/core/CommonBase.hpp"
#include "game/core/IUpdatable.hpp"

namespace tp {
class Animator;
class Button;
}  // namespace tp

// On the recovery panel's reward button: shows a loading look while no rewarded
// video is ready (where an advertising service exists). The button grants the
// reward either way.
class ButtonRewardRecoverCR : public CommonBase, public IUpdatable {
public:
    tp::Button* Button = nullptr;
    tp::Animator* Animator = nullptr;  // the button's; its bool "Loading" draws the look

    void set_Loading(bool value);
    void OnUpdate(float delta_time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
