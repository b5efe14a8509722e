/*
 * Checks how queued mouse, key, finger and wheel events become one input snapshot per frame. Tests
 * queue events in screen coordinates, then build a frame and look at the result; whatever must
 * outlast a frame lives in the PointerInput, since the fixture hands out a fresh snapshot each
 * time. A press and its release are reported in separate frames even when queued together, so
 * several tests build further frames without queuing anything new.
 */
#include <gtest/gtest.h>

#include "backend/PointerInput.hpp"

namespace tp {
namespace {

// Queued y runs down from the top and snapshot y up from the bottom, so a queued y of 200 is
// expected back as 800 - 200 = 600.
constexpr float kHeight = 800.0f;
using Kind = PointerEvent::Kind;

class PointerInputTest : public ::testing::Test {
protected:
    InputSnapshot Frame() {
        InputSnapshot input;
        pointer.BuildFrame(input, kHeight);
        return input;
    }
    // Key taps and Escape are queued with the default position and finger.
    void Queue(Kind kind, Vec2 at = {}, std::int64_t finger = 0) { pointer.Queue({kind, at, finger}); }

    PointerInput pointer;
};

TEST_F(PointerInputTest, MousePositionIsFlippedToABottomLeftOrigin) {
    Queue(Kind::MouseMove, {100, 200});
    const InputSnapshot input = Frame();
    EXPECT_EQ(input.mousePosition, (Vec2{100, 600}));
    EXPECT_FALSE(input.mouseDown || input.mouseHeld || input.mouseUp);
}

// The release may not share a frame with its press, and what was queued behind it waits too. Frame
// one therefore shows y 800 - 10 = 790, and frame two shows the release together with the move, at
// 800 - 50 = 750.
TEST_F(PointerInputTest, AClickWithinOneFrameIsSpreadOverTwo) {
    Queue(Kind::MouseDown, {10, 10});
    Queue(Kind::MouseUp, {10, 10});
    Queue(Kind::MouseMove, {50, 50});

    InputSnapshot input = Frame();
    EXPECT_TRUE(input.mouseDown);
    EXPECT_TRUE(input.mouseHeld);
    EXPECT_FALSE(input.mouseUp);
    EXPECT_EQ(input.mousePosition, (Vec2{10, 790}));

    input = Frame();
    EXPECT_FALSE(input.mouseDown);
    EXPECT_FALSE(input.mouseHeld);
    EXPECT_TRUE(input.mouseUp);
    EXPECT_EQ(input.mousePosition, (Vec2{50, 750}));  // the later move came with the release

    input = Frame();
    EXPECT_FALSE(input.mouseDown || input.mouseHeld || input.mouseUp);
}

TEST_F(PointerInputTest, HeldButtonStaysHeldUntilReleased) {
    Queue(Kind::MouseDown, {10, 10});
    Frame();
    Queue(Kind::MouseMove, {20, 10});
    InputSnapshot input = Frame();
    EXPECT_TRUE(input.mouseHeld);
    EXPECT_FALSE(input.mouseDown);
    EXPECT_EQ(input.mousePosition.x, 20.0f);
    Queue(Kind::MouseUp, {20, 10});
    input = Frame();
    EXPECT_TRUE(input.mouseUp);
    EXPECT_FALSE(input.mouseHeld);
}

TEST_F(PointerInputTest, AReleaseWithoutAPressIsIgnored) {
    Queue(Kind::MouseUp, {10, 10});
    const InputSnapshot input = Frame();
    EXPECT_FALSE(input.mouseUp);
    // The stray release must be consumed, not left queued for a later frame.
    EXPECT_FALSE(pointer.HasPending());
}

TEST_F(PointerInputTest, KeyTapPressesAndReleasesAtThePointer) {
    Queue(Kind::MouseMove, {30, 40});
    // The tap's own position is the default {0, 0}, which would flip to y 800; the expected (30,
    // 760) comes from the move before it.
    Queue(Kind::KeyTap);
    InputSnapshot input = Frame();
    EXPECT_TRUE(input.mouseDown);
    EXPECT_EQ(input.mousePosition, (Vec2{30, 760}));
    input = Frame();
    EXPECT_TRUE(input.mouseUp);
    EXPECT_FALSE(input.mouseHeld);
    input = Frame();
    EXPECT_FALSE(input.mouseDown || input.mouseUp);
}

// A tap brings its own press and release, and that release would otherwise end the press the
// button is still holding.
TEST_F(PointerInputTest, KeyTapWhileTheButtonIsHeldDoesNothing) {
    Queue(Kind::MouseDown, {10, 10});
    Frame();
    Queue(Kind::KeyTap);
    InputSnapshot input = Frame();
    EXPECT_FALSE(input.mouseDown);
    EXPECT_FALSE(input.mouseUp);
    EXPECT_TRUE(input.mouseHeld);
}

TEST_F(PointerInputTest, EscapeLastsOneFrame) {
    Queue(Kind::Escape);
    EXPECT_TRUE(Frame().escapePressed);
    EXPECT_FALSE(Frame().escapePressed);
}

TEST_F(PointerInputTest, FingerGoesThroughItsPhases) {
    Queue(Kind::FingerDown, {100, 100}, 7001);
    InputSnapshot input = Frame();
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    // The device's finger number, 7001, is replaced by a small id counted from 0.
    EXPECT_EQ(input.touches[0].fingerId, 0);
    EXPECT_EQ(input.touches[0].position, (Vec2{100, 700}));

    // No event was queued, yet a finger that is still down stays in the list.
    input = Frame();
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Stationary);

