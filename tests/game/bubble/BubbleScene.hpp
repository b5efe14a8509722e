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

namespace bubble_test {

// The scene context without the game's flow.
class QuietController final : public GameController {
public:
    void OnUpdate(float /*delta_time*/) override {}

protected:
    void Start() override { Set_Instance(this); }
};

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

// The bubbles' whole scene on a window of the reference size (one pixel per canvas
// unit, 64 per world unit), text measured by the fixed metrics, sound through a
// silent mixer: the dispatcher, the controller, the save data, the sound player, the
// camera, the descendant (anchors 1.35 above and below him), the canvas with its
// safe-area panel, the view manager with the skip button, the page events and the
// talk runner with the real bubble template. Frames are 1/64 s long.
class BubbleScene {
public:
    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr float kAnchor = 1.35f;

    tp::FakeClock clock;
    tp::SilentMixer mixer;
    tp::Device device;
    std::unique_ptr<tp::PrefsStore> store = tp::PrefsStore::InMemory();
    tp::FixedTextMetrics metrics;
    tp::Scene scene{tp::SceneServices{&clock, nullptr, &mixer, nullptr, &device}};
    QuietController* controller = nullptr;
    DataManager* data = nullptr;
    tp::Canvas* canvas = nullptr;
    tp::RectTransform* safeArea = nullptr;
    tp::GameObject* sison = nullptr;
    UIManager* ui = nullptr;
    FukidashiEventReceiver* receiver = nullptr;
    FukidashiManager* runner = nullptr;
    EndingSceneController* ending = nullptr;

    BubbleScene() {
        AppUtil::ResetPositions();
        {
            auto deferred = scene.DeferLifecycle();
            scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
            controller = &scene.CreateObject("GameController").AddComponent<QuietController>();
            GameController::Set_Instance(controller);
            MainSceneParam& param = controller->Param;
            data = &scene.CreateObject("DataManager").AddComponent<DataManager>();
            data->Store = store.get();
            param.DataManager = data;

            tp::GameObject& soundObject = scene.CreateObject("SoundCR");
            SoundCR& sound = soundObject.AddComponent<SoundCR>();
            sound.Audio_SE = &soundObject.AddChild("SE").AddComponent<tp::AudioSource>();
            sound.Audio_BGM = &soundObject.AddChild("BGM").AddComponent<tp::AudioSource>();
            sound.Audio_BGM02 = &soundObject.AddChild("BGM02").AddComponent<tp::AudioSource>();
            sound.AC_Text = mixer.LoadClip("Sounds/Text");
            sound.AC_BGM1 = mixer.LoadClip("Sounds/BGM1");

            tp::GameObject& camera = scene.CreateObject("Main Camera");
            camera.SetTag("MainCamera");
            camera.AddComponent<tp::Camera>().orthographicSize = 5.0f;

            sison = &scene.CreateObject("Sison");
            param.Sison = &sison->AddComponent<SisonCR>();
            tp::GameObject& up = sison->AddChild("Head");
            up.SetTag(Constants::TAGNAME_FUKIDASHIANCHOR_UP);
            up.transform().localPosition = {0.0f, kAnchor, 0.0f};
            tp::GameObject& down = sison->AddChild("Feet");
            down.SetTag(Constants::TAGNAME_FUKIDASHIANCHOR_DOWN);
            down.transform().localPosition = {0.0f, -kAnchor, 0.0f};

            canvas = &tp::CreateCanvas(scene);
            safeArea = &tp::CreateUIObject(canvas->gameObject(), "SafeArea");
            safeArea->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            safeArea->SetOffsets({0.0f, 0.0f}, {0.0f, 0.0f});
            param.Canvas = canvas;
            param.SafeArea = safeArea;

            ui = &scene.CreateObject("UIManager").AddComponent<UIManager>();
            ui->Canvas = canvas;
            ui->SafeArea = safeArea;
            ui->Prefabs.push_back({UIType::ButtonSkip, [](tp::GameObject& parent) -> UIBase& {
                                       tp::RectTransform& rt = tp::CreateUIObject(parent, "ButtonSkip");
                                       ButtonSkipCR& view = rt.gameObject().AddComponent<ButtonSkipCR>();
                                       view.UIType = UIType::ButtonSkip;
                                       view.SetAnimator(&tp::CreateViewAnimator(rt.gameObject()));
                                       return view;
                                   }});
            param.UIManager = ui;

            receiver = &scene.CreateObject("FukidashiEventReceiver").AddComponent<FukidashiEventReceiver>();
            param.FukidashiEventReceiver = receiver;
            runner = &scene.CreateObject("FukidashiManager").AddComponent<FukidashiManager>();
            runner->PrefabFukidashi_Normal = BuildFukidashi;
            param.FukidashiManager = runner;
            param.OpeningCR = &scene.CreateObject("OpeningCR").AddComponent<OpeningCR>();
            ending = &scene.CreateObject("EndingSceneController").AddComponent<EndingSceneController>();
            param.EndingSceneController = ending;
        }
        data->Initialize();
        Frame();
    }

    ~BubbleScene() { GameController::Set_Instance(nullptr); }

    // The descendant stands so that his upper anchor is at this panel-local height.
    void PlaceHead(float panelY) {
        sison->transform().localPosition = {0.0f, panelY / 64.0f - kAnchor, 0.0f};
    }

    void Frame(float dt = kFrame) {
        tp::ApplyScreen(scene, {{360.0f, 640.0f}, &metrics, nullptr});
        scene.RunFrame(dt);
        scene.Input().BeginFrame();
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
