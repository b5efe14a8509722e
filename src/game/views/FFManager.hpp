#pragma once

#include <vector>

#include "engine/object/Object.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/IUpdatable.hpp"

class UIBase;

// Fast-forward: while the player holds the screen during a stretch in which it is
// allowed, the showing views, the item animation and the descendant play 2.5 times
// faster and the fast-forward mark shows. Only animator speeds change, never the game clock.
class FFManager : public CommonBase, public IUpdatable {
public:
    // The views that were showing when fast-forward last started or stopped.
    const std::vector<tp::Weak<UIBase>>& ListUIShowing() const { return _listUIShowing; }
    const float FFSpeed = 2.5f;  // playback speed while fast-forwarding

    bool AllowFF() const { return _AllowFF; }
    // Logs "AllowFF True/False"; forbidding it returns everything to normal at once.
    void set_AllowFF(bool value);
    // FFSpeed while fast-forwarding, else 1.
    float GetNowSpeed() const { return FFNow ? FFSpeed : 1.0f; }
    void FF();
    void Normal();
    void FFCommon(bool ffNow);

    void OnUpdate(float delta_time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void TakeShowing();
    std::vector<tp::Weak<UIBase>> _listUIShowing;
    bool FFNow = false;
    bool _AllowFF = false;
};
