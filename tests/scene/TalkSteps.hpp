#pragma once

#include <string>

#include "SceneFixture.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/bubble/ButtonSkipCR.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/flow/GameController.hpp"
#include "game/views/ScrollViewController.hpp"

namespace scene_test {

inline FukidashiManager& Runner(SceneRun& run) {
    return *run.session->Objects().controller->Param.FukidashiManager;
}

// The ID of the talk the runner holds (it stays set after the talk ended).
inline std::string TalkId(SceneRun& run) {
    const TalkDataPtr& talk = Runner(run).TalkData();
    return talk ? talk->ID : std::string();
}

// A bubble of the talk is on screen, or the talk waits at a break.
inline bool TalkRunning(SceneRun& run) {
    if (Runner(run).TaihiPages) return true;
    for (const auto& weak : Runner(run).ListFukidashi())
        if (FukidashiCR* bubble = weak.Get();
            bubble != nullptr && bubble->gameObject().activeSelf() && bubble->Show())
            return true;
    return false;
}

// Taps like a reader: each tap completes the page being typed or turns it. Stops
// when the talk `id` is no longer the one playing (the talk ended, or another began).
inline void TapThroughTalk(SceneRun& run, const std::string& id, int maxTaps = 200) {
    for (int i = 0; i < maxTaps && TalkId(run) == id && TalkRunning(run); ++i) {
        run.Tap();
        run.Run(0.2f);
    }
}

// Frames until the title has come and gone by itself (at most `maxSeconds`).
inline void WaitForTitleToGo(SceneRun& run, float maxSeconds = 10.0f) {
    run.Run(0.1f);
    for (float t = 0.0f; t < maxSeconds && run.UI().IsExistActive(UIType::Title); t += 0.1f) run.Run(0.1f);
    run.Run(0.2f);
}

// The visit talk of a returning player, read to its end: the main screen follows.
inline void FinishVisitTalk(SceneRun& run) {
    run.Run(0.2f);
    TapThroughTalk(run, TalkId(run));
    run.Run(0.2f);
}

namespace detail {

// The title as a player sees it: it appears, then hides by itself.
class StandInTitle final : public UIBase {
protected:
    bool HandleAnimationEvent(std::string_view name) override {
        if (name != "OnAppearAnimationFinished") return false;
        set_Show(false);
        return true;
    }
};

template <class View>
ViewTemplate StandIn(UIType type, float appearSeconds = 0.25f) {
    return {type, [type, appearSeconds](tp::GameObject& parent) -> UIBase& {
                tp::RectTransform& rt = tp::CreateUIObject(parent, "StandIn");
                View& view = rt.gameObject().AddComponent<View>();
                view.UIType = type;
                tp::ViewAnimationDef def;
                def.appearSeconds = appearSeconds;
                view.SetAnimator(&tp::CreateViewAnimator(rt.gameObject(), def));
                return view;
            }};
}

}  // namespace detail

// Views the flow shows whose templates another branch draws: plain stand-ins for
// the types the scene has no template of yet. Call after Start, before the first frame.
inline void AddStandInViews(SceneRun& run) {
    std::vector<ViewTemplate>& prefabs = run.UI().Prefabs;
    auto missing = [&prefabs](UIType type) {
        for (const ViewTemplate& t : prefabs)
            if (t.UIType == type) return false;
        return true;
    };
    if (missing(UIType::Title)) prefabs.push_back(detail::StandIn<detail::StandInTitle>(UIType::Title, 1.0f));
    if (missing(UIType::ButtonSkip)) prefabs.push_back(detail::StandIn<ButtonSkipCR>(UIType::ButtonSkip));
    if (missing(UIType::MenuOpen)) prefabs.push_back(detail::StandIn<UIBase>(UIType::MenuOpen));
    if (missing(UIType::ScrollView))
        prefabs.push_back(detail::StandIn<ScrollViewController>(UIType::ScrollView));
}

}  // namespace scene_test
