/*
 * Turns a held touch into faster animator playback. A touch that begins while allowed calls FF,
 * and its end or cancellation calls Normal. Both take a new list of the showing views and then go
 * through FFCommon, which gives one speed to those views, the items and the descendant. Touches
 * are followed only while the component is enabled and registered with UpdateManager.
 */
#include "game/views/FFManager.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/AppUtil.hpp"
#include "game/core/ItemsCR.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/core/SisonCR.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"

void FFManager::OnEnable() {
    UpdateManager::Register(this);
}
void FFManager::OnDisable() {
    UpdateManager::Unregister(this);
}

void FFManager::set_AllowFF(bool value) {
    tp::Log::Info(std::string("AllowFF ") + (value ? "True" : "False"));
    _AllowFF = value;
    // Covers a finger that is still down, which would otherwise keep the fast speed until it
    // lifts.
    if (!value) Normal();
}

void FFManager::OnUpdate(float /*delta_time*/) {
    const TouchInfo touch = AppUtil::GetTouch(scene().Input());
    // Not tied to _AllowFF: a release goes back to normal even when fast-forward was never
    // started, which just sets speed 1 again.
    if (touch == TouchInfo::Ended || touch == TouchInfo::Canceled) {
        Normal();
    } else if (touch == TouchInfo::Began && _AllowFF) {
        FF();
    }
}

void FFManager::TakeShowing() {
    _listUIShowing.clear();
    // Held weakly because the list outlives this call and a view may be destroyed meanwhile;
    // FFCommon skips those.
    if (::UIManager* ui = UIManager())
        for (UIBase* view : ui->GetUIShowingAll()) _listUIShowing.emplace_back(view);
}

void FFManager::FF() {
    // Taken before FFCommon shows the fast-forward mark.
    TakeShowing();
    FFCommon(true);
}

void FFManager::Normal() {
    TakeShowing();
    FFCommon(false);
}

void FFManager::FFCommon(bool ffNow) {
    ::UIManager* ui = UIManager();
    // Without a UI manager only the mark is skipped; the items and the descendant still change
    // speed.
    float speed = 1.0f;
    if (ffNow) {
        if (ui != nullptr) ui->ShowUI(UIType::FF);
        speed = FFSpeed;
    } else if (ui != nullptr) {
        ui->HideUI(UIType::FF);
    }
    FFNow = ffNow;
    for (const tp::Weak<UIBase>& entry : _listUIShowing)
        if (UIBase* view = entry.Get(); view != nullptr && view->gameObject().activeSelf())
            view->set_AnimatorSpeed(speed);
    if (ItemsCR* items = Param().Items) items->SetAnimatorSpeed(speed);
    if (SisonCR* sison = Param().Sison) sison->SetAnimatorSpeed(speed);
}
