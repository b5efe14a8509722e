#include "game/views/ButtonRewardRecoverCR.hpp"

#include "engine/anim/Animator.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/services/GoogleAdMobController.hpp"  // sideways: the look follows the rewarded video

void ButtonRewardRecoverCR::OnEnable() {
    UpdateManager::Register(this);
}

void ButtonRewardRecoverCR::OnDisable() {
    UpdateManager::Unregister(this);
}

void ButtonRewardRecoverCR::set_Loading(bool value) {
    if (Animator != nullptr) Animator->SetBool("Loading", value);
}

void ButtonRewardRecoverCR::OnUpdate(float /*delta_time*/) {
    const MainSceneParam* param = FindParam();
    GoogleAdMobController* ads = param != nullptr ? param->GoogleAdMobController : nullptr;
    // Without any advertising service nothing will ever load: the button looks
    // ready, since it grants the reward either way.
    set_Loading(ads != nullptr && ads->HasService() && !ads->IsReady_Rewarded());
}
