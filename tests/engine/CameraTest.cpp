/*
 * Checks the conversions between window pixels, canvas units and world units, and the scale a
 * picture needs to cover a camera's view. One table of windows serves the viewport tests and the
 * camera's round trip, so both are held to the same canvas area with its bars. The camera tests
 * share a fixture with one tagged camera in a UI scene; they set the window first and then convert
 * points. Screen points are measured from the window's bottom left, but the viewport's rectangle
 * from its top left, so several expected heights are flipped.
 */
#include <gtest/gtest.h>

#include "UiTestScene.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/CoverCameraView.hpp"
#include "engine/render/Viewport.hpp"

namespace tp {
namespace {

using testing::UiScene;

struct WindowCase {
    const char* name;
    Vec2 window;
    Rect canvasPixels;  // top-left origin
    float scale;
};

// The canvas is 360 by 640, and the smaller of the two window ratios is its scale. For 1280 by 720
// that is 720 / 640 = 1.125, which makes the canvas 405 pixels wide and leaves a bar of (1280 -
// 405) / 2 = 437.5 on either side.
const WindowCase kWindows[] = {
    {"reference size", {360, 640}, {0, 0, 360, 640}, 1.0f},
    {"twice the size", {720, 1280}, {0, 0, 720, 1280}, 2.0f},
    {"wide: bars left and right", {1280, 720}, {437.5f, 0, 405, 720}, 1.125f},
    {"tall: bars above and below", {360, 800}, {0, 80, 360, 640}, 1.0f},
};

TEST(Viewport, TheCanvasIsScaledUniformlyAndCentred) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        const CanvasViewport v = ComputeViewport(c.window);
        EXPECT_FLOAT_EQ(v.scale, c.scale);
        EXPECT_FLOAT_EQ(v.pixels.x, c.canvasPixels.x);
        EXPECT_FLOAT_EQ(v.pixels.y, c.canvasPixels.y);
        EXPECT_FLOAT_EQ(v.pixels.width, c.canvasPixels.width);
        EXPECT_FLOAT_EQ(v.pixels.height, c.canvasPixels.height);
    }
    // A window without any size gives an empty area.
    EXPECT_FLOAT_EQ(ComputeViewport({0, 0}).pixels.width, 0.0f);
}

TEST(Viewport, CanvasPointsMapToWindowPointsAndBack) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        UiScene ui(c.window);
        // The canvas's bottom left is the bar's edge, measured from the window's bottom.
        const Vec2 bottomLeft = ui.canvas.CanvasToScreen({0, 0});
        EXPECT_FLOAT_EQ(bottomLeft.x, c.canvasPixels.x);
        // yMax is measured down from the top, so it is taken from the window's height: in the tall
        // window 800 - (80 + 640) = 80, the height of the lower bar.
        EXPECT_FLOAT_EQ(bottomLeft.y, c.window.y - c.canvasPixels.yMax());
        const Vec2 back = ui.canvas.ScreenToCanvas(ui.canvas.CanvasToScreen({123, 456}));
        EXPECT_NEAR(back.x, 123.0f, 1e-3f);
        EXPECT_NEAR(back.y, 456.0f, 1e-3f);
        // These are the sizes of the canvas's area in pixels without the bars: 405 and not 1280 in
        // the wide window.
        EXPECT_FLOAT_EQ(ui.canvas.ScreenWidth(), c.canvasPixels.width);
        EXPECT_FLOAT_EQ(ui.canvas.ScreenHeight(), c.canvasPixels.height);
    }
}

TEST(Viewport, TheSafeAreaIsGivenInTheCanvasAreasPixels) {
    UiScene ui({360, 800});  // bars of 80 px above and below
    EXPECT_EQ(ui.canvas.SafeArea(), (Rect{0, 0, 360, 640}));
    // A notch of 100 px at the top of the window eats 20 px of the canvas.
    ui.canvas.SetSafeArea({0, 0, 360, 700});
    EXPECT_EQ(ui.canvas.SafeArea(), (Rect{0, 0, 360, 620}));
    // A safe area inside the canvas keeps its size; anchors computed from it fit the canvas.
    ui.canvas.SetSafeArea({10, 100, 340, 600});
    const Rect safe = ui.canvas.SafeArea();
    // The area is set in window pixels from the bottom left and read relative to the canvas, so
    // the lower bar comes off its y: 100 - 80 = 20.
    EXPECT_EQ(safe, (Rect{10, 20, 340, 600}));
    EXPECT_FLOAT_EQ(safe.x / ui.canvas.ScreenWidth(), 10.0f / 360.0f);
}

