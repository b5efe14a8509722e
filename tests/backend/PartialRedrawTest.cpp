#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "BackendTestSupport.hpp"

namespace tp::testing {
namespace {

using Composition = SdlRenderDevice::Composition;

// A frame that redraws only what changed must leave exactly the pixels a whole
// redraw of the same list leaves, whatever changed between the frames: in place
// (the software renderer) and in a render target (the GPU path).
class PartialRedraw : public ::testing::TestWithParam<Composition> {
protected:
    void SetUp() override {
        _device = SdlRenderDevice::CreateHeadless(200, 240, kTestData, GetParam());
        ASSERT_TRUE(_device);
        ASSERT_EQ(_device->ComposesInTarget(), GetParam() == Composition::Target);
    }
    SdlRenderDevice& Device() { return *_device; }

    DrawList Base() const {
        DrawList list;
        list.clearColor = Color::FromHex(0x203040);
        list.commands = {
            ImageCommand("Images/Test/Halves", {0, 0, 200, 240}),  // scaled over the whole screen
            RectCommand({20, 20, 60, 30}, Color{1, 0, 0, 0.6f}),
            TextCommand("HP 650", {30, 80}, 16),
            ImageCommand("Images/Test/Quads", {120, 120, 40, 40}),
        };
        DrawCommand ring = ImageCommand("Images/Test/White", {40, 150, 50, 50});
        ring.fill = FillMethod::Radial360;
        ring.fillAmount = 0.4f;
        list.commands.push_back(ring);
        DrawCommand turned = RectCommand({140, 30, 30, 30}, Color{0, 1, 0, 1});
        turned.rotationDegrees = 10.0f;
        list.commands.push_back(turned);
        return list;
    }

private:
    std::unique_ptr<SdlRenderDevice> _device;
};

INSTANTIATE_TEST_SUITE_P(Compositions, PartialRedraw,
                         ::testing::Values(Composition::Auto, Composition::Target), [](const auto& info) {
                             return info.param == Composition::Target ? "Target" : "InPlace";
                         });

TEST_P(PartialRedraw, LeavesTheSamePixelsAsAWholeRedraw) {
    struct Change {
        const char* what;
        std::function<void(DrawList&)> apply;
    };
    const std::vector<Change> changes = {
        {"nothing", [](DrawList&) {}},
        {"a translucent rect's colour",
         [](DrawList& l) {
             l.commands[1].color = {0, 0, 1, 0.6f};
         }},
        {"a text", [](DrawList& l) { l.commands[2].text = "HP 649"; }},
        {"a picture moved", [](DrawList& l) { l.commands[3].dest.x += 7; }},
        {"a picture moved less than a pixel", [](DrawList& l) { l.commands[3].dest.x += 0.3f; }},
        {"a picture moved onto the next pixel", [](DrawList& l) { l.commands[3].dest.y += 0.6f; }},
        {"a text moved less than a pixel", [](DrawList& l) { l.commands[2].dest.y -= 0.4f; }},
        {"a radial fill", [](DrawList& l) { l.commands[4].fillAmount = 0.75f; }},
        {"a rotation", [](DrawList& l) { l.commands[5].rotationDegrees = 35.0f; }},
        {"a command added",
         [](DrawList& l) {
             l.commands.push_back(RectCommand({0, 0, 10, 10}, Color::White()));
         }},
        {"a command shown in the middle (a blink)",
         [](DrawList& l) {
             l.commands.insert(l.commands.begin() + 2, RectCommand({50, 60, 12, 8}, Color{1, 1, 0, 0.7f}));
         }},
        {"a command hidden from the middle", [](DrawList& l) { l.commands.erase(l.commands.begin() + 3); }},
        {"changes far apart",
         [](DrawList& l) {
             l.commands[1].dest.x -= 3;
             l.commands[3].dest.y += 5;
         }},
    };
    SdlRenderDevice& device = Device();
    device.Present(Base());
    for (const Change& change : changes) {
        DrawList list = Base();
        change.apply(list);
        device.Present(list);
        const PixelImage partial = device.ReadPixels();
        const PixelImage whole = device.Capture();
        ASSERT_EQ(partial.rgba.size(), whole.rgba.size());
        EXPECT_TRUE(partial.rgba == whole.rgba) << "after " << change.what;
        device.Present(Base());  // and back again
        const PixelImage back = device.ReadPixels();
        EXPECT_TRUE(back.rgba == device.Capture().rgba) << "back from " << change.what;
    }
}

// Small things that move, appear or vanish far apart redraw only their own
// pixels, not the hull around them nor the whole screen.
TEST_P(PartialRedraw, SmallChangesRedrawOnlyTheirOwnPixels) {
    DrawList base;
    base.clearColor = Color::FromHex(0x203040);
    base.commands = {RectCommand({0, 0, 200, 240}, Color::FromHex(0x405060)),
                     ImageCommand("Images/Test/Quads", {10, 10, 4, 4}),
                     ImageCommand("Images/Test/Quads", {180, 220, 4, 4}),
                     RectCommand({100, 100, 6, 6}, Color{1, 1, 1, 0.5f})};
    struct Change {
        const char* what;
        std::function<void(DrawList&)> apply;
        std::int64_t most;  // pixels
    };
    const std::vector<Change> changes = {
        {"nothing", [](DrawList&) {}, 0},
        {"two motes in opposite corners",
         [](DrawList& l) {
             l.commands[1].dest.x += 1;
             l.commands[2].dest.y -= 1;
         },
         2 * 12 * 12},
        {"a lid shown",
         [](DrawList& l) {
             l.commands.insert(l.commands.begin() + 2, RectCommand({60, 60, 8, 4}, Color::White()));
         },
         14 * 10},
        {"a mark hidden", [](DrawList& l) { l.commands.pop_back(); }, 12 * 12},
        {"motes moved less than rounds to another pixel",
         [](DrawList& l) {
             l.commands[1].dest.x += 0.2f;
             l.commands[3].dest.y -= 0.3f;
         },
         0},
        {"a mote moved half a pixel onto the next", [](DrawList& l) { l.commands[2].dest.x += 0.5f; },
         12 * 12},
    };
    SdlRenderDevice& device = Device();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        device.Present(base);
        DrawList list = base;
        change.apply(list);
        device.Present(list);
        EXPECT_LE(device.LastRedrawnPixels(), change.most);
        EXPECT_EQ(device.LastPresented(), change.most > 0);
        const PixelImage partial = device.ReadPixels();
        EXPECT_TRUE(partial.rgba == device.Capture().rgba);
    }
}

// A tall picture's raster is made for its box's width, rounded up, and comes out
// up to two pixels taller than the box; at the box's own shape it is still copied
// 1:1, so that a mote passing over it redraws the mote, not the whole picture.
TEST_P(PartialRedraw, AMoteOverATallPictureRedrawsOnlyTheMote) {
    DrawList base;
    base.clearColor = Color::FromHex(0x203040);
    // 100.4 wide: a raster 101 x 180 for a box 178.5 high.
    base.commands = {ImageCommand("Images/Test/Tall", {0, 0, 100.4f, 100.4f * 16.0f / 9.0f}),
                     ImageCommand("Images/Test/Quads", {40, 60, 4, 4})};
    SdlRenderDevice& device = Device();
    device.Present(base);
    DrawList moved = base;
    moved.commands[1].dest.x += 1;
    device.Present(moved);
    EXPECT_LE(device.LastRedrawnPixels(), 12 * 12);
    EXPECT_TRUE(device.ReadPixels().rgba == device.Capture().rgba);
}

// A picture that breathes (grows and shrinks by a pixel or two) is drawn
// stretched; a mote passing over it between breaths still redraws only the
// mote, and every frame looks as a whole redraw of it does.
TEST_P(PartialRedraw, AMoteOverAStretchedPictureRedrawsOnlyTheMote) {
    DrawList base;
    base.clearColor = Color::FromHex(0x203040);
    // Drawn wider than its raster is tall for: a 120 x 213 raster over a 150 high box.
    base.commands = {ImageCommand("Images/Test/Tall", {20, 20, 120, 150}),
                     ImageCommand("Images/Test/Quads", {60, 80, 4, 4})};
    SdlRenderDevice& device = Device();
    device.Present(base);
    struct Step {
        const char* what;
        std::function<void(DrawList&)> apply;
        std::int64_t most;  // pixels redrawn
    };
    const std::vector<Step> steps = {
        {"the picture grows a pixel", [](DrawList& l) { l.commands[0].dest.height += 1.4f; }, 130 * 160},
        {"a mote moves over it", [](DrawList& l) { l.commands[1].dest.x += 1; }, 12 * 12},
        {"it moves again", [](DrawList& l) { l.commands[1].dest.y += 1; }, 12 * 12},
        {"the picture grows another", [](DrawList& l) { l.commands[0].dest.height += 1.2f; }, 130 * 160},
        {"and the mote moves on", [](DrawList& l) { l.commands[1].dest.x += 1; }, 12 * 12},
    };
    DrawList list = base;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.apply(list);
        device.Present(list);
        EXPECT_TRUE(device.LastPresented());
        EXPECT_LE(device.LastRedrawnPixels(), step.most);
        EXPECT_TRUE(device.ReadPixels().rgba == device.Capture().rgba);
    }
}

