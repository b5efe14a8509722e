/*
 * Checks how an animator moves through its controller's states, fires clip events and writes
 * sampled values to objects. Most tests build a controller from clips, hand it to an animator and
 * step it with Advance, whose argument is seconds; the last one lets whole scene frames drive it.
 * The tests then read the state's name, the normalized time, the recorded events or the animated
 * objects. Parameters have to be set before the step that should react to them, and one step may
 * cross several events and states.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvents.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {
namespace {

using Calls = std::vector<std::string>;

// Records every clip event; may run an action on one of them.
struct Recorder : Component, IAnimationEventReceiver {
    // The name is stored before the action runs, so an event whose action switches the object off
    // is still in the list.
    bool OnAnimationEvent(std::string_view name) override {
        calls.emplace_back(name);
        if (onEvent) onEvent(name);
        return true;
    }
    Calls calls;
    std::function<void(std::string_view)> onEvent;
};

// Each event is a time in seconds from the clip's start and a name. A clip plays once unless
// `loop` is set.
std::shared_ptr<AnimationClip> ClipWithEvents(float length, std::vector<std::pair<float, std::string>> events,
                                              bool loop = false) {
    auto clip = std::make_shared<AnimationClip>();
    clip->length = length;
    clip->loop = loop;
    for (auto& [t, name] : events) clip->AddEvent(t, name);
    return clip;
}

// One object carries both the animator and the recorder, so the events of the animator's clips
// reach the recorder. The tests still have to set a controller.
struct AnimatorScene {
    AnimatorScene() : object(scene.CreateObject("figure")) {
        recorder = &object.AddComponent<Recorder>();
        animator = &object.AddComponent<Animator>();
    }
    // Has to stay above `object`: members are initialised in the order of their declaration, and
    // the object is created in this scene.
    Scene scene;
    GameObject& object;
    Recorder* recorder;
    Animator* animator;
};

// Idle <-> Walk by the int "Speed"; from any state a "Jump" trigger plays Jump,
// which returns to Idle at its end.
std::shared_ptr<AnimatorController> FigureController() {
    auto c = std::make_shared<AnimatorController>();
    c->AddInt("Speed").AddBool("Sad").AddTrigger("Jump");
    c->AddState("Idle", ClipWithEvents(1.0f, {}, true));
    c->AddState("Walk", ClipWithEvents(1.0f, {}, true));
    // The event sits exactly on the clip's end, the same moment at which the state is left, so
    // "Landed" shows that the end is played before the transition.
    c->AddState("Jump", ClipWithEvents(0.5f, {{0.5f, "Landed"}}));
    // Walking needs a speed above 0 and stopping needs exactly 0, so a negative speed would start
    // neither transition.
    c->AddTransition("Idle", "Walk").When("Speed", ConditionMode::Greater, 0);
    c->AddTransition("Walk", "Idle").When("Speed", ConditionMode::Equals, 0);
    c->AddTransition(std::string(AnimatorController::kAnyState), "Jump").When("Jump");
    // The exit time is a fraction of the clip's length: 1.0 of this half-second clip is 0.5
    // seconds.
    c->AddTransition("Jump", "Idle").AfterExitTime(1.0f);
    return c;
}

TEST(Animator, ParametersDriveTheTransitions) {
    AnimatorScene s;
    s.animator->SetController(FigureController());
    EXPECT_EQ(s.animator->CurrentStateName(), "Idle");
    s.animator->SetInteger("Speed", 3);
    s.animator->Advance(0.1f);
    EXPECT_EQ(s.animator->CurrentStateName(), "Walk");
    EXPECT_EQ(s.animator->GetInteger("Speed"), 3);
    s.animator->SetInteger("Speed", 0);
    s.animator->Advance(0.1f);
    EXPECT_EQ(s.animator->CurrentStateName(), "Idle");

    // A trigger fires one transition and is used up by it.
    s.animator->SetTrigger("Jump");
    s.animator->Advance(0.2f);
    EXPECT_EQ(s.animator->CurrentStateName(), "Jump");
    s.animator->Advance(0.4f);  // the jump ends at 0.5 and goes back to idle without jumping again
    EXPECT_EQ(s.animator->CurrentStateName(), "Idle");
    // The jump has had 0.2 seconds, and 0.3 of the next 0.4 bring it to its end at 0.5. The 0.1
    // left over is played in Idle, whose clip lasts one second, so the normalized time is 0.1.
    EXPECT_FLOAT_EQ(s.animator->NormalizedTime(), 0.1f);
    EXPECT_EQ(s.recorder->calls, (Calls{"Landed"}));
    // A trigger reset before the animator runs does nothing.
    s.animator->SetTrigger("Jump");
    s.animator->ResetTrigger("Jump");
    s.animator->Advance(0.1f);
    EXPECT_EQ(s.animator->CurrentStateName(), "Idle");
}

TEST(Animator, UnknownParametersAreReportedAndIgnored) {
    AnimatorScene s;
    s.animator->SetController(FigureController());
    // The capture has to exist before the calls whose warnings it counts.
    LogCapture log;
    s.animator->SetBool("Happy", true);
    s.animator->SetBool("Speed", true);  // an int, not a bool
    EXPECT_FALSE(s.animator->GetBool("Happy"));
    EXPECT_EQ(s.animator->GetInteger("Speed"), 0);
    // The two SetBool calls and GetBool("Happy") warn. Reading "Speed" as the int it is does not,
    // and SetBool has left its value at 0.
    EXPECT_EQ(log.Count(LogLevel::Warning, "unknown parameter"), 3);
    EXPECT_TRUE(s.animator->HasParameter("Sad"));
    EXPECT_FALSE(s.animator->HasParameter("Happy"));
}

// A -> B -> C by exit times, each with events.
std::shared_ptr<AnimatorController> ChainController() {
    // The clips last 1.0, 0.5 and 0.3 seconds, 1.8 in all. A and B have an event on their last
    // moment and the next clip has one on its first, so two events share each change of state and
    // their order is tested too. C has no way out and stays current.
    auto c = std::make_shared<AnimatorController>();
    c->AddState("A", ClipWithEvents(1.0f, {{0.0f, "a0"}, {0.5f, "a5"}, {1.0f, "a10"}}));
    c->AddState("B", ClipWithEvents(0.5f, {{0.0f, "b0"}, {0.2f, "b2"}, {0.5f, "b5"}}));
    c->AddState("C", ClipWithEvents(0.3f, {{0.0f, "c0"}, {0.3f, "c3"}}));
    c->AddTransition("A", "B").AfterExitTime();
    c->AddTransition("B", "C").AfterExitTime();
    return c;
}

TEST(Animator, EventsFireOnceEachInTimeOrderWhateverTheFrameLength) {
    const Calls all{"a0", "a5", "a10", "b0", "b2", "b5", "c0", "c3"};
    // The steps range from far shorter than the gaps between events to 10 seconds, which runs the
    // whole chain in a single Advance.
    for (float dt : {0.01f, 0.1f, 0.25f, 0.37f, 0.5f, 1.0f, 10.0f}) {
        SCOPED_TRACE(dt);
        AnimatorScene s;
        s.animator->SetController(ChainController());
        // At least 3 seconds are played, well past the 1.8 the chain needs, so the time spent in C
        // after its end must not fire "c3" again.
        for (float t = 0; t < 3.0f; t += dt) s.animator->Advance(dt);
        EXPECT_EQ(s.recorder->calls, all);
        EXPECT_EQ(s.animator->CurrentStateName(), "C");
    }
}

TEST(Animator, ALoopingClipFiresItsEventsOncePerPass) {
    AnimatorScene s;
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Loop", ClipWithEvents(1.0f, {{0.25f, "step"}}, true));
    s.animator->SetController(c);
    s.animator->Advance(3.5f);  // passes at 0.25, 1.25, 2.25, 3.25
    EXPECT_EQ(s.recorder->calls.size(), 4u);
    s.animator->Advance(0.5f);  // up to 4.0
    EXPECT_EQ(s.recorder->calls.size(), 4u);
    // An event on the very end of a step belongs to that step. The next step starts on the same
    // moment and must not fire it a second time, so the count stays at 5.
    s.animator->Advance(0.25f);  // exactly on 4.25
    EXPECT_EQ(s.recorder->calls.size(), 5u);
    s.animator->Advance(0.5f);
    EXPECT_EQ(s.recorder->calls.size(), 5u);
    // The normalized time of a looping clip goes on counting its passes and does not wrap: 3.5 +
    // 0.5 + 0.25 + 0.5 = 4.75.
    EXPECT_FLOAT_EQ(s.animator->NormalizedTime(), 4.75f);
}

TEST(Animator, AHandlerCanChangeTheStateInTheMiddleOfAFrame) {
    AnimatorScene s;
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Go");
    c->AddState("Wait", ClipWithEvents(1.0f, {{0.3f, "ready"}, {0.8f, "late"}}));
    c->AddState("Run", ClipWithEvents(1.0f, {{0.5f, "running"}}));
    // With no exit time the transition can be taken as soon as "Go" is true, even in the middle of
    // a step.
    c->AddTransition("Wait", "Run").When("Go");
    s.animator->SetController(c);
    s.recorder->onEvent = [&](std::string_view name) {
        if (name == "ready") s.animator->SetBool("Go", true);
    };
    s.animator->Advance(1.0f);  // 0.3 in Wait, then 0.7 in Run
    // "ready" at 0.3 sets "Go", so Wait is left before "late" at 0.8. The 0.7 seconds that remain
    // of the step pass "running" at 0.5 in the new state.
    EXPECT_EQ(s.recorder->calls, (Calls{"ready", "running"}));
    EXPECT_EQ(s.animator->CurrentStateName(), "Run");
    EXPECT_NEAR(s.animator->NormalizedTime(), 0.7f, 1e-5f);
}

TEST(Animator, AHandlerThatDeactivatesTheObjectStopsTheAnimation) {
    AnimatorScene s;
    s.animator->SetController(ChainController());
    s.recorder->onEvent = [&](std::string_view name) {
        if (name == "a5") s.object.SetActive(false);
    };
    // The step is long enough for the whole chain, but the rest of it is dropped once the handler
    // has switched the object off: neither "a10" nor anything from B follows.
    s.animator->Advance(5.0f);
    EXPECT_EQ(s.recorder->calls, (Calls{"a0", "a5"}));
    // Active again, it starts over in its default state.
    s.recorder->onEvent = nullptr;
    s.object.SetActive(true);
    EXPECT_EQ(s.animator->CurrentStateName(), "A");
    s.animator->Advance(0.1f);
    // "a0" fires again because the clip restarts from zero, and a step of 0.1 doesn't reach "a5".
    EXPECT_EQ(s.recorder->calls, (Calls{"a0", "a5", "a0"}));
}

TEST(Animator, AnEventWithoutAReceiverIsReported) {
    Scene scene;
    GameObject& object = scene.CreateObject("plain");
    Animator& animator = object.AddComponent<Animator>();
    animator.SetController(ChainController());
    LogCapture log;
    // Only "a0", at time zero, falls within this step, so exactly one warning is expected.
    animator.Advance(0.1f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "Animation event 'a0' on 'plain' has no receiver"), 1);
}

TEST(Animator, CurvesShapeTheValues) {
    struct Case {
        Ease ease;
        // The eased share of the way from the first key to the second, after a quarter and after
        // half of the time. Ease::In squares the time: 0.25 gives 0.0625.
        float at25, at50;
    };
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.5f}, {Ease::In, 0.0625f, 0.25f}, {Ease::Out, 0.4375f, 0.75f},
        {Ease::InOut, 0.125f, 0.5f}, {Ease::Step, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        FloatTrack track;
        // The ease of a key shapes the stretch that follows it, so the last key needs none. With 4
        // between the values, Ease::In gives 10 + 4 * 0.0625 = 10.25 at 0.5 seconds.
        track.keys = {{0.0f, 10.0f, c.ease}, {2.0f, 14.0f}};
        EXPECT_FLOAT_EQ(track.Sample(0.5f), 10.0f + 4.0f * c.at25);
        EXPECT_FLOAT_EQ(track.Sample(1.0f), 10.0f + 4.0f * c.at50);
        EXPECT_FLOAT_EQ(track.Sample(-1.0f), 10.0f);  // held before the first key
        EXPECT_FLOAT_EQ(track.Sample(9.0f), 14.0f);   // and after the last
    }
}

TEST(Animator, ClipsDriveScaleAlphaColourAndAnyFloat) {
    AnimatorScene s;
    GameObject& body = s.object.AddChild("Body");
    Image& image = body.AddComponent<Image>();
    CanvasGroup& group = s.object.AddComponent<CanvasGroup>();
    float custom = 0.0f;
    auto clip = std::make_shared<AnimationClip>();
    // Each key is a time in seconds and a value. Scale sets x and y together, as the checks below
    // show.
    clip->Add(AnimProperty::Scale, {{0, 0}, {1, 2}});
    clip->Add(AnimProperty::Alpha, {{0, 1}, {1, 0}});          // the group of the object itself
    clip->Add(AnimProperty::Alpha, {{0, 0}, {1, 1}}, "Body");  // the image of a child
    clip->AddColor({{0, Color::Black()}, {1, Color::White()}}, "Body");
    // The setter receives each sampled value and writes it to the local variable, so a track can
    // drive a float that belongs to no component.
    clip->AddSetter([&custom](float v) { custom = v; }, {{0, 100}, {1, 200}});
    clip->Add(AnimProperty::RotationZ, {{0, 0}, {1, 90}});
    auto c = std::make_shared<AnimatorController>();
    c->AddState("Pose", clip);
    s.animator->SetController(c);
    // Halfway through the one-second clip each track is at the middle of its two values: the scale
    // at 1 between 0 and 2, the rotation at 45 degrees, the custom value at 150.
    s.animator->Advance(0.5f);
    EXPECT_FLOAT_EQ(s.object.transform().localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(s.object.transform().localScale.y, 1.0f);
    EXPECT_FLOAT_EQ(s.object.transform().localRotationZ, 45.0f);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    // The colour track comes after the alpha track, so it sets the alpha too.
    EXPECT_EQ(image.color, (Color{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(custom, 150.0f);
}

TEST(Animator, OffsetsAddToWhereTheObjectIsAndGoAwayWithTheirState) {
    Scene scene;
    GameObject& root = scene.CreateObject("root");
    root.AddComponent<RectTransform>();
    RectTransform& view = CreateUIObject(root, "view");
    Animator& animator = view.gameObject().AddComponent<Animator>();
    auto slide = std::make_shared<AnimationClip>();
    // The offset rises from 100 below the view's own place to none within a second, while the x
    // offset below holds at 20.
    slide->Add(AnimProperty::OffsetY, {{0, -100}, {1, 0}});
    slide->Add(AnimProperty::OffsetX, {{0, 20}, {1, 20}});
    auto c = std::make_shared<AnimatorController>();
    c->AddBool("Slide").AddState("Still").AddState("Sliding", slide);
    c->AddTransition("Still", "Sliding").When("Slide");
    c->AddTransition("Sliding", "Still").When("Slide", ConditionMode::IfNot);
    animator.SetController(c);

    view.SetAnchoredPosition({5, 5});
    animator.SetBool("Slide", true);
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(view.anchoredPosition().x, 25.0f);
    // At 0.25 seconds the y offset is -75, and 5 - 75 = -70.
    EXPECT_FLOAT_EQ(view.anchoredPosition().y, -70.0f);
    // The game moves the view meanwhile; the offset stays on top of the new place.
    view.transform().localPosition.y += 100.0f;
    animator.Advance(0.25f);
    // The move makes the view's own y 105, and at 0.5 seconds the offset is -50, so 55 is
    // expected. Taking the shifted position for the view's own would add up the offsets frame by
    // frame.
    EXPECT_FLOAT_EQ(view.anchoredPosition().y, 55.0f);
    // Leaving the state has to take its offset away and keep the game's move, so the view ends at
    // (5, 105) and not where it began.
    animator.SetBool("Slide", false);
    animator.Advance(0.1f);
    EXPECT_FLOAT_EQ(view.anchoredPosition().x, 5.0f);
    EXPECT_FLOAT_EQ(view.anchoredPosition().y, 105.0f);
}

TEST(Animator, RunsInLateUpdateAtItsSpeed) {
    AnimatorScene s;
    auto c = std::make_shared<AnimatorController>();
    auto clip = std::make_shared<AnimationClip>();
    clip->Add(AnimProperty::ScaleX, {{0, 0}, {1, 1}});
    c->AddState("Grow", clip);
    s.animator->SetController(c);
    s.scene.RunFrame(0.1f);
    EXPECT_NEAR(s.object.transform().localScale.x, 0.1f, 1e-5f);
    s.animator->speed = 2.5f;
    s.scene.RunFrame(0.1f);
    // The speed multiplies the frame's time: 0.1 from the first frame plus 0.1 * 2.5 gives 0.35.
    // At speed 0 the next frame leaves the value alone.
    EXPECT_NEAR(s.object.transform().localScale.x, 0.35f, 1e-5f);
    s.animator->speed = 0.0f;
    s.scene.RunFrame(0.1f);
    EXPECT_NEAR(s.object.transform().localScale.x, 0.35f, 1e-5f);
}

}  // namespace
}  // namespace tp
