#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/ViewAnimator.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/ButtonSkipCR.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiEventReceiver.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/bubble/FukidashiTemplate.hpp"
#include "game/core/AppUtil.hpp"
#include "game/core/Constants.hpp"
#include "game/core/SisonCR.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/OpeningCR.hpp"
#include "game/save/DataManager.hpp"
#include "game/talk/TalkData.hpp"
#include "game/views/SoundCR.hpp"
#include "game/views/UIManager.hpp"
#include "support/FixedTextMetrics.hpp"
#include "support/TestScene.hpp"

namespace bubble_test {

using tp::test::QuietController;

// A page description for the talks of the tests.
struct PageDef {
    PageDef(std::string text_, FukidashiShapeType shape_ = FukidashiShapeType::Normal,
            std::vector<FukidashiEventType> pre_ = {}, std::vector<FukidashiEventType> after_ = {})
        : text(std::move(text_)), shape(shape_), pre(std::move(pre_)), after(std::move(after_)) {}
    std::string text;
    FukidashiShapeType shape;
    std::vector<FukidashiEventType> pre;
    std::vector<FukidashiEventType> after;
};

inline TalkDataPtr MakeTalk(const std::string& id, const std::vector<PageDef>& pages) {
    TalkData::Builder builder = TalkData::Builder::Instance().SetID(id);
    for (const PageDef& def : pages) {
        Page::Builder page = Page::Builder::Instance().SetText(def.text).SetFukidashiShape(def.shape);
        page.SetListPreETypes(NewEventList(def.pre)).SetListAfterEtype(NewEventList(def.after));
        builder.AddPage(page.BuildPage());
    }
    return builder.BuildTalkData();
}

inline TalkDataPtr MakeTalk(const std::string& id, int pageCount) {
    std::vector<PageDef> pages;
    for (int i = 0; i < pageCount; ++i) pages.push_back({"P" + std::to_string(i + 1)});
    return MakeTalk(id, pages);
}

// The game's scene for the bubbles on a window of the reference size (one pixel
// per canvas unit, 64 per world unit), text measured by the fixed metrics, sound
// through a silent mixer, the controller quiet. The descendant stands at the
// origin with his anchors 1.35 above and below him. Frames are 1/64 s long.
class BubbleScene : public tp::test::TestScene {
public:
    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr float kAnchor = 1.35f;

    QuietController* controller = &ControllerAs<QuietController>();
    DataManager* data = objects.data;
    tp::Canvas* canvas = objects.canvas;
    tp::RectTransform* safeArea = objects.safeArea;
    tp::GameObject* sison = &objects.sison->gameObject();
    UIManager* ui = objects.ui;
    FukidashiEventReceiver* receiver = Param().FukidashiEventReceiver;
    FukidashiManager* runner = Param().FukidashiManager;
    EndingSceneController* ending = Param().EndingSceneController;

    BubbleScene() : TestScene(Options()) {
        controller->timeChecks = false;  // the scene context without the game's flow
        sison->transform().localPosition = {0.0f, 0.0f, 0.0f};
        for (tp::GameObject* up : sison->FindChildrenWithTag(Constants::TAGNAME_FUKIDASHIANCHOR_UP))
            up->transform().localPosition = {0.0f, kAnchor, 0.0f};
        for (tp::GameObject* down : sison->FindChildrenWithTag(Constants::TAGNAME_FUKIDASHIANCHOR_DOWN))
            down->transform().localPosition = {0.0f, -kAnchor, 0.0f};
        // The scene has no skip-button template of its own yet; a plain one stands in.
        ui->Prefabs.push_back({UIType::ButtonSkip, [](tp::GameObject& parent) -> UIBase& {
                                   tp::RectTransform& rt = tp::CreateUIObject(parent, "ButtonSkip");
                                   ButtonSkipCR& view = rt.gameObject().AddComponent<ButtonSkipCR>();
                                   view.UIType = UIType::ButtonSkip;
                                   view.SetAnimator(&tp::CreateViewAnimator(rt.gameObject()));
                                   return view;
                               }});
        // The runner's tests send the scene's two signals themselves.
        if (tp::GameObject* signals = scene.Find("FukidashiSignalCR")) signals->SetActive(false);
        data->Initialize();
        Frame();
    }

    static tp::test::TestSceneOptions Options() {
        AppUtil::ResetPositions();
        tp::test::TestSceneOptions options;
        options.controller = tp::test::ControllerOf<QuietController>();
        return options;
    }

    // The descendant stands so that his upper anchor is at this panel-local height.
    void PlaceHead(float panelY) {
        sison->transform().localPosition = {0.0f, panelY / 64.0f - kAnchor, 0.0f};
    }

    void Frame(float dt = kFrame) {
        TestScene::Frame(dt);
        scene.Input().mouseHeld = false;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // One frame in which the pointer goes down at this canvas point.
    void Tap(tp::Vec2 at = {180.0f, 40.0f}) {
        scene.Input().mouseDown = true;
        scene.Input().mouseHeld = true;
        scene.Input().mousePosition = canvas->CanvasToScreen(at);
        Frame();
    }

    FukidashiCR* Bubble(size_t index = 0) const {
        const auto& list = runner->ListFukidashi();
        return index < list.size() ? list[index].Get() : nullptr;
    }
    // The bubble that is active and showing, if one is.
    FukidashiCR* Showing() const {
        for (const auto& weak : runner->ListFukidashi())
            if (FukidashiCR* b = weak.Get(); b != nullptr && b->gameObject().activeSelf() && b->Show())
                return b;
        return nullptr;
    }
    std::string Shown(size_t index = 0) const {
        FukidashiCR* b = Bubble(index);
        return b != nullptr && b->_TextFukidashi != nullptr ? b->_TextFukidashi->text : std::string();
    }
    // Frames until the showing bubble's page is typed out (at most 10 s).
    void TypeOut() {
        for (int i = 0; i < 640; ++i) {
            FukidashiCR* b = Showing();
            if (b != nullptr && b->IsCompleteDisplayText()) return;
            Frame();
        }
    }
    // Types the page out, taps to turn or close it, and lets the close and the next
    // bubble's start run.
    void NextPage() {
        TypeOut();
        Tap();
        Frames(20);
    }
    UIBase* SkipButton() { return ui->ShowUI(UIType::ButtonSkip); }
};

}  // namespace bubble_test
