/*
 * Exercises several small view components that react to animation events, touches or screen
 * changes. HiddenCR forwards the end of its clip to receivers, DestroySelf removes its object, and
 * SetCanvasBounds fits a panel to the safe area. The start prompt and the sison figure each hold
 * an action that runs only when an animation has finished. Tests either send an event by name or
 * run frames until a clip sends it.
 */
#include <gtest/gtest.h>

#include "ViewsFixture.hpp"
#include "engine/sys/Log.hpp"
#include "game/views/DestroySelf.hpp"
#include "game/views/HiddenCR.hpp"
#include "game/views/IReceiveHiddenCREvent.hpp"
#include "game/views/SetCanvasBounds.hpp"
#include "game/views/TextTapToStartCR.hpp"

namespace {

using views_test::ViewScene;

// Keeps each sender in order, so a test can check both how often the event arrived and which
// object it came from.
class Receiver : public tp::Component, public IReceiveHiddenCREvent {
public:
    std::vector<tp::GameObject*> senders;
    void ShowComplete(tp::GameObject* sender) override { senders.push_back(sender); }
};

TEST(HiddenCR, TogglesTheShowBoolAndPassesShowCompleteToEveryReceiver) {
    tp::Scene scene;
    tp::GameObject& panel = scene.CreateObject("Panel");
    auto& animator = panel.AddComponent<tp::Animator>();
    // The controller supplies the Show parameter that HiddenCR writes and the checks read back.
    animator.SetController(tp::CreateShowController());
    auto& hidden = panel.AddComponent<HiddenCR>();
    hidden.Show();
    EXPECT_TRUE(hidden.IsShowing());
    EXPECT_TRUE(animator.GetBool("Show"));
    hidden.SwitchShowing();
    EXPECT_FALSE(hidden.IsShowing());
    EXPECT_FALSE(animator.GetBool("Show"));

    tp::GameObject& target = scene.CreateObject("Target");
    auto& a = target.AddComponent<Receiver>();
    // Two receivers on one object show that the event goes to both and does not stop at the first
    // match.
    auto& b = target.AddComponent<Receiver>();
    hidden.EventReceiver = &target;
    // The return value tells that the name was recognised. The sender passed on is the panel that
    // holds HiddenCR, not the target that receives the call.
    EXPECT_TRUE(hidden.OnAnimationEvent("ShowComplete"));
    EXPECT_EQ(a.senders, (std::vector<tp::GameObject*>{&panel}));
    EXPECT_EQ(b.senders, (std::vector<tp::GameObject*>{&panel}));

    tp::LogCapture log;
    // A target without a receiver and a null target end in the same info message. The log keeps
    // both, hence the count of 2 at the end.
    hidden.EventReceiver = &scene.CreateObject("Deaf");
    hidden.ShowComplete();
    EXPECT_TRUE(log.Contains("Cant't Handle Event!"));
    hidden.EventReceiver = nullptr;
    hidden.ShowComplete();
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "Cant't Handle Event!"), 2);
}

TEST(DestroySelf, AClipRemovesItsOwnObject) {
    tp::Scene scene;
    tp::GameObject& effect = scene.CreateObject("Effect");
    auto& self = effect.AddComponent<DestroySelf>();
    // The weak handle can still be asked after the object is gone, which the plain reference
    // cannot.
    tp::Weak<tp::GameObject> alive(&effect);
    EXPECT_TRUE(self.OnAnimationEvent("DestroyMySelf"));
    scene.RunFrame(0.016f);
    EXPECT_FALSE(alive.IsValid());
}

