/*
 * Drives a FukidashiChaserCR, which moves a bubble's rectangle to a speaker found through tagged
 * anchor children. The tests give it a panel and a speaker, then read the mover's local position
 * and the side it chose. Placement needs both and happens at once when the second arrives; a later
 * move of the speaker is followed over several frames. World positions count 64 canvas units to
 * one world unit.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.hpp"
#include "game/bubble/BubbleScene.hpp"
#include "game/bubble/FukidashiChaserCR.hpp"

namespace bubble_test {
namespace {

// A chaser whose moving rectangle lives in the panel's own space, and a speaker
// with the chaser's anchor tags on direct children, 1 world unit (64) above and below.
struct Chaser {
    FukidashiChaserCR* chaser;
    tp::GameObject* speaker;
    tp::Transform* mover;
};

// Builds the mover with a body and a tail 20 units high, wires them into the chaser by hand, then
// adds the speaker. The scene holds the objects, so the returned pointers must not be used after s
// is gone.
Chaser MakeChaser(BubbleScene& s) {
    tp::RectTransform& mover = tp::CreateUIObject(s.safeArea->gameObject(), "ChaserMover");
    tp::RectTransform& body = tp::CreateUIObject(mover.gameObject(), "ChaserBody");
    body.SetSizeDelta({100.0f, 40.0f});
    tp::RectTransform& tail = tp::CreateUIObject(mover.gameObject(), "ChaserTail");
    tail.SetSizeDelta({10.0f, 20.0f});
    FukidashiChaserCR& chaser = mover.gameObject().AddComponent<FukidashiChaserCR>();
    chaser.RectTransform = &mover;
    chaser.RectTransformFukidashi = &body;
    chaser.ImageFukidashi = &body.gameObject().AddComponent<tp::Image>();
    chaser.ImageCursolUp = &tail.gameObject().AddComponent<tp::Image>();
    tp::GameObject& speaker = s.scene.CreateObject("Speaker");
    tp::GameObject& up = speaker.AddChild("Up");
    // The tag text comes from the chaser itself, so the chaser has to exist before the anchors are
    // made.
    up.SetTag(chaser.TAGNAME_FUKIDASHIANCHOR_UP);
    up.transform().localPosition = {0.0f, 1.0f, 0.0f};
    tp::GameObject& down = speaker.AddChild("Down");
    down.SetTag(chaser.TAGNAME_FUKIDASHIANCHOR_DOWN);
    down.transform().localPosition = {0.0f, -1.0f, 0.0f};
    return {&chaser, &speaker, &mover.transform()};
}

TEST(BubbleChaser, PlacesAtOnceWhenBothSpeakerAndPanelAreKnownInEitherOrder) {
    for (bool speakerFirst : {true, false}) {
        BubbleScene s;
        Chaser c = MakeChaser(s);
        c.speaker->transform().localPosition = {0.0f, -2.0f, 0.0f};  // below the middle: standing above him
        if (speakerFirst) {
            c.chaser->set_Speaker(c.speaker);
            // With only one of the two known the mover has not left its start at 0.
            EXPECT_EQ(c.mover->localPosition.y, 0.0f);
            c.chaser->set_RectTransform_Canvas(s.safeArea);
        } else {
            c.chaser->set_RectTransform_Canvas(s.safeArea);
            EXPECT_EQ(c.mover->localPosition.y, 0.0f);
            c.chaser->set_Speaker(c.speaker);
        }
        EXPECT_FALSE(c.chaser->IsAboveHalf()) << speakerFirst;
        // The speaker at -2 has his upper anchor at -1, which is -64 units; the tail's 20 on top
        // gives -44.
        EXPECT_NEAR(c.mover->localPosition.y, -64.0f + 20.0f, 1e-3f) << speakerFirst;  // head plus the tail
    }
}

TEST(BubbleChaser, TheSideFollowsTheMiddleLineAndTheTopAlwaysHangs) {
    BubbleScene s;
    Chaser c = MakeChaser(s);
    c.chaser->set_RectTransform_Canvas(s.safeArea);
    // Consecutive cases lie on opposite sides of the line at 0, so each has to flip the result of
    // the one before; a side kept from the last call would fail.
    const std::vector<std::pair<float, bool>> cases = {
        {-0.5f, false}, {0.5f, true}, {-0.2f, false}, {3.7f, true}};
    for (const auto& [y, hangs] : cases) {
        c.speaker->transform().localPosition = {0.0f, y, 0.0f};
        c.chaser->set_Speaker(c.speaker);
        EXPECT_EQ(c.chaser->IsAboveHalf(), hangs) << y;
    }
}

TEST(BubbleChaser, AMoveRunsAtItsSpeedAlongAGentleCurve) {
    BubbleScene s;
    Chaser c = MakeChaser(s);
    c.speaker->transform().localPosition = {0.0f, -3.0f, 0.0f};
    c.chaser->set_RectTransform_Canvas(s.safeArea);
    c.chaser->set_Speaker(c.speaker);
    const float from = c.mover->localPosition.y;
    // 150 / 64 is 2.34375, which takes the speaker from -3 to -0.65625. Crossing 0 would change
    // the side and with it the target.
    c.speaker->transform().localPosition.y += 150.0f / 64.0f;  // 150 units up, still below the middle line
    s.Frame();                                                 // the move starts
    EXPECT_NEAR(c.mover->localPosition.y, from, 1e-3f);
    s.Frames(16);  // 0.25 s: half of the 0.5 s the move takes; smoothstep(0.5) = 0.5
    EXPECT_NEAR(c.mover->localPosition.y, from + 75.0f, 1e-2f);
    // A frame is 1/64 s, so 24 frames make 0.375 s of the 0.5 s. Smoothstep 3t² - 2t³ at 0.75 is
    // 1.6875 - 0.84375 = 0.84375, or 126.5625 of the 150 units.
    s.Frames(8);  // t = 0.75: 0.84375
    EXPECT_NEAR(c.mover->localPosition.y, from + 150.0f * 0.84375f, 1e-2f);
    s.Frames(8);
    EXPECT_NEAR(c.mover->localPosition.y, from + 150.0f, 1e-3f);
}

}  // namespace
}  // namespace bubble_test