// A UI scene with one camera that is off the world's origin on each axis, so that a conversion
// which forgets the camera's position fails.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        GameObject& eye = ui.scene.CreateObject("Main Camera");
        eye.SetTag("MainCamera");
        eye.transform().localPosition = {1.0f, 2.0f, -10.0f};
        camera = &eye.AddComponent<Camera>();
        // Comes after the camera is added, so that the camera is already in the scene when the
        // window's size is applied to it.
        ApplyScreen(ui.scene, ui.target);
    }
    UiScene ui;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, WorldAndScreenPointsRoundTripInAnyWindow) {
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        ui.SetWindow(c.window);
        // The camera sees 2 * orthographicSize = 10 units over the canvas's height.
        EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), c.canvasPixels.height / 10.0f);
        // The point straight ahead of the camera lands in the middle of the canvas's area. In the
        // tall window that is 800 - 80 - 320 = 400 from the bottom.
        const Vec3 centre = camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f});
        EXPECT_FLOAT_EQ(centre.x, c.canvasPixels.x + c.canvasPixels.width / 2);
        EXPECT_FLOAT_EQ(centre.y, c.window.y - c.canvasPixels.y - c.canvasPixels.height / 2);
        // z is the distance from the camera, 0 - (-10) = 10. The way back needs it to restore the
        // world point's own z.
        EXPECT_FLOAT_EQ(centre.z, 10.0f);
        const Vec3 world{-1.5f, 4.25f, 0.0f};
        const Vec3 back = camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world));
        EXPECT_NEAR(back.x, world.x, 1e-4f);
        EXPECT_NEAR(back.y, world.y, 1e-4f);
        EXPECT_NEAR(back.z, world.z, 1e-4f);
    }
}

TEST_F(CameraTest, AScreenPointBecomesALocalPointOfARectangle) {
    ui.SetWindow({720, 1280});                                         // two pixels per unit
    RectTransform& panel = ui.Element("panel", {200, 100}, {0, 100});  // centre at canvas (180, 420)
    RectTransform& box = ui.Element(panel.gameObject(), "box", {20, 20}, {50, 0});
    box.SetPivot({0, 0});  // pivot at canvas (230, 420)
    Vec2 local;
    // The screen point is canvas point (240, 425) at two pixels per unit. Local points are
    // measured from the pivot at (230, 420), which leaves (10, 5).
    ASSERT_TRUE(camera->ScreenPointToLocalPointInRectangle(box, {2 * 240.0f, 2 * 425.0f}, local));
    EXPECT_FLOAT_EQ(local.x, 10.0f);
    EXPECT_FLOAT_EQ(local.y, 5.0f);
    // A scaled parent divides the distances.
    panel.transform().localScale = {2.0f, 2.0f, 1.0f};
    // The point is 20 units to the right of the panel's centre, and the panel's scale of 2 turns
    // that into 10 of its own units.
    ASSERT_TRUE(camera->ScreenPointToLocalPointInRectangle(panel, {2 * 200.0f, 2 * 420.0f}, local));
    EXPECT_FLOAT_EQ(local.x, 10.0f);
    EXPECT_FLOAT_EQ(local.y, 0.0f);
    // Through the camera: the world point at the camera's centre is the canvas's centre.
    const Vec3 screen = camera->WorldToScreenPoint({1.0f, 2.0f, 0.0f});
    ASSERT_TRUE(camera->ScreenPointToLocalPointInRectangle(ui.canvas.rectTransform(), screen.XY(), local));
    EXPECT_FLOAT_EQ(local.x, 0.0f);
    EXPECT_FLOAT_EQ(local.y, 0.0f);
}

