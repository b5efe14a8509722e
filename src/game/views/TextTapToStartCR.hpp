#pragma once

#include "game/core/IUpdatable.hpp"
#include "game/views/UIBase.hpp"

// The tap-to-start prompt of a new run: once its appear animation has started, the
// next release of a touch (or of the mouse button) hides it; its finish callback
// then starts the opening.
class TextTapToStartCR : public UIBase, public IUpdatable {
public:
    bool TouchWaiting() const { return _touchWaiting; }
    void set_TouchWaiting(bool value) { _touchWaiting = value; }

    void OnAppearAnimationStarted() { _touchWaiting = true; }
    void OnUpdate(float delta_time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool HandleAnimationEvent(std::string_view name) override;

private:
    bool _touchWaiting = false;
};