    // Both moves fall in one frame and give one touch. Its delta runs from the last frame's
    // position, (100, 700), to the final one, (120, 720).
    Queue(Kind::FingerMove, {110, 90}, 7001);
    Queue(Kind::FingerMove, {120, 80}, 7001);
    input = Frame();
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.touches[0].deltaPosition, (Vec2{20, 20}));  // y up: moving up the screen is positive

    Queue(Kind::FingerUp, {120, 80}, 7001);
    input = Frame();
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
    // Ended is reported for one frame, then the touch is gone.
    EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(PointerInputTest, QuickTouchEndsInTheNextFrame) {
    Queue(Kind::FingerDown, {100, 100}, 1);
    Queue(Kind::FingerUp, {100, 100}, 1);
    InputSnapshot input = Frame();
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Began);
    input = Frame();
    ASSERT_EQ(input.touches.size(), 1u);
    EXPECT_EQ(input.touches[0].phase, TouchPhase::Ended);
}

TEST_F(PointerInputTest, FingersTakeTheLowestFreeId) {
    Queue(Kind::FingerDown, {10, 10}, 500);
    Queue(Kind::FingerDown, {20, 20}, 600);
    InputSnapshot input = Frame();
    ASSERT_EQ(input.touches.size(), 2u);
    // A sum of 1 accepts ids 0 and 1 in either order.
    EXPECT_EQ(input.touches[0].fingerId + input.touches[1].fingerId, 1);
    Queue(Kind::FingerUp, {10, 10}, 500);
    // This frame reports finger 500 as ended and so frees id 0 before finger 700 lands; finger 600
    // keeps id 1.
    Frame();
    Queue(Kind::FingerDown, {30, 30}, 700);
    input = Frame();
    ASSERT_EQ(input.touches.size(), 2u);
    for (const Touch& t : input.touches) {
        if (t.position.x == 30) {
            EXPECT_EQ(t.fingerId, 0);
        }
    }
}

}  // namespace
}  // namespace tp

namespace tp {
namespace {

TEST_F(PointerInputTest, WheelNotchesAddUpWithinAFrame) {
    Queue(Kind::Wheel, {0, 1});
    Queue(Kind::Wheel, {0, 0.5f});
    Frame();
    EXPECT_EQ(pointer.FrameScroll(), (Vec2{0, 1.5f}));
    Frame();
    // The sum belongs to one frame: building the next starts again from zero.
    EXPECT_EQ(pointer.FrameScroll(), (Vec2{0, 0}));
}

}  // namespace
}  // namespace tp

namespace tp {
namespace {

// Runs where the snapshot has the engine's keyboard-tap flag and wheel field.
template <class Snapshot>
bool CheckKeyTapAndWheelReachTheSnapshot() {
    // The check has to sit in a template: only there is the untaken branch left uncompiled when
    // Snapshot lacks these fields.
    if constexpr (requires(Snapshot s) {
                      s.keyTap;
                      s.scrollDelta;
                  }) {
        PointerInput pointer;
        pointer.Queue({PointerEvent::Kind::MouseDown, {5, 5}, 0});
        pointer.Queue({PointerEvent::Kind::MouseUp, {5, 5}, 0});
        pointer.Queue({PointerEvent::Kind::KeyTap, {}, 0});
        pointer.Queue({PointerEvent::Kind::Wheel, {0, 2}, 0});
        // One snapshot serves all four frames, so BuildFrame has to overwrite what the previous
        // frame left in it, such as the scroll of 2.
        Snapshot input;
        pointer.BuildFrame(input, 100);
        EXPECT_TRUE(input.mouseDown);
        EXPECT_FALSE(input.keyTap);  // a real click is no key tap
        pointer.BuildFrame(input, 100);
        EXPECT_TRUE(input.mouseUp);
        EXPECT_FALSE(input.keyTap);
        pointer.BuildFrame(input, 100);
        EXPECT_TRUE(input.mouseDown);
        EXPECT_TRUE(input.keyTap);
        // The wheel event was queued behind the click and the tap, so it arrives with the tap's
        // press in the third frame.
        EXPECT_EQ(input.scrollDelta, (Vec2{0, 2}));
        pointer.BuildFrame(input, 100);
        EXPECT_TRUE(input.mouseUp);
        // The flag covers the tap's release as well as its press.
        EXPECT_TRUE(input.keyTap);
        EXPECT_EQ(input.scrollDelta, (Vec2{0, 0}));
        return true;
    } else {
        return false;
    }
}

TEST(PointerInputBridge, KeyTapAndWheelReachTheEngine) {
    // A false result means nothing was checked, so the test shows as skipped, not passed.
    if (!CheckKeyTapAndWheelReachTheSnapshot<InputSnapshot>()) GTEST_SKIP() << "this snapshot has no keyTap";
}

}  // namespace
}  // namespace tp