TEST(SetCanvasBounds, FitsThePanelToTheSafeAreaWheneverItChanges) {
    ViewScene game;
    auto& bounds = game.safeArea->gameObject().AddComponent<SetCanvasBounds>();
    bounds.panel = game.safeArea;
    // These anchors differ from any fitted result, so the checks can tell that the component
    // replaced them.
    game.safeArea->SetAnchors({0.3f, 0.3f}, {0.4f, 0.4f});
    game.Frame();  // the first frame always fits: the last area starts empty
    EXPECT_EQ(game.safeArea->anchorMin(), (tp::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(game.safeArea->anchorMax(), (tp::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(bounds.lastSafeArea, (tp::Rect{0.0f, 0.0f, 360.0f, 640.0f}));

    // A notch at the top and a bar at the bottom, in window pixels.
    game.canvas->SetSafeArea({0.0f, 32.0f, 360.0f, 544.0f});
    game.Frame();
    // The window is 640 high, so the lower anchor is 32 / 640 = 0.05 and the upper one (32 + 544)
    // / 640 = 0.9.
    EXPECT_FLOAT_EQ(game.safeArea->anchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(game.safeArea->anchorMax().y, 0.9f);
    EXPECT_FLOAT_EQ(game.safeArea->anchorMax().x, 1.0f);

    game.safeArea->SetAnchors({0, 0}, {1, 1});  // nothing changed on screen: left alone
    game.Frame();
    // If the panel were fitted in each frame, the upper anchor would be back at 0.9 here. The
    // comparison with lastSafeArea prevents that.
    EXPECT_EQ(game.safeArea->anchorMax(), (tp::Vec2{1.0f, 1.0f}));
}

class TapToStart : public ::testing::Test {
protected:
    void SetUp() override {
        // The factory gives the view its type and its animator before returning it, because ShowUI
        // finds and animates the view through them.
        game.ui->Prefabs.push_back({UIType::TapToStart, [](tp::GameObject& parent) -> UIBase& {
                                        tp::RectTransform& rt = tp::CreateUIObject(parent, "TapToStart");
                                        auto& view = rt.gameObject().AddComponent<TextTapToStartCR>();
                                        view.UIType = UIType::TapToStart;
                                        tp::CreateViewAnimator(rt.gameObject());
                                        return view;
                                    }});
        game.Frame();
    }
    ViewScene game;
};

TEST_F(TapToStart, OnlyAReleaseAfterTheAppearStartedEndsTheWait) {
    int started = 0;
    game.Press();  // the finger goes down before the view exists
    auto* view = dynamic_cast<TextTapToStartCR*>(game.ui->ShowUI(UIType::TapToStart));
    view->set_FinishedAction([&] { ++started; });
    EXPECT_FALSE(view->TouchWaiting());
    game.Release();  // in the frame the appear clip starts: the check ran before it
    EXPECT_TRUE(view->TouchWaiting());
    EXPECT_TRUE(view->Show());
    game.Run(0.5f);
    EXPECT_TRUE(view->Show());

    // Neither a press nor a held finger ends the wait, only the release that follows.
    game.Press();
    game.Hold();
    EXPECT_TRUE(view->Show());
    game.Release();
    EXPECT_FALSE(view->TouchWaiting());
    EXPECT_FALSE(view->Show());
    EXPECT_EQ(started, 0);  // not before the view is gone
    // The action waits for the disappear clip, so frames have to run before the object turns
    // inactive and the count rises.
    game.Run(0.3f);
    EXPECT_FALSE(view->gameObject().activeSelf());
    EXPECT_EQ(started, 1);
}

TEST(SisonCR, TheAppearedActionRunsOnceAtTheEndOfTheAppearAnimation) {
    tp::Scene scene;
    tp::GameObject& figure = scene.CreateObject("Sison");
    auto& sison = figure.AddComponent<SisonCR>();
    auto& animator = figure.AddComponent<tp::Animator>();
    auto appear = std::make_shared<tp::AnimationClip>();
    appear->length = 0.5f;
    // The event sits at the very end of the clip, the same point at which the exit-time transition
    // leaves for Visible.
    appear->AddEvent(0.5f, "OnAppearAnimationFinished");
    auto controller = std::make_shared<tp::AnimatorController>();
    controller->AddTrigger("AppearTrigger").AddTrigger("VisibleTrigger").AddTrigger("Invisible");
    controller->AddState("Hidden").AddState("Appearing", appear).AddState("Visible");
    controller->AddTransition("AnyState", "Appearing").When("AppearTrigger");
    controller->AddTransition("AnyState", "Visible").When("VisibleTrigger");
    controller->AddTransition("AnyState", "Hidden").When("Invisible");
    controller->AddTransition("Appearing", "Visible").AfterExitTime();
    animator.SetController(controller);

    int appeared = 0;
    sison.set_AppearedAction([&] { ++appeared; });
    sison.Appear();
    // Twenty frames of 0.05 s make 1 s, twice the clip's length, so an action that ran more than
    // once would be noticed.
    for (int i = 0; i < 20; ++i) scene.RunFrame(0.05f);
    EXPECT_EQ(appeared, 1);
    // The action is dropped once it has run. That is why the second Appear below plays its clip
    // but leaves the count at 1.
    EXPECT_FALSE(sison.AppearedAction());
    EXPECT_EQ(animator.CurrentStateName(), "Visible");
    sison.Invisible();
    scene.RunFrame(0.05f);
    EXPECT_EQ(animator.CurrentStateName(), "Hidden");
    sison.Appear();  // a second appear without a new action runs nothing
    for (int i = 0; i < 20; ++i) scene.RunFrame(0.05f);
    EXPECT_EQ(appeared, 1);
    sison.Visible();
    scene.RunFrame(0.05f);
    EXPECT_EQ(animator.CurrentStateName(), "Visible");
}

}  // namespace
