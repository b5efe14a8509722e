#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/AnimationEvents.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"

namespace tp {
namespace {

class EndListener : public Component, public IAnimationEventReceiver {
public:
    int ends = 0;
    bool OnAnimationEvent(std::string_view name) override {
        ends += name == "End";
        return true;
    }
};

// A clip of a whole number of frames: float frame times leave it a hair short of its
// end, yet its last event fires before the state moves on.
TEST(AnimatorClipEnd, TheLastEventOfAClipAWholeNumberOfFramesLongFires) {
    for (float length : {0.2f, 1.0f, 3.75f, 10.0f}) {
        Scene scene;
        GameObject& object = scene.CreateObject("View");
        auto& listener = object.AddComponent<EndListener>();
        auto clip = std::make_shared<AnimationClip>();
        clip->length = length;
        clip->AddEvent(length, "End");
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Play", clip).AddState("After");
        controller->AddTransition("Play", "After").AfterExitTime(1.0f);
        auto& animator = object.AddComponent<Animator>();
        animator.SetController(controller);
        const int frames = static_cast<int>(length * 60.0f + 0.5f) + 2;
        for (int i = 0; i < frames; ++i) scene.RunFrame(1.0f / 60.0f);
        EXPECT_EQ(animator.CurrentStateName(), "After") << length;
        EXPECT_EQ(listener.ends, 1) << length;
    }
}

}  // namespace
}  // namespace tp
