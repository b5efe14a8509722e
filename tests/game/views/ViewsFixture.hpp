/*
 * Gives the view tests the game's scene with a quiet controller and no view templates of its own.
 * A test first registers plain views with AddTemplate, then shows them through ui and moves time
 * on with Run or Frame. The mouse helpers set the input state and run one frame on it. The
 * pointers held here lead to objects built by the TestScene base, so they are valid as long as the
 * scene is.
 */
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
#include "support/TestScene.hpp"

namespace views_test {

inline constexpr float kFrame = 1.0f / 60.0f;

using tp::test::QuietController;

// The game's scene with the view manager's templates left out: each test adds
// plain views of its own that appear and disappear in 0.2 s each. The controller
// leaves the scene start to the test.
class ViewScene : public tp::test::TestScene {
public:
    // These members can be filled from objects because the base class is constructed before them.
    tp::FixedTextMetrics& metrics = fixedMetrics;
    UpdateManager* updates = objects.updates;
    tp::Canvas* canvas = objects.canvas;
    tp::RectTransform* safeArea = objects.safeArea;
    UIManager* ui = objects.ui;
    FFManager* ff = objects.ff;
    SisonCR* sison = objects.sison;
    QuietController* controller = &ControllerAs<QuietController>();
    std::map<UIType, int> builds;  // views made per type

    ViewScene() : TestScene(Options()) {}

    // Static, because it is called for the base class's constructor, before any member of this
    // class exists.
    static tp::test::TestSceneOptions Options() {
        tp::test::TestSceneOptions options;
        options.controller = tp::test::ControllerOf<QuietController>();
        options.viewTemplates = false;
        return options;
    }

    // A plain view of the type; `safe` picks its parent.
    void AddTemplate(UIType type, bool safe = true) {
        ui->Prefabs.push_back({type, [this, type, safe](tp::GameObject& parent) -> UIBase& {
                                   // Counted when the manager runs the template, not when it is
                                   // added, so the number stays 0 for a type that is not shown.
                                   // The captured this ties the template to the lifetime of this
                                   // scene.
                                   ++builds[type];
                                   tp::RectTransform& rt =
                                       tp::CreateUIObject(parent, std::string(EnumName(type)));
                                   auto& view = rt.gameObject().AddComponent<UIBase>();
                                   view.UIType = type;
                                   // True puts the view under safeArea, false directly under the
                                   // canvas.
                                   view.SafeArea = safe;
                                   tp::ViewAnimationDef def;
                                   def.appearSeconds = 0.2f;
                                   def.disappearSeconds = 0.2f;
                                   tp::CreateViewAnimator(rt.gameObject(), def);
                                   return view;
                               }});
    }

    void Run(float seconds, float dt = kFrame) {
        // The small margin keeps rounding in the summed t from adding a frame: 0.3 s at 1/60 s is
        // meant to be 18 frames, not 19.
        for (float t = 0.0f; t < seconds - 1e-4f; t += dt) Frame(dt);
    }
    void Frame(float dt = kFrame) {
        tp::ApplyScreen(scene, {{360.0f, 640.0f}, &metrics, nullptr});
        scene.RunFrame(dt);
        // Comes after RunFrame, so that mouse flags set before this call are still there for the
        // frame that should see them.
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
        // The view must not be null; one without an animator answers an empty state name.
        const tp::Animator* animator = view->gameObject().GetComponent<tp::Animator>();
        return animator != nullptr ? animator->CurrentStateName() : "";
    }
};

}  // namespace views_test
