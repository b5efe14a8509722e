#pragma once

#include <map>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/core/SisonCR.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/flow/GameController.hpp"
#include "game/views/FFManager.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"
#include "support/FixedTextMetrics.hpp"

namespace views_test {

inline constexpr float kFrame = 1.0f / 60.0f;

// A controller that leaves the scene start to the test.
class QuietController : public GameController {
protected:
    void SceneStart() override {}
};

// The view layer on its own: the dispatcher, a canvas with a safe-area panel, the
// view manager, fast-forward, the descendant's animator and the controller that
// holds the scene context. Test templates are plain views that appear and
// disappear in 0.2 s each.
class ViewScene {
public:
    tp::Scene scene;
    tp::FixedTextMetrics metrics;
    UpdateManager* updates = nullptr;
    tp::Canvas* canvas = nullptr;
    tp::RectTransform* safeArea = nullptr;
    UIManager* ui = nullptr;
    FFManager* ff = nullptr;
    SisonCR* sison = nullptr;
    QuietController* controller = nullptr;
    std::map<UIType, int> builds;  // views made per type

    ViewScene() {
        auto deferred = scene.DeferLifecycle();
        updates = &scene.CreateObject("UpdateManager").AddComponent<UpdateManager>();
        canvas = &tp::CreateCanvas(scene);
        safeArea = &tp::CreateUIObject(canvas->gameObject(), "SafeArea");
        safeArea->SetAnchors({0, 0}, {1, 1});
        safeArea->SetOffsets({0, 0}, {0, 0});
        ui = &scene.CreateObject("UIManager").AddComponent<UIManager>();
        ui->Canvas = canvas;
        ui->SafeArea = safeArea;
        ff = &scene.CreateObject("FFManager").AddComponent<FFManager>();
        tp::GameObject& sisonObject = scene.CreateObject("Sison");
        sison = &sisonObject.AddComponent<SisonCR>();
        auto& animator = sisonObject.AddComponent<tp::Animator>();
        auto figure = std::make_shared<tp::AnimatorController>();
        figure->AddTrigger("AppearTrigger").AddState("Idle");
        animator.SetController(figure);
        controller = &scene.CreateObject("GameController").AddComponent<QuietController>();
        controller->Param.Canvas = canvas;
        controller->Param.UIManager = ui;
        controller->Param.FFManager = ff;
        controller->Param.Sison = sison;
        controller->Param.SafeArea = safeArea;
        GameController::Set_Instance(controller);
    }

    // A plain view of the type; `safe` picks its parent.
    void AddTemplate(UIType type, bool safe = true) {
        ui->Prefabs.push_back({type, [this, type, safe](tp::GameObject& parent) -> UIBase& {
                                   ++builds[type];
                                   tp::RectTransform& rt =
                                       tp::CreateUIObject(parent, std::string(EnumName(type)));
                                   auto& view = rt.gameObject().AddComponent<UIBase>();
                                   view.UIType = type;
                                   view.SafeArea = safe;
                                   tp::ViewAnimationDef def;
                                   def.appearSeconds = 0.2f;
                                   def.disappearSeconds = 0.2f;
                                   tp::CreateViewAnimator(rt.gameObject(), def);
                                   return view;
                               }});
    }

    void Run(float seconds, float dt = kFrame) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
    void Frame(float dt = kFrame) {
        tp::ApplyScreen(scene, {{360.0f, 640.0f}, &metrics, nullptr});
        scene.RunFrame(dt);
        scene.Input().BeginFrame();
    }
    // The mouse pressed (this frame), held, or released (this frame).
    void Press() {
        scene.Input().mouseDown = true;
        scene.Input().mouseHeld = true;
        Frame();
    }
    void Hold() {
        scene.Input().mouseHeld = true;
        Frame();
    }
    void Release() {
        scene.Input().mouseHeld = false;
        scene.Input().mouseUp = true;
        Frame();
    }

    static std::string State(const UIBase* view) {
        const tp::Animator* animator = view->gameObject().GetComponent<tp::Animator>();
        return animator != nullptr ? animator->CurrentStateName() : "";
    }
};

}  // namespace views_test
