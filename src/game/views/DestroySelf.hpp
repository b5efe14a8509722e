#pragma once

#include <string_view>

#include "engine/anim/AnimationEvents.hpp"
#include "engine/object/Component.hpp"

// Lets a clip remove its own one-shot object ("DestroyMySelf").
class DestroySelf : public tp::Component, public tp::IAnimationEventReceiver {
public:
    void DestroyMySelf();
    bool OnAnimationEvent(std::string_view name) override;
};
