/*
 * Serves views by type from pools and builds one from its template when no pooled view can be
 * used. Hiding through HideUI takes time: it only clears "Show", and the view stays active until
 * its clip's event deactivates it, after which ShowUI can reuse it. The pools hold weak
 * references, so a destroyed view leaves an empty entry that every walk over a pool has to skip.
 */
#include "game/views/UIManager.hpp"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Assert.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/views/FFManager.hpp"
#include "game/views/UIBase.hpp"

void UIManager::Start() {
    Initialize();
}

void UIManager::Initialize() {
    DicPrefabs.clear();
    // When two entries share a UIType, the later one replaces the earlier.
    for (const ViewTemplate& prefab : Prefabs) DicPrefabs[prefab.UIType] = prefab;
    _initialized = true;
}

const UIManager::Pool* UIManager::FindPool(::UIType uiType) const {
    for (const auto& [type, pool] : DicPool)
        if (type == uiType) return &pool;
    return nullptr;
}

UIManager::Pool* UIManager::MutablePool(::UIType uiType) {
    // Casting const away is allowed because this method is itself non-const and the pool belongs
    // to this manager.
    return const_cast<Pool*>(FindPool(uiType));
}

float UIManager::NowSpeed() const {
    const MainSceneParam* param = FindParam();
    // Without a scene context or fast-forward manager, views play at normal speed.
    if (param == nullptr || param->FFManager == nullptr) return 1.0f;
    return param->FFManager->GetNowSpeed();
}

UIBase* UIManager::BuildView(::UIType uiType) {
    auto prefab = DicPrefabs.find(uiType);
    if (prefab == DicPrefabs.end() || !prefab->second.Build) {
        tp::Log::Error("UIManager: no template for the view " + EnumNameOrNumber(uiType));
        return nullptr;
    }
    if (!TP_ASSERT(Canvas != nullptr,
                   "UIManager: no canvas to make the view " + EnumNameOrNumber(uiType) + " in"))
        return nullptr;
    UIBase* view = nullptr;
    {
        // The view is placed before any of its components first runs.
        auto deferred = scene().DeferLifecycle();
        view = &prefab->second.Build(Canvas->gameObject());
        // Left inactive, so ShowUI can treat a new view like a pooled one: set the scale first,
        // then activate.
        view->gameObject().SetActive(false);
        // The flag can be read only once the view exists, so every view starts under the canvas
        // and moves afterwards. Without a safe-area panel it stays there.
        if (view->SafeArea && SafeArea != nullptr) view->gameObject().SetParent(&SafeArea->gameObject());
        // Must follow the move, since the sibling order counts within the current parent.
        view->gameObject().SetAsLastSibling();
    }
    Pool* pool = MutablePool(uiType);
    // Reached only after a successful build, so a type without a template gets no pool. Growing
    // DicPool can move its elements, so a Pool pointer obtained earlier must not be used after
    // this call.
    if (pool == nullptr) pool = &DicPool.emplace_back(uiType, Pool{}).second;
    pool->emplace_back(view);
    return view;
}

UIBase* UIManager::ShowUI(::UIType uiType) {
    // Covers a ShowUI that comes before Start; Start then builds the map again.
    if (!_initialized) Initialize();
    if (!AllowShowUI) return nullptr;

    UIBase* target = nullptr;
    if (const Pool* pool = FindPool(uiType)) {
        for (const tp::Weak<UIBase>& entry : *pool) {
            UIBase* view = entry.Get();
            if (view == nullptr) continue;  // destroyed by its own clip
            if (view->gameObject().activeSelf()) {
                // A showing view keeps its scale and speed. One that is active but hiding is
                // neither returned nor reused: with A hiding and B and C inactive, C is taken;
                // with only A hiding, a second view is built.
                if (view->Show()) return view;
            } else {
                target = view;  // the last inactive one wins
            }
        }
    }
    if (target == nullptr) target = BuildView(uiType);
    if (target == nullptr) return nullptr;

    target->transform().localScale = {0.0f, 0.0f, 0.0f};
    target->gameObject().SetActive(true);
    target->set_Show(true);
    // Set at each showing, because a pooled view may still carry the speed of an earlier one.
    target->set_AnimatorSpeed(NowSpeed());
    return target;
}

void UIManager::HideUI(::UIType uiType) {
    const Pool* pool = FindPool(uiType);
    if (pool == nullptr) return;
    for (const tp::Weak<UIBase>& entry : *pool)
        if (UIBase* view = entry.Get(); view != nullptr && view->gameObject().activeSelf())
            view->set_Show(false);
}

void UIManager::HideAllUI() {
    for (const auto& [type, pool] : DicPool)
        for (const tp::Weak<UIBase>& entry : pool)
            if (UIBase* view = entry.Get(); view != nullptr && view->gameObject().activeSelf())
                view->gameObject().SetActive(false);
}

bool UIManager::IsExistActive(::UIType uiType) const {
    const Pool* pool = FindPool(uiType);
    if (pool == nullptr) return false;
    return std::any_of(pool->begin(), pool->end(), [](const tp::Weak<UIBase>& entry) {
        const UIBase* view = entry.Get();
        return view != nullptr && view->gameObject().activeSelf();
    });
}

bool UIManager::IsIgnoreTouch(::UIType uiType) const {
    return std::find(ListIgnoreTouch.begin(), ListIgnoreTouch.end(), uiType) != ListIgnoreTouch.end();
}

std::vector<UIBase*> UIManager::GetUIShowingAll() const {
    std::vector<UIBase*> showing;
    for (const auto& [type, pool] : DicPool) {
        for (const tp::Weak<UIBase>& entry : pool) {
            UIBase* view = entry.Get();
            if (view == nullptr) {
                tp::Log::Warning("target is null" + std::string(EnumName(type)));
                continue;
            }
            // Stricter than IsExistActive: a view playing its disappear animation is active but is
            // left out here.
            if (view->gameObject().activeSelf() && view->Show()) showing.push_back(view);
        }
    }
    return showing;
}
