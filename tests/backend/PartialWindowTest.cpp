#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "BackendTestSupport.hpp"
#include "XWindowPixels.hpp"

namespace tp::testing {
namespace {

// A window that shows only what changed must keep showing what a whole redraw
// shows, frame after frame: on OpenGL emulated on the CPU (the frame stays in
// the back buffer and parts of it are shown) and on the software renderer (the
// changed rectangles of the window's surface are put to the window). ctest runs
// it under Xvfb, where OpenGL is llvmpipe.
class PartialWindow : public ::testing::TestWithParam<const char*> {
protected:
    static constexpr int kWidth = 200;
    static constexpr int kHeight = 240;

    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display";
        const bool software = std::string(GetParam()) == "software";
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        _window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_SHOWN);
        ASSERT_NE(_window, nullptr) << SDL_GetError();
        SDL_Renderer* renderer =
            SDL_CreateRenderer(_window, -1, software ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
        if (renderer == nullptr) GTEST_SKIP() << "no " << GetParam() << " renderer: " << SDL_GetError();
        _device = std::make_unique<SdlRenderDevice>(renderer, kTestData);
        if (software)
            ASSERT_STREQ(_device->RendererName(), "software");
        else if (!_device->ShowsPartsOfBackBuffer())
            GTEST_SKIP() << "OpenGL here is not emulated on the CPU";
        _shown = std::make_unique<XWindowPixels>(_window);
        ASSERT_TRUE(_shown->Valid());
    }

