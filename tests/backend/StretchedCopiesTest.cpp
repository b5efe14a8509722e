/*
 * Checks a cache of pictures stretched to a drawn size by drawing with a software renderer and
 * reading pixels back from the surface behind it. The fixture builds the surface, then the
 * renderer on it, then the picture, and the tests ask a fresh cache for copies by key, picture,
 * source part and size. They pin down what a copy holds, when a new stretch is made or an old copy
 * dropped, when nothing is returned, and that the renderer's and the picture's own state survive a
 * stretch.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstring>
#include <vector>

#include "backend/SdlHandles.hpp"
#include "backend/StretchedCopies.hpp"

namespace tp::testing {
namespace {

// A software renderer over a small surface, and a 4 x 4 picture: red on the
// left half, half-transparent blue on the right.
class StretchedCopiesTest : public ::testing::Test {
protected:
    // Order matters: the renderer draws into the surface and the texture belongs to the renderer.
    // The fatal asserts stop the setup at the first null handle, so later calls never receive one.
    void SetUp() override {
        _target.reset(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_TRUE(_target);
        _renderer.reset(SDL_CreateSoftwareRenderer(_target.get()));
        ASSERT_TRUE(_renderer);
        _picture.reset(
            SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4));
        ASSERT_TRUE(_picture);
        Uint32 pixels[16];
        // The column is i % 4, so columns 0 and 1 get opaque red and columns 2 and 3 get blue with
        // alpha 0x80. For example i = 6 is row 1, column 2, and comes out blue.
        for (int i = 0; i < 16; ++i) pixels[i] = i % 4 < 2 ? 0xFFFF0000u : 0x800000FFu;
        SDL_UpdateTexture(_picture.get(), nullptr, pixels, 4 * 4);
        // Blending is set explicitly because the first test later checks that a stretch leaves
        // this mode in place.
        SDL_SetTextureBlendMode(_picture.get(), SDL_BLENDMODE_BLEND);
    }

    SDL_Renderer* Renderer() { return _renderer.get(); }
    SDL_Texture* Picture() { return _picture.get(); }

    // The pixel (ARGB) the copy holds at (x, y), copied alone onto black.
    Uint32 PixelOf(const StretchedCopies::Copy& copy, int x, int y) {
        SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, 255);
        SDL_RenderClear(Renderer());
        // Without blending the copy's own alpha reaches the surface. With blending on, a
        // half-transparent blue would be mixed with the black, and the alpha compared by the tests
        // would be lost. The mode stays changed on the copy's texture afterwards.
        SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_NONE);
        // The same rectangle is source and destination, so the copy is drawn unscaled and (x, y)
        // on the surface is (x, y) in the texture.
        SDL_RenderCopy(Renderer(), copy.texture, &copy.src, &copy.src);
        // SDL may queue draw commands, so the queue has to be run before the surface memory is
        // read.
        SDL_RenderFlush(Renderer());
        Uint32 pixel = 0;
        // Rows are pitch bytes apart, which may be more than width * 4, and a pixel takes 4 bytes.
        std::memcpy(&pixel, static_cast<const Uint8*>(_target->pixels) + y * _target->pitch + x * 4, 4);
        return pixel;
    }

private:
    // Members are destroyed in reverse order, so the texture goes before its renderer and the
    // renderer before the surface it draws into. Keep this order.
    sdl::Surface _target;
    sdl::Renderer _renderer;
    sdl::Texture _picture;
};

constexpr SDL_Rect kWhole{0, 0, 4, 4};

TEST_F(StretchedCopiesTest, HoldsThePicturesOwnPixelsWithoutItsTintOrBlend) {
    StretchedCopies copies(Renderer());
    // A tint the caller set for its last draw must not be stretched into the copy.
    SDL_SetTextureColorMod(Picture(), 10, 20, 30);
    // With the tint or this alpha applied, the red read back below could not be 0xFFFF0000.
    SDL_SetTextureAlphaMod(Picture(), 40);
    const auto copy = copies.Get(1, Picture(), kWhole, 20, 10);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->src.w, 20);
    EXPECT_EQ(copy->src.h, 10);
    // Four columns stretched to 20 give 5 pixels to a column: x = 2 falls in column 0, which is
    // red, and x = 17 in column 3, which is blue. Both points lie well away from the colour edge
    // at x = 10.
    EXPECT_EQ(PixelOf(*copy, 2, 5), 0xFFFF0000u);
    // The mask keeps alpha and blue and ignores red and green.
    EXPECT_EQ(PixelOf(*copy, 17, 5) & 0xFF0000FFu, 0x800000FFu);
    // The picture keeps what the caller set.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetTextureColorMod(Picture(), &r, &g, &b);
    SDL_GetTextureAlphaMod(Picture(), &a);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(Picture(), &mode);
    EXPECT_EQ((std::array<int, 4>{r, g, b, a}), (std::array<int, 4>{10, 20, 30, 40}));
    EXPECT_EQ(mode, SDL_BLENDMODE_BLEND);
}

TEST_F(StretchedCopiesTest, StretchesOncePerSizeAndFollowsASizeThatMovesOn) {
    StretchedCopies copies(Renderer());
    struct Step {
        const char* what;
        int width;
        int height;
        // When true, EndFrame runs before the request, so the step opens a new frame. Otherwise it
        // shares the frame of the step before it.
        bool nextFrame;
        std::size_t stretches;  // made so far
        std::size_t kept;
    };
    // The counts are running totals over one cache, so the order of the rows matters. At 20 x 31
    // the stretches rise to 2 while one copy is kept: the new size took the place of the 20 x 30
    // one, unused in that frame. At 24 x 36 the 20 x 31 copy was already drawn in the same frame,
    // so both stay.
    const std::vector<Step> steps = {
        {"first drawn", 20, 30, false, 1, 1},
        {"drawn again in the frame", 20, 30, false, 1, 1},
        {"the next frame, the same size", 20, 30, true, 1, 1},
        {"the next frame, a pixel taller (a breath)", 20, 31, true, 2, 1},
        {"a second size in the same frame", 24, 36, false, 3, 2},
        {"both again the next frame", 20, 31, true, 3, 2},
        {"", 24, 36, false, 3, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.nextFrame) copies.EndFrame();
        ASSERT_TRUE(copies.Get(1, Picture(), kWhole, step.width, step.height));
        EXPECT_EQ(copies.Stretches(), step.stretches);
        EXPECT_EQ(copies.Size(), step.kept);
    }
    // Another picture, or another part of it, is another copy.
    EXPECT_TRUE(copies.Get(2, Picture(), kWhole, 20, 31));
    EXPECT_TRUE(copies.Get(1, Picture(), SDL_Rect{0, 0, 2, 4}, 20, 31));
    EXPECT_EQ(copies.Size(), 4u);
    // Copies not drawn for a while go.
    for (int i = 0; i < 40; ++i) copies.EndFrame();
    EXPECT_EQ(copies.Size(), 0u);
}

TEST_F(StretchedCopiesTest, GivesNothingPastItsBudgetOrForNothingToStretch) {
    // At 4 bytes a pixel a 40 x 40 copy takes 6400 bytes, so a second one would bring the total to
    // 12800, over 10000.
    StretchedCopies copies(Renderer(), 10000);  // room for one 40 x 40 copy
    EXPECT_TRUE(copies.Get(1, Picture(), kWhole, 40, 40));
    EXPECT_FALSE(copies.Get(2, Picture(), kWhole, 40, 40)) << "past the budget";
    // A null picture, a zero width to draw and a source part of zero width are each refused. The
    // size check after them shows that no refused request left an entry behind.
    EXPECT_FALSE(copies.Get(3, nullptr, kWhole, 10, 10));
    EXPECT_FALSE(copies.Get(3, Picture(), kWhole, 0, 10));
    EXPECT_FALSE(copies.Get(3, Picture(), SDL_Rect{0, 0, 0, 4}, 10, 10));
    EXPECT_EQ(copies.Size(), 1u);
}

// Stretching draws into a target of its own; the frame being drawn gets its
// own target and clip back.
TEST_F(StretchedCopiesTest, LeavesTheRenderersTargetAndClipAsTheyWere) {
    sdl::Texture frame(
        SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 64, 64));
    ASSERT_TRUE(frame);
    StretchedCopies copies(Renderer());
    for (SDL_Texture* target : {static_cast<SDL_Texture*>(nullptr), frame.get()}) {
        SCOPED_TRACE(target == nullptr ? "drawing to the output" : "drawing into a target");
        ASSERT_EQ(SDL_SetRenderTarget(Renderer(), target), 0);
        // The clip is set after the target because SDL keeps a separate clip for the output and
        // for a texture target.
        const SDL_Rect clip{5, 6, 20, 21};
        SDL_RenderSetClipRect(Renderer(), &clip);
        // A different key for each target forces a real stretch both times. With the same key the
        // second pass could be answered from the cache without touching the target.
        ASSERT_TRUE(copies.Get(target == nullptr ? 1 : 2, Picture(), kWhole, 30, 30));
        EXPECT_EQ(SDL_GetRenderTarget(Renderer()), target);
        SDL_Rect now{};
        SDL_RenderGetClipRect(Renderer(), &now);
        EXPECT_TRUE(SDL_RenderIsClipEnabled(Renderer()));
        EXPECT_EQ((std::array<int, 4>{now.x, now.y, now.w, now.h}), (std::array<int, 4>{5, 6, 20, 21}));
    }
    // The last pass leaves the frame texture bound, so it is unbound before it is destroyed at the
    // end of the test.
    SDL_SetRenderTarget(Renderer(), nullptr);
}

}  // namespace
}  // namespace tp::testing