// A frame that looks like the last one is not shown; one after the frame's
// pixels were lost (the window uncovered, the render targets or the whole device
// reset) is drawn whole and shown, and looks as before.
TEST_P(PartialRedraw, AStillFrameShowsNothingAndALostFrameIsDrawnWhole) {
    SdlRenderDevice& device = Device();
    const DrawList list = Base();
    device.Present(list);
    const PixelImage before = device.ReadPixels();
    const std::uint64_t shown = device.PresentCount();
    for (int i = 0; i < 3; ++i) device.Present(list);
    EXPECT_EQ(device.PresentCount(), shown);
    EXPECT_FALSE(device.LastPresented());
    EXPECT_EQ(device.LastRedrawnPixels(), 0);

    const std::int64_t screen = 200 * 240;
    struct Loss {
        const char* what;
        std::function<void(SdlRenderDevice&)> apply;
    };
    const std::vector<Loss> losses = {
        {"the window uncovered", [](SdlRenderDevice& d) { d.Invalidate(); }},
        {"the render targets reset", [](SdlRenderDevice& d) { d.OnTargetsReset(); }},
        {"the device reset", [](SdlRenderDevice& d) { d.OnDeviceReset(); }},
    };
    for (const Loss& loss : losses) {
        SCOPED_TRACE(loss.what);
        loss.apply(device);
        device.Present(list);
        EXPECT_TRUE(device.LastPresented());
        EXPECT_EQ(device.LastRedrawnPixels(), screen);
        EXPECT_TRUE(device.ReadPixels().rgba == before.rgba);
    }
}

}  // namespace
}  // namespace tp::testing