    void TearDown() override {
        _shown.reset();
        _device.reset();
        if (_window != nullptr) SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SdlRenderDevice& Device() { return *_device; }
    const XWindowPixels& Shown() const { return *_shown; }

    // A change to the base list, presented after the step before it.
    struct Step {
        const char* what;
        std::function<void(DrawList&)> apply;
    };
    // After each step the window shows exactly what a whole redraw draws.
    void ExpectEveryStepShownAsDrawn(const DrawList& base, const std::vector<Step>& steps);

private:
    SDL_Window* _window = nullptr;
    std::unique_ptr<SdlRenderDevice> _device;
    std::unique_ptr<XWindowPixels> _shown;
};

bool SameColours(const std::vector<std::uint8_t>& shown, const PixelImage& drawn) {
    if (shown.size() != drawn.rgba.size()) return false;
    for (std::size_t i = 0; i < shown.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            if (shown[i + c] != drawn.rgba[i + c]) return false;
    return true;
}

void PartialWindow::ExpectEveryStepShownAsDrawn(const DrawList& base, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        DrawList list = base;
        step.apply(list);
        Device().Present(list);
        EXPECT_TRUE(SameColours(Shown().Read(kWidth, kHeight), Device().Capture()));
        EXPECT_EQ(Shown().Errors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Renderers, PartialWindow, ::testing::Values("opengl", "software"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(PartialWindow, ShowsTheWholeFrameAfterEveryPartialPresent) {
    DrawList base;
    base.clearColor = Color::FromHex(0x203040);
    base.commands = {ImageCommand("Images/Test/Halves", {0, 0, kWidth, kHeight}),
                     RectCommand({20, 20, 60, 30}, Color{1, 0, 0, 0.6f}), TextCommand("HP 650", {30, 80}, 16),
                     ImageCommand("Images/Test/Quads", {120, 120, 40, 40})};
    const std::vector<Step> steps = {
        {"the first frame, whole", [](DrawList&) {}},
        {"a text changed", [](DrawList& l) { l.commands[2].text = "HP 649"; }},
        {"a picture moved near the bottom", [](DrawList& l) { l.commands[3].dest.y = 195; }},
        {"a rect at the top edge", [](DrawList& l) { l.commands[1].dest.y = 0; }},
        // X refuses a rectangle to show that leaves the window.
        {"a picture half out of the window",
         [](DrawList& l) {
             l.commands[3].dest.x = 180;
             l.commands[3].dest.y = -20;
         }},
        {"back to the start", [](DrawList&) {}},
    };
    ExpectEveryStepShownAsDrawn(base, steps);
}

// A GPU redraws every changed region in one pass, each 1:1 copy cut to the
// regions it reaches and copies of one picture drawn together; what is scaled,
// turned, mirrored or filled round is drawn under each region's clip instead.
// Whatever the mix, the window must show what a whole redraw draws.
TEST_P(PartialWindow, RedrawsManyChangesInOnePassAsAWholeRedrawDraws) {
    DrawList base;
    base.clearColor = Color::FromHex(0x102030);
    base.commands = {ImageCommand("Images/Test/Halves", {0, 0, kWidth, kHeight}),  // scaled
                     RectCommand({20, 20, 60, 30}, Color{1, 0, 0, 0.6f})};
    for (int i = 0; i < 6; ++i)  // motes of one picture, far apart
        base.commands.push_back(
            ImageCommand("Images/Test/Quads", {10.0f + 30.0f * i, 60.0f + 25.0f * i, 8, 8}));
    base.commands.push_back(TextCommand("HP 650", {30, 200}, 16));
    base.commands.push_back(ClipCommand({100, 100, 60, 40}));
    base.commands.push_back(ImageCommand("Images/Test/Quads", {130, 120, 40, 40}));  // cut by the clip
    base.commands.push_back(PopCommand());
    DrawCommand ring = ImageCommand("Images/Test/White", {150, 170, 40, 40});
    ring.fill = FillMethod::Radial360;
    ring.fillAmount = 0.4f;
    base.commands.push_back(ring);
    DrawCommand turned = RectCommand({140, 30, 30, 30}, Color{0, 1, 0, 0.8f});
    turned.rotationDegrees = 10.0f;
    base.commands.push_back(turned);
    DrawCommand mirrored = ImageCommand("Images/Test/Quads", {60, 150, 24, 24});
    mirrored.flipX = true;
    base.commands.push_back(mirrored);
    // A still picture whose corner a changing mark's region cuts.
    base.commands.push_back(ImageCommand("Images/Test/Quads", {150, 80, 8, 8}));
    base.commands.push_back(RectCommand({155, 84, 3, 3}, Color::White()));
    const std::size_t firstMote = 2;
    const std::size_t text = 8;
    const std::size_t clipped = 10;

    const std::vector<Step> steps = {
        {"the first frame, whole", [](DrawList&) {}},
        {"every mote moved a pixel",
         [&](DrawList& l) {
             for (std::size_t i = firstMote; i < firstMote + 6; ++i) l.commands[i].dest.y += 1;
         }},
        {"motes and a text far apart",
         [&](DrawList& l) {
             l.commands[firstMote].dest.x += 3;
             l.commands[firstMote + 5].dest.x -= 2;
             l.commands[text].text = "HP 649";
         }},
        {"a picture moved inside its clip", [&](DrawList& l) { l.commands[clipped].dest.x -= 15; }},
        {"a mote over the scaled picture's edge", [&](DrawList& l) { l.commands[firstMote].dest.x = -4; }},
        {"the ring filled further", [](DrawList& l) { l.commands.end()[-5].fillAmount = 0.8f; }},
        {"the rect turned", [](DrawList& l) { l.commands.end()[-4].rotationDegrees = 40.0f; }},
        {"the mirror moved", [](DrawList& l) { l.commands.end()[-3].dest.x += 5; }},
        {"a mark over a still picture's corner",
         [](DrawList& l) {
             l.commands.back().color = {0, 0, 0, 1};
         }},
        {"a translucent rect's colour",
         [](DrawList& l) {
             l.commands[1].color = {0, 0, 1, 0.5f};
         }},
        {"back to the start", [](DrawList&) {}},
    };
    ExpectEveryStepShownAsDrawn(base, steps);
}

int ThreadsNamed(const std::string& prefix) {
    int count = 0;
    std::error_code ec;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", ec)) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (name.rfind(prefix, 0) == 0) ++count;
    }
    return count;
}

// Mesa's CPU rasteriser starts a thread per core unless told otherwise before its
// GL is first set up, and every draw wakes them all: the game window asks for two.
// (A process of its own: a GL set up by another test in it would count.)
TEST(GameWindowOnMesa, StartsTwoRasteriserThreads) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display";
    if (std::getenv("LP_NUM_THREADS") != nullptr) GTEST_SKIP() << "LP_NUM_THREADS is set from outside";
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    BackendOptions options;
    options.size = {200, 240};
    options.sound = false;
    options.assetRoot = kTestData;
    auto backend = Backend::Create(options);
    ASSERT_NE(backend, nullptr);
    const int threads = ThreadsNamed("llvmpipe");
    if (threads == 0) GTEST_SKIP() << "OpenGL here is not Mesa's llvmpipe";
    EXPECT_EQ(threads, 2);
}

}  // namespace
}  // namespace tp::testing
