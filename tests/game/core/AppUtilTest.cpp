/*
 * Checks how AppUtil reduces a frame's input to one touch: its phase, its position and its
 * movement on the screen and in the world. Snapshots are built by hand, so no window or input
 * device is needed. AppUtil remembers positions between calls, which makes the order of calls
 * inside a test part of what is checked: a read can change the result of the next delta. The world
 * tests add a camera whose scale makes 64 pixels one unit.
 */
#include "game/core/AppUtil.hpp"

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/Camera.hpp"

namespace {

// The remembered positions are shared by all callers, so they are reset before and after each
// test; otherwise a delta would start from wherever the previous test ended.
class AppUtilTest : public ::testing::Test {
protected:
    void SetUp() override { AppUtil::ResetPositions(); }
    void TearDown() override { AppUtil::ResetPositions(); }

    static tp::InputSnapshot Mouse(float x, float y, bool down, bool held, bool up) {
        tp::InputSnapshot input;
        input.mousePosition = {x, y};
        input.mouseDown = down;
        input.mouseHeld = held;
        input.mouseUp = up;
        return input;
    }
    // The second finger has its own phase, position and delta, all different from what the tests
    // expect of the first, so a result taken from it would show up.
    static tp::InputSnapshot Finger(tp::TouchPhase phase, tp::Vec2 position, tp::Vec2 delta = {}) {
        tp::InputSnapshot input;
        input.touches.push_back({0, position, delta, phase});
        input.touches.push_back({1, {1, 1}, {9, 9}, tp::TouchPhase::Began});  // a second finger is ignored
        return input;
    }
};

TEST_F(AppUtilTest, MouseButtonGivesBeganThenMovedThenEnded) {
    EXPECT_EQ(AppUtil::GetTouch(Mouse(5, 5, false, false, false)), TouchInfo::None);
    EXPECT_EQ(AppUtil::GetTouch(Mouse(5, 5, true, true, false)), TouchInfo::Began);
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(AppUtil::GetTouch(Mouse(5, 5, false, true, false)), TouchInfo::Moved);
    EXPECT_EQ(AppUtil::GetTouch(Mouse(5, 5, false, false, true)), TouchInfo::Ended);
}

// A held mouse alone reads as Moved. The other four phases therefore show that the finger decides;
// the Moved case would pass either way.
TEST_F(AppUtilTest, AFingerWinsOverTheMouse) {
    struct Case {
        tp::TouchPhase phase;
        TouchInfo expected;
    };
    for (const Case& c :
         {Case{tp::TouchPhase::Began, TouchInfo::Began}, Case{tp::TouchPhase::Moved, TouchInfo::Moved},
          Case{tp::TouchPhase::Stationary, TouchInfo::Stationary},
          Case{tp::TouchPhase::Ended, TouchInfo::Ended},
          Case{tp::TouchPhase::Canceled, TouchInfo::Canceled}}) {
        tp::InputSnapshot input = Finger(c.phase, {10, 20});
        input.mouseHeld = true;
        EXPECT_EQ(AppUtil::GetTouch(input), c.expected);
    }
}

TEST_F(AppUtilTest, TouchPositionFollowsTheFingerOrTheMouse) {
    // With no button down the pointer at (40, 50) does not count, and the origin is returned.
    EXPECT_EQ(AppUtil::GetTouchPosition(Mouse(40, 50, false, false, false)), tp::Vec3(0, 0, 0));
    EXPECT_EQ(AppUtil::GetTouchPosition(Finger(tp::TouchPhase::Moved, {10, 20})), tp::Vec3(10, 20, 0));
    EXPECT_EQ(AppUtil::GetTouchPosition(Mouse(40, 50, false, true, false)), tp::Vec3(40, 50, 0));
    EXPECT_EQ(AppUtil::GetTouchPosition(Mouse(41, 52, false, false, true)), tp::Vec3(41, 52, 0));
    // Nothing touching afterwards still reads as the origin, whatever was read before.
    EXPECT_EQ(AppUtil::GetTouchPosition(Mouse(40, 50, false, false, false)), tp::Vec3(0, 0, 0));
}

// The first reading is zero although the remembered position is still the origin after the reset.
// The second is (103 - 100, 96 - 100) = (3, -4). The reading without a button must not store (500,
// 500): the new press at (110, 96) is measured from (103, 96) and gives 7.
TEST_F(AppUtilTest, ScreenDeltaOfTheMouseStartsAtZeroAndFollowsItsMoves) {
    EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(Mouse(100, 100, true, true, false)), tp::Vec3(0, 0, 0));
    EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(Mouse(103, 96, false, true, false)), tp::Vec3(3, -4, 0));
    EXPECT_EQ(AppUtil::PreviousScreenPosition, tp::Vec3(103, 96, 0));
    // No button: no delta, and the remembered position stays.
    EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(Mouse(500, 500, false, false, false)), tp::Vec3(0, 0, 0));
    EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(Mouse(110, 96, true, true, false)), tp::Vec3(7, 0, 0));
}

