/*
 * Builds draw lists by hand and renders them through a headless backend, so that a test can look
 * at the resulting pixels. The command builders set the fields their kind needs and leave the
 * others at DrawCommand's defaults; a test may change the returned copy before drawing it. The
 * fixture creates a new backend for each test, and its Draw presents one list and captures the
 * screen straight after.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/Backend.hpp"

namespace tp::testing {

inline const std::filesystem::path kTestData = std::filesystem::path(TP_SOURCE_DIR) / "tests" / "data";

inline DrawCommand RectCommand(Rect dest, Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Rect;
    c.dest = dest;
    c.color = color;
    return c;
}

inline DrawCommand ImageCommand(std::string sprite, Rect dest) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Image;
    c.sprite = std::move(sprite);
    c.dest = dest;
    return c;
}

// The box gets a corner but no width or height; the size of the letters is given by pixelSize
// alone.
inline DrawCommand TextCommand(std::string text, Vec2 at, float pixelSize, Color color = Color::White()) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::TextLine;
    c.text = std::move(text);
    c.dest = {at.x, at.y, 0, 0};
    c.fontPixelSize = pixelSize;
    c.color = color;
    return c;
}

inline DrawCommand ClipCommand(Rect dest) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::ClipPush;
    c.dest = dest;
    return c;
}

inline DrawCommand PopCommand() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::ClipPop;
    return c;
}

// Alpha is not compared. The tolerance of 0.03 is about 7 steps of 255, enough for a half blend
// stored as 128/255 = 0.502.
inline ::testing::AssertionResult ColorNear(const PixelImage& image, int x, int y, Color expected,
                                            float tolerance = 0.03f) {
    const Color c = image.At(x, y);
    if (std::abs(c.r - expected.r) <= tolerance && std::abs(c.g - expected.g) <= tolerance &&
        std::abs(c.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is (" << c.r << ", " << c.g << ", " << c.b << "), expected ("
           << expected.r << ", " << expected.g << ", " << expected.b << ")";
}

// A headless backend over the test pictures.
class HeadlessTest : public ::testing::Test {
protected:
    // The screen in pixels; a fixture that needs more room says so.
    virtual Vec2 ScreenSize() const { return {100, 100}; }
    void SetUp() override {
        BackendOptions options;
        options.headless = true;
        options.size = ScreenSize();
        options.assetRoot = kTestData;
        backend = Backend::Create(options);
        // A fatal failure in SetUp keeps the test body from running, so Device() never
        // dereferences a null backend.
        ASSERT_TRUE(backend);
    }
    SdlRenderDevice& Device() { return backend->Device(); }
    PixelImage Draw(std::vector<DrawCommand> commands, Color clear = Color::Black()) {
        DrawList list;
        list.clearColor = clear;
        list.commands = std::move(commands);
        Device().Present(list);
        return Device().Capture();
    }
    // Pixels in the box brighter than half.
    static int LitPixels(const PixelImage& image, Rect box) {
        // The box is half open: {10, 20, 30, 40} counts x 10 to 39 and y 20 to 59. Pure red, green
        // or blue sums to 1 and is not counted; white (3) and yellow (2) are.
        int lit = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.yMax()); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.xMax()); ++x) {
                const Color c = image.At(x, y);
                if (c.r + c.g + c.b > 1.5f) ++lit;
            }
        return lit;
    }

    std::unique_ptr<Backend> backend;
};

}  // namespace tp::testing
