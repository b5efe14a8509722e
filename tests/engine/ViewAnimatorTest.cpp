/*
 * Runs views through their appear and disappear animations frame by frame and checks poses, state
 * names and the frame in which each hook is called. Setting the show parameter moves the animator
 * from Hidden through Appearing to Shown, and clearing it plays the way back, whose last hook
 * makes the view inactive. The hooks component writes down name and frame, so one list proves
 * order, count and timing. Frame 1 is spent on starting the components, and animation begins in
 * frame 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.hpp"
#include "engine/anim/AnimationEvents.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/anim/ViewAnimator.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace tp {
namespace {

using Calls = std::vector<std::string>;

// A view's hooks as a view base class would have them: every call is written down
// with the frame it came in, and OnInacrive makes the view inactive.
struct ViewHooks : Component, IAnimationEventReceiver {
    // The return value says whether the event was taken. False for "Unknown" lets a test see what
    // the animator does when nobody takes an event.
    bool OnAnimationEvent(std::string_view name) override {
        calls.push_back(std::string(name) + "@" + std::to_string(scene().Time().frameCount));
        // Switches the view off from inside the animator's own callback, so the animator must cope
        // with its object going inactive in the middle of an update.
        if (name == "OnInacrive") gameObject().SetActive(false);
        return name != "Unknown";
    }
    Calls calls;
};

struct ViewScene : testing::UiScene {
    explicit ViewScene(const ViewAnimationDef& def = {}) {
        view = &Element("view", {200, 100});
        hooks = &view->gameObject().AddComponent<ViewHooks>();
        animator = &CreateViewAnimator(view->gameObject(), def);
        // Has no length, so no animation time passes before a test sets the show parameter.
        scene.RunFrame(0.0f);  // frame 1: the components start
    }
    // Frames of 0.05 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(0.05f);
    }
    float Scale() const { return view->transform().localScale.x; }
    // Needs a CanvasGroup on the view, so it must not be called with a definition that turns
    // fading off: the lookup then gives null.
    float Alpha() const { return view->gameObject().GetComponent<CanvasGroup>()->alpha; }

    RectTransform* view = nullptr;
    ViewHooks* hooks = nullptr;
    Animator* animator = nullptr;
};

TEST(ViewAnimator, ShowPlaysAppearThenDisappearAndCallsTheHooksInOrder) {
    ViewScene ui;  // appear 0.25 s, disappear 0.2 s
    EXPECT_EQ(ui.animator->CurrentStateName(), "Hidden");
    EXPECT_FLOAT_EQ(ui.Scale(), 0.0f);
    EXPECT_FLOAT_EQ(ui.Alpha(), 0.0f);

    ui.animator->SetBool(kShowParameter, true);
    // The state is entered and its clip advanced in the same frame: after frame 2 the clip is at
    // 0.05 s, and frame 6 brings it to 0.25 s.
    ui.Frames(1);  // frame 2
    EXPECT_EQ(ui.animator->CurrentStateName(), "Appearing");
    EXPECT_GT(ui.Scale(), 0.0f);
    EXPECT_LT(ui.Scale(), 1.0f);
    ui.Frames(4);  // frames 3..6: 0.25 s reached in frame 6
    EXPECT_EQ(ui.animator->CurrentStateName(), "Shown");
    EXPECT_FLOAT_EQ(ui.Scale(), 1.0f);
    EXPECT_FLOAT_EQ(ui.Alpha(), 1.0f);
    ui.Frames(10);
    EXPECT_EQ(ui.animator->CurrentStateName(), "Shown");

    ui.animator->SetBool(kShowParameter, false);
    // Frame 17 already counts as the first 0.05 s of disappearing, so four frames are enough.
    ui.Frames(4);  // frames 17..20: 0.2 s reached in frame 20
    EXPECT_FALSE(ui.view->gameObject().activeSelf());
    EXPECT_EQ(ui.hooks->calls, (Calls{"OnAppearAnimationStarted@2", "OnAppearAnimationFinished@6",
                                      "OnDissapearAnimationStarted@17", "OnInacrive@20"}));
}

TEST(ViewAnimator, OneLongFrameStillCallsEveryHookOnceInOrder) {
    ViewScene ui;
    ui.animator->SetBool(kShowParameter, true);
    // Far longer than the clip, so start and finish both fall into frame 2. The clip must not be
    // skipped, nor its hooks called twice.
    ui.scene.RunFrame(10.0f);
    EXPECT_EQ(ui.animator->CurrentStateName(), "Shown");
    ui.animator->SetBool(kShowParameter, false);
    ui.scene.RunFrame(10.0f);
    EXPECT_EQ(ui.hooks->calls, (Calls{"OnAppearAnimationStarted@2", "OnAppearAnimationFinished@2",
                                      "OnDissapearAnimationStarted@3", "OnInacrive@3"}));
}

TEST(ViewAnimator, AViewHiddenWhileAppearingFinishesAppearingFirst) {
    ViewScene ui;
    ui.animator->SetBool(kShowParameter, true);
    ui.Frames(2);
    // Cleared after frame 3, with the clip at 0.1 s. Appearing still runs to its end in frame 6,
    // where disappearing starts at time 0; its 0.2 s therefore take frames 7 to 10.
    ui.animator->SetBool(kShowParameter, false);
    ui.Frames(20);
    EXPECT_EQ(ui.hooks->calls, (Calls{"OnAppearAnimationStarted@2", "OnAppearAnimationFinished@6",
                                      "OnDissapearAnimationStarted@6", "OnInacrive@10"}));
}

TEST(ViewAnimator, AViewShownAgainStartsFromHidden) {
    ViewScene ui;
    ui.animator->SetBool(kShowParameter, true);
    ui.Frames(10);
    ui.animator->SetBool(kShowParameter, false);
    ui.Frames(10);
    ASSERT_FALSE(ui.view->gameObject().activeSelf());
    // Drops the calls of the first round, so the count of 2 below covers the second showing alone.
    ui.hooks->calls.clear();
    // What the view manager does: scale 0, active, Show.
    ui.view->transform().localScale = {0, 0, 0};
    ui.view->gameObject().SetActive(true);
    ui.animator->SetBool(kShowParameter, true);
    // Becoming active again puts the animator back to its first state; the parameter has no effect
    // until a frame runs.
    EXPECT_EQ(ui.animator->CurrentStateName(), "Hidden");
    ui.Frames(1);  // started again in this frame: the animator runs from the next one
    ui.Frames(6);
    EXPECT_EQ(ui.animator->CurrentStateName(), "Shown");
    ASSERT_EQ(ui.hooks->calls.size(), 2u);
    // Compares the beginning only, leaving out the frame number written after the name.
    EXPECT_EQ(ui.hooks->calls[0].rfind("OnAppearAnimationStarted", 0), 0u);
    EXPECT_FLOAT_EQ(ui.Scale(), 1.0f);
}

TEST(ViewAnimator, TheDefinitionRenamesHooksAddsEventsAndSlides) {
    ViewAnimationDef def;
    def.appearFinished = "OnAppearAnimationFInished";
    // An empty name means no call, so the expected list has no entry for the start of
    // disappearing.
    def.disappearStarted.clear();
    // Reached in the second frame of the clip: 0.05 s in frame 2, 0.1 s in frame 3.
    def.appearEvents.push_back({0.1f, "OnAllowFF"});
    def.hiddenOffset = {0, -40};
    def.fade = false;
    ViewScene ui(def);
    EXPECT_EQ(ui.view->gameObject().GetComponent<CanvasGroup>(), nullptr);
    EXPECT_FLOAT_EQ(ui.view->anchoredPosition().y, -40.0f);
    ui.animator->SetBool(kShowParameter, true);
    // One frame more than the clip needs, frames 2 to 7, so disappearing runs from frame 8 to
    // frame 11.
    ui.Frames(6);
    EXPECT_FLOAT_EQ(ui.view->anchoredPosition().y, 0.0f);
    ui.animator->SetBool(kShowParameter, false);
    // At 0.1 of 0.2 s the view is on its way from 0 to -40, so only the direction is checked.
    ui.Frames(2);
    EXPECT_LT(ui.view->anchoredPosition().y, 0.0f);
    ui.Frames(4);
    EXPECT_EQ(ui.hooks->calls, (Calls{"OnAppearAnimationStarted@2", "OnAllowFF@3",
                                      "OnAppearAnimationFInished@6", "OnInacrive@11"}));
}

TEST(ViewAnimator, EveryEventAtTheEndOfAClipFiresBeforeTheNextState) {
    ViewAnimationDef def;
    // Lies exactly on the end of the clip, together with the built-in finish hook. Added events
    // come first there, so the view hears them before it is told that the animation is over.
    def.appearEvents.push_back({0.25f, "OnAllowFF"});
    def.disappearEvents.push_back({0.2f, "OnDenyFF"});
    ViewScene ui(def);
    ui.animator->SetBool(kShowParameter, true);
    ui.scene.RunFrame(0.25f);
    ui.animator->SetBool(kShowParameter, false);
    // Overshoots the 0.2 s clip; the events at its end must still be called, and before the view
    // is made inactive.
    ui.scene.RunFrame(1.0f);
    EXPECT_EQ(ui.hooks->calls,
              (Calls{"OnAppearAnimationStarted@2", "OnAllowFF@2", "OnAppearAnimationFinished@2",
                     "OnDissapearAnimationStarted@3", "OnDenyFF@3", "OnInacrive@3"}));
}

TEST(ViewAnimator, AClipOfTheViewsOwnKeepsItsPosesAndGetsTheHooks) {
    ViewAnimationDef def;
    auto pop = std::make_shared<AnimationClip>();
    // The last key sets the length: 0.3 s take six frames of 0.05 s, so the finish hook comes in
    // frame 7 instead of frame 6.
    pop->Add(AnimProperty::Scale, {{0.0f, 0.5f}, {0.1f, 1.2f}, {0.3f, 1.0f}});
    def.appearClip = pop;
    ViewScene ui(def);
    EXPECT_FLOAT_EQ(ui.Scale(), 0.5f);  // hidden: the clip's first pose
    ui.animator->SetBool(kShowParameter, true);
    // At 0.1 s the clip is at its 1.2 key, above the final scale, which shows that the view's own
    // poses are played.
    ui.Frames(2);
    EXPECT_GT(ui.Scale(), 1.0f);
    ui.Frames(10);
    EXPECT_FLOAT_EQ(ui.Scale(), 1.0f);
    EXPECT_EQ(ui.hooks->calls, (Calls{"OnAppearAnimationStarted@2", "OnAppearAnimationFinished@7"}));
}

TEST(ViewAnimator, AHookNoComponentKnowsIsReported) {
    ViewAnimationDef def;
    // Time 0 makes it due in the first frame of appearing, so a single frame is enough to see the
    // report.
    def.appearEvents.push_back({0.0f, "Unknown"});
    ViewScene ui(def);
    LogCapture log;
    ui.animator->SetBool(kShowParameter, true);
    ui.Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "'Unknown' on 'view' has no receiver"), 1);
}

}  // namespace
}  // namespace tp