TEST_F(CameraTest, ConversionFailsOffACanvasOrForAVanishedRectangle) {
    GameObject& loose = ui.scene.CreateObject("loose");
    RectTransform& rect = loose.AddComponent<RectTransform>();
    // A marker value: both failed conversions have to leave the output as it was.
    Vec2 local{7, 7};
    // This rectangle has no canvas above it, so there is nothing to measure the screen point
    // against.
    EXPECT_FALSE(camera->ScreenPointToLocalPointInRectangle(rect, {0, 0}, local));
    RectTransform& hidden = ui.Element("hidden", {10, 10});
    // A scale of zero squeezes every local point into one, so no screen point can be turned back
    // into a local one.
    hidden.transform().localScale = {0, 0, 0};
    EXPECT_FALSE(camera->ScreenPointToLocalPointInRectangle(hidden, {0, 0}, local));
    EXPECT_EQ(local, (Vec2{7, 7}));
}

TEST_F(CameraTest, ItShowsTheWholeWindowAtTheCanvasesScale) {
    struct Case {
        const char* name;
        Vec2 window;
        Rect view;  // world units; the camera sits at (1, 2)
    };
    // The view is the window's size divided by the pixels per unit, centred on the camera. The
    // tall window has 64 pixels per unit, so it shows 800 / 64 = 12.5 units of height, from 2 -
    // 6.25 upwards. The wide one has 72 and shows 1280 / 72 = 17.78 units of width.
    const Case cases[] = {
        {"reference size", {360, 640}, {1 - 2.8125f, -3, 5.625f, 10}},
        {"tall: more above and below", {360, 800}, {1 - 2.8125f, 2 - 6.25f, 5.625f, 12.5f}},
        {"wide: more to the sides", {1280, 720}, {1 - 8.888889f, -3, 17.777779f, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.SetWindow(c.window);
        const Rect view = camera->ViewWorldRect();
        EXPECT_NEAR(view.x, c.view.x, 1e-4f);
        EXPECT_NEAR(view.y, c.view.y, 1e-4f);
        EXPECT_NEAR(view.width, c.view.width, 1e-4f);
        EXPECT_NEAR(view.height, c.view.height, 1e-4f);
    }
}

TEST(CoverCameraView, TheSmallestScaleThatCoversTheView) {
    struct Case {
        const char* name;
        Vec2 anchor;
        Rect view;
        float scale;
    };
    // The picture is 4 by 10 around the origin and grows about the anchor. With the anchor at y -3
    // its bottom edge is 2 away and the view's is 3.25 away, so it needs 3.25 / 2 = 1.625; the top
    // would need only 9.25 / 8. The largest need of the four sides counts, and the result is never
    // below 1.
    const Case cases[] = {
        {"the picture's own view", {0, 0}, {-2, -5, 4, 10}, 1.0f},
        {"a smaller view never shrinks it", {0, 0}, {-1, -1, 2, 2}, 1.0f},
        {"taller, about the centre", {0, 0}, {-2, -6.25f, 4, 12.5f}, 1.25f},
        {"wider, about the centre", {0, 0}, {-3, -5, 6, 10}, 1.5f},
        // Growing about a low point needs more to reach the bottom.
        {"taller, about a low anchor", {0, -3}, {-2, -6.25f, 4, 12.5f}, 1.625f},
        {"wider, about a low anchor", {0, -3}, {-3, -5, 6, 10}, 1.5f},
        // The camera turned to a picture beside it (an ending's) sees none of this one.
        {"a view wholly to the right", {0, -3}, {17, -5, 6, 10}, 1.0f},
        {"a view wholly below", {0, -3}, {-2, -20, 4, 10}, 1.0f},
        {"a view only touching its edge", {0, 0}, {2, -5, 4, 10}, 1.0f},
        {"a view overlapping its edge still covers", {0, 0}, {1, -5, 4, 10}, 2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(CoverCameraView::CoverScale({4, 10}, c.anchor, c.view), c.scale);
    }
}

TEST_F(CameraTest, TheMainCameraIsTheTaggedOne) {
    GameObject& other = ui.scene.CreateObject("Other Camera");
    other.AddComponent<Camera>();
    // Being first shows that the tag decides and not the order in the scene.
    other.SetSiblingIndex(0);  // the untagged camera now comes first
    EXPECT_EQ(Camera::Main(ui.scene), camera);
    camera->gameObject().SetActive(false);
    // With the tagged camera inactive, the remaining active one is taken although it has no tag.
    EXPECT_EQ(Camera::Main(ui.scene), other.GetComponent<Camera>());
}

}  // namespace
}  // namespace tp