// The finger brings its own delta, so the result is (2.5, -1) whatever its position, and the
// position remembered for the mouse stays at the origin.
TEST_F(AppUtilTest, ScreenDeltaOfAFingerIsItsMoveSinceTheLastFrame) {
    EXPECT_EQ(AppUtil::GetDeltaPosition_Screen(Finger(tp::TouchPhase::Moved, {10, 20}, {2.5f, -1})),
              tp::Vec3(2.5f, -1, 0));
    EXPECT_EQ(AppUtil::PreviousScreenPosition, tp::Vec3(0, 0, 0));
}

// A camera at (1, 2, -10) over a 360 x 640 window: 64 px per unit, the window's
// centre (180, 320) is the world point (1, 2).
class AppUtilWorldTest : public AppUtilTest {
protected:
    AppUtilWorldTest() {
        tp::GameObject& eye = scene.CreateObject("Main Camera");
        eye.transform().localPosition = {1.0f, 2.0f, -10.0f};
        camera = &eye.AddComponent<tp::Camera>();
        camera->SetPixelRect({0, 0, 360, 640});
    }
    tp::Scene scene;
    tp::Camera* camera = nullptr;
};

// Pixel (244, 288) is 64 to the right of the window's centre and 32 below it, so the world point
// is (1 + 1, 2 - 0.5) = (2, 1.5). Without a depth argument z is the camera's own -10; with one, z
// is that value and x and y do not change.
TEST_F(AppUtilWorldTest, TouchWorldPositionIsOnTheCamerasPlaneOrAGivenDepth) {
    const tp::InputSnapshot finger = Finger(tp::TouchPhase::Moved, {244, 288});
    EXPECT_EQ(AppUtil::GetTouchWorldPosition(finger, *camera), tp::Vec3(2.0f, 1.5f, -10.0f));
    EXPECT_EQ(AppUtil::GetTouchWorldPosition(finger, *camera, 3.0f), tp::Vec3(2.0f, 1.5f, 3.0f));
    EXPECT_EQ(AppUtil::GetTouchWorldPosition(Mouse(116, 320, false, true, false), *camera, 0.0f),
              tp::Vec3(0.0f, 2.0f, 0.0f));
    // Nothing touching reads as the window's origin.
    EXPECT_EQ(AppUtil::GetTouchWorldPosition(Mouse(50, 50, false, false, false), *camera, 0.0f),
              tp::Vec3(1.0f - 180.0f / 64.0f, 2.0f - 5.0f, 0.0f));
}

// The snapshots leave the finger's own delta at zero, so the movement can only come from
// remembered positions. From (64, 128) to (96, 96) is 32 pixels right and 32 down, or (0.5, -0.5).
// The camera's position cancels out of a difference, and z stays 0.
TEST_F(AppUtilWorldTest, WorldDeltaOfAFingerIsFromTheLastReadTouchPosition) {
    // The first reading measures from the remembered origin, then stores the touch.
    EXPECT_EQ(AppUtil::GetDeltaPosition_World(Finger(tp::TouchPhase::Began, {64, 128}), *camera),
              tp::Vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(AppUtil::GetDeltaPosition_World(Finger(tp::TouchPhase::Moved, {96, 96}), *camera),
              tp::Vec3(0.5f, -0.5f, 0.0f));
    EXPECT_EQ(AppUtil::GetDeltaPosition_World(Finger(tp::TouchPhase::Moved, {96, 96}), *camera),
              tp::Vec3(0.0f, 0.0f, 0.0f));
}

// Unlike the screen delta, the first press here is measured from the origin: (64, 0) gives one
// unit. That also shows that the reading before it, with no button down, did not store (100, 100).
TEST_F(AppUtilWorldTest, WorldDeltaOfTheMouseIsFromItsLastReadPosition) {
    EXPECT_EQ(AppUtil::GetDeltaPosition_World(Mouse(100, 100, false, false, false), *camera),
              tp::Vec3(0, 0, 0));
    EXPECT_EQ(AppUtil::GetDeltaPosition_World(Mouse(64, 0, true, true, false), *camera), tp::Vec3(1, 0, 0));
    EXPECT_EQ(AppUtil::GetDeltaPosition_World(Mouse(32, 64, false, true, false), *camera),
              tp::Vec3(-0.5f, 1.0f, 0.0f));
    // Reading the touch position also moves the mouse's remembered position.
    AppUtil::GetTouchPosition(Mouse(160, 64, false, true, false));
    // Without the GetTouchPosition call above, the remembered point would still be (32, 64) and
    // the result (2, 0, 0).
    EXPECT_EQ(AppUtil::GetDeltaPosition_World(Mouse(160, 64, false, false, true), *camera),
              tp::Vec3(0, 0, 0));
}

}  // namespace
