#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/object/Object.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"
#include "game/views/ViewTemplate.hpp"

namespace tp {
class Canvas;
class RectTransform;
}  // namespace tp
class UIBase;

// Makes views from their templates on demand, keeps every view it made in a pool
// per type, and reuses inactive ones. The only maker of views besides the talk runner.
class UIManager : public CommonBase {
public:
    tp::Canvas* Canvas = nullptr;           // parent of views whose SafeArea flag is clear
    tp::RectTransform* SafeArea = nullptr;  // parent of views whose SafeArea flag is set
    std::vector<ViewTemplate> Prefabs;      // one per type, set when the scene is assembled
    std::vector<::UIType> ListIgnoreTouch;  // types answered true by IsIgnoreTouch
    // While false, ShowUI shows nothing.
    bool AllowShowUI = true;

    // Builds the template map anew from Prefabs.
    void Initialize();
    bool Initialized() const { return _initialized; }

    // A showing view of the type untouched; else the last inactive pooled one, or a
    // new one, shown from scale 0 at the fast-forward speed. nullptr while
    // AllowShowUI is false or when the type has no template.
    UIBase* ShowUI(::UIType uiType);
    // Asks every active view of the type to hide (plays its disappear animation).
    void HideUI(::UIType uiType);
    // Makes every active pooled view inactive at once: no animation, no FinishedAction.
    void HideAllUI();
    // At least one view of the type is active, showing or hiding.
    bool IsExistActive(::UIType uiType) const;
    bool IsIgnoreTouch(::UIType uiType) const;
    // Every active pooled view whose Show is true, by type in the order types were
    // first shown, each pool in creation order.
    std::vector<UIBase*> GetUIShowingAll() const;

    using Pool = std::vector<tp::Weak<UIBase>>;
    // The pool of the type, in creation order; nullptr for a type never shown.
    const Pool* FindPool(::UIType uiType) const;

protected:
    void Start() override;

private:
    Pool* MutablePool(::UIType uiType);
    UIBase* BuildView(::UIType uiType);
    float NowSpeed() const;

    std::map<::UIType, ViewTemplate> DicPrefabs;
    // Insertion-ordered: the order in which types were first shown matters.
    std::vector<std::pair<::UIType, Pool>> DicPool;
    bool _initialized = false;
};
