/*
 * Draws small lists on a 100 by 100 screen and reads pixels back to check how the SDL device
 * handles rectangles, pictures, fills, clips and text, and what it logs when something is wrong. A
 * typical test builds a command, changes a few fields, passes it to Draw and probes points that
 * lie either well inside a region or right beside its edge. Each fixture test has its own backend,
 * so its raster count starts afresh. The SvgSize tests need no backend and call the size functions
 * directly.
 */
#include <gtest/gtest.h>

#include "BackendTestSupport.hpp"
#include "backend/SpriteCache.hpp"
#include "engine/sys/Log.hpp"
#include "support/PngHeader.hpp"
#include "support/TempFolder.hpp"

namespace tp::testing {
namespace {

// The three primaries sum to 1 per pixel, below the 1.5 that LitPixels asks for, so tests that
// count lit pixels draw in white and tests in these colours probe single points.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

using HeadlessRender = HeadlessTest;

TEST_F(HeadlessRender, ClearColourFillsTheScreen) {
    const PixelImage image = Draw({}, kBlue);
    ASSERT_EQ(image.width, 100);
    ASSERT_EQ(image.height, 100);
    EXPECT_TRUE(ColorNear(image, 0, 0, kBlue));
    EXPECT_TRUE(ColorNear(image, 99, 99, kBlue));
}

// The far edges are exclusive: 10 + 30 = 40 and 20 + 40 = 60, so the last red pixel is (39, 59).
// The four black probes sit one pixel outside each side.
TEST_F(HeadlessRender, SolidRectCoversExactlyItsPixels) {
    const PixelImage image = Draw({RectCommand({10, 20, 30, 40}, kRed)});
    EXPECT_TRUE(ColorNear(image, 10, 20, kRed));
    EXPECT_TRUE(ColorNear(image, 39, 59, kRed));
    EXPECT_TRUE(ColorNear(image, 9, 20, kBlack));
    EXPECT_TRUE(ColorNear(image, 40, 20, kBlack));
    EXPECT_TRUE(ColorNear(image, 10, 19, kBlack));
    EXPECT_TRUE(ColorNear(image, 10, 60, kBlack));
}

TEST_F(HeadlessRender, TranslucentRectBlendsOverWhatIsBelow) {
    const PixelImage image =
        Draw({RectCommand({0, 0, 100, 100}, kWhite), RectCommand({0, 0, 50, 100}, {1, 0, 0, 0.5f})});
    // Half red over white gives red 0.5 + 0.5 = 1 and green and blue 0 + 0.5 = 0.5.
    EXPECT_TRUE(ColorNear(image, 25, 50, {1, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(ColorNear(image, 75, 50, kWhite));
}

TEST_F(HeadlessRender, RotatedRectTurnsAboutItsPivot) {
    DrawCommand bar = RectCommand({20, 40, 60, 20}, kRed);  // wide, centred on (50, 50)
    // The pivot is left at its default, the box's centre. Turned about (50, 50), the 60 by 20 bar
    // covers x 40 to 60 and y 20 to 80, so the probes at y 25 and 75 are hit and those at x 25 and
    // 75 are not.
    bar.rotationDegrees = 90.0f;
    const PixelImage image = Draw({bar});
    EXPECT_TRUE(ColorNear(image, 50, 25, kRed));
    EXPECT_TRUE(ColorNear(image, 50, 75, kRed));
    EXPECT_TRUE(ColorNear(image, 25, 50, kBlack));
    EXPECT_TRUE(ColorNear(image, 75, 50, kBlack));
}

TEST_F(HeadlessRender, PngPictureIsStretchedOverItsBoxAndTinted) {
    // The 8 by 8 picture is stretched tenfold, with its quarters meeting at (50, 50). The probes
    // stay far from that seam, where filtering could mix neighbouring colours.
    DrawCommand quads = ImageCommand("Images/Test/Quads", {10, 10, 80, 80});
    PixelImage image = Draw({quads});
    EXPECT_TRUE(ColorNear(image, 20, 20, kRed));
    EXPECT_TRUE(ColorNear(image, 80, 20, kGreen));
    EXPECT_TRUE(ColorNear(image, 20, 80, kBlue));
    EXPECT_TRUE(ColorNear(image, 80, 80, kWhite));
    EXPECT_TRUE(ColorNear(image, 5, 5, kBlack));

    // The tint multiplies each channel: blue (0, 0, 1) times (1, 1, 0) leaves nothing.
    quads.color = {1, 1, 0, 1};  // the white quarter turns yellow, the blue one black
    image = Draw({quads});
    EXPECT_TRUE(ColorNear(image, 80, 80, {1, 1, 0, 1}));
    EXPECT_TRUE(ColorNear(image, 20, 80, kBlack));
}

TEST_F(HeadlessRender, FlipAndRotationMoveThePicturesQuarters) {
    struct Case {
        const char* name;
        bool flipX;
        float degrees;
        // Where the red quarter, at the top left of the unchanged picture, must end up.
        Vec2 redAt;
    };
    // The last case fixes the order, flip before turn: red goes from top left to top right, then a
    // clockwise quarter takes it to the bottom right. Turning first would bring it back to the top
    // left.
    const Case cases[] = {
        {"flipped", true, 0.0f, {80, 20}},
        {"turned a quarter clockwise", false, 90.0f, {80, 20}},
        {"turned half", false, 180.0f, {80, 80}},
        {"flipped and turned a quarter", true, 90.0f, {80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCommand quads = ImageCommand("Images/Test/Quads", {10, 10, 80, 80});
        quads.flipX = c.flipX;
        quads.rotationDegrees = c.degrees;
        const PixelImage image = Draw({quads});
        EXPECT_TRUE(ColorNear(image, static_cast<int>(c.redAt.x), static_cast<int>(c.redAt.y), kRed));
    }
}

TEST_F(HeadlessRender, LinearFillsShowTheirShareFromTheOrigin) {
    struct Case {
        const char* name;
        FillMethod method;
        int origin;
        Vec2 shown;   // a pixel just inside the shown part
        Vec2 hidden;  // its neighbour just outside
    };
    // Origin 0 is the left or the bottom, 1 the right or the top. Since y grows downwards, a half
    // fill from the bottom shows rows 50 to 99, which puts the edge between y 49 and y 50.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, 0, {49, 50}, {50, 50}},
        {"horizontal from the right", FillMethod::Horizontal, 1, {50, 50}, {49, 50}},
        {"vertical from the bottom", FillMethod::Vertical, 0, {50, 50}, {50, 49}},
        {"vertical from the top", FillMethod::Vertical, 1, {50, 49}, {50, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCommand gauge = ImageCommand("Images/Test/White", {0, 0, 100, 100});
        gauge.fill = c.method;
        gauge.fillOrigin = c.origin;
        gauge.fillAmount = 0.5f;
        const PixelImage image = Draw({gauge});
        EXPECT_TRUE(ColorNear(image, static_cast<int>(c.shown.x), static_cast<int>(c.shown.y), kWhite));
        EXPECT_TRUE(ColorNear(image, static_cast<int>(c.hidden.x), static_cast<int>(c.hidden.y), kBlack));
        // Half of the 10000 pixels, give or take one row or column of 100.
        EXPECT_NEAR(LitPixels(image, {0, 0, 100, 100}), 5000, 100);
    }
}

TEST_F(HeadlessRender, HorizontalFillCutsThePictureWithoutSquashingIt) {
    DrawCommand quads = ImageCommand("Images/Test/Quads", {0, 0, 80, 80});
    quads.fill = FillMethod::Horizontal;
    // The shown part is x 0 to 39, exactly the red quarter's width. Were the whole picture
    // squeezed into it, green would start at x 20 and the probe at x 30 would find it.
    quads.fillAmount = 0.5f;
    const PixelImage image = Draw({quads});
    EXPECT_TRUE(ColorNear(image, 30, 10, kRed));  // still the red quarter, not the green one squeezed in
    EXPECT_TRUE(ColorNear(image, 60, 10, kBlack));
}

TEST_F(HeadlessRender, EmptyAndFullFills) {
    DrawCommand gauge = ImageCommand("Images/Test/White", {0, 0, 100, 100});
    // The counts are exact here, without the slack of the partial fills: an empty fill may not
    // leave a sliver and a full one may not leave a gap, not even along the radial fill's starting
    // edge.
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360}) {
        gauge.fill = method;
        gauge.fillAmount = 0.0f;
        EXPECT_EQ(LitPixels(Draw({gauge}), {0, 0, 100, 100}), 0);
        gauge.fillAmount = 1.0f;
        EXPECT_EQ(LitPixels(Draw({gauge}), {0, 0, 100, 100}), 10000);
    }
}

TEST_F(HeadlessRender, RadialFillSweepsFromItsOrigin) {
    struct Case {
        const char* name;
        float amount;
        int origin;
        bool clockwise;
        bool topLeft, topRight, bottomLeft, bottomRight;  // which quarters are filled
    };
    // Radial origins run 0 bottom, 1 right, 2 top, 3 left. Three quarters clockwise from the top,
    // for instance, passes the top right, bottom right and bottom left and leaves the top left
    // empty.
    const Case cases[] = {
        {"a quarter clockwise from the top", 0.25f, 2, true, false, true, false, false},
        {"a quarter counter-clockwise from the top", 0.25f, 2, false, true, false, false, false},
        {"half clockwise from the bottom", 0.5f, 0, true, true, false, true, false},
        {"half counter-clockwise from the bottom", 0.5f, 0, false, false, true, false, true},
        {"half clockwise from the right", 0.5f, 1, true, false, false, true, true},
        {"three quarters clockwise from the top", 0.75f, 2, true, false, true, true, true},
        {"a quarter clockwise from the left", 0.25f, 3, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawCommand timer = ImageCommand("Images/Test/White", {0, 0, 100, 100});
        timer.fill = FillMethod::Radial360;
        timer.fillAmount = c.amount;
        timer.fillOrigin = c.origin;
        timer.fillClockwise = c.clockwise;
        const PixelImage image = Draw({timer});
        // Each probe is the centre of a quarter, as far as possible from the sweep's edges, which
        // in these cases fall on the lines between quarters.
        EXPECT_TRUE(ColorNear(image, 25, 25, c.topLeft ? kWhite : kBlack));
        EXPECT_TRUE(ColorNear(image, 75, 25, c.topRight ? kWhite : kBlack));
        EXPECT_TRUE(ColorNear(image, 25, 75, c.bottomLeft ? kWhite : kBlack));
        EXPECT_TRUE(ColorNear(image, 75, 75, c.bottomRight ? kWhite : kBlack));
        // The slack of 200 allows for pixels along the two edges of the sweep, each about 50 long.
        EXPECT_NEAR(LitPixels(image, {0, 0, 100, 100}), 10000 * c.amount, 200);
    }
}

TEST_F(HeadlessRender, RadialFillIsTintedAndFollowsRotation) {
    DrawCommand timer = ImageCommand("Images/Test/White", {0, 0, 100, 100});
    // The direction stays at its default, clockwise: a counter-clockwise quarter would be turned
    // to the top right, where black is expected.
    timer.fill = FillMethod::Radial360;
    timer.fillAmount = 0.25f;
    timer.fillOrigin = 2;
    timer.rotationDegrees = 90.0f;  // the top-right quarter turns to the bottom right
    timer.color = kGreen;
    const PixelImage image = Draw({timer});
    EXPECT_TRUE(ColorNear(image, 75, 75, kGreen));
    EXPECT_TRUE(ColorNear(image, 75, 25, kBlack));
}

TEST_F(HeadlessRender, ClipsNestByIntersectionAndPopBack) {
    const DrawCommand everywhere = RectCommand({0, 0, 100, 100}, kRed);
    PixelImage image = Draw({ClipCommand({20, 20, 40, 40}), everywhere, PopCommand()});
    EXPECT_TRUE(ColorNear(image, 20, 20, kRed));
    EXPECT_TRUE(ColorNear(image, 59, 59, kRed));
    EXPECT_TRUE(ColorNear(image, 19, 30, kBlack));
    EXPECT_TRUE(ColorNear(image, 60, 30, kBlack));

    // The clips span 20 to 59 and 40 to 79, so the inner red reaches only 40 to 59. The probe at
    // (70, 70) would be red if the second clip replaced the first instead of being cut by it. Blue
    // is drawn after one pop and fills the outer clip; green needs both pops to appear.
    image = Draw({ClipCommand({20, 20, 40, 40}), ClipCommand({40, 40, 40, 40}), everywhere, PopCommand(),
                  RectCommand({0, 0, 100, 100}, kBlue), PopCommand(), RectCommand({90, 90, 10, 10}, kGreen)});
    EXPECT_TRUE(ColorNear(image, 50, 50, kBlue));  // the inner red was drawn over by the outer clip's blue
    EXPECT_TRUE(ColorNear(image, 25, 25, kBlue));
    EXPECT_TRUE(ColorNear(image, 70, 70, kBlack));  // outside the outer clip
    EXPECT_TRUE(ColorNear(image, 95, 95, kGreen));  // no clip left after the pops
}

TEST_F(HeadlessRender, DisjointClipsDrawNothing) {
    // SDL reads an empty clip rectangle as "no clip"; the device must not.
    const PixelImage image = Draw({ClipCommand({0, 0, 10, 10}), ClipCommand({50, 50, 10, 10}),
                                   RectCommand({0, 0, 100, 100}, kRed), PopCommand(), PopCommand()});
    EXPECT_EQ(LitPixels(image, {0, 0, 100, 100}), 0);
    // Each clip's own box is probed, so that neither clip alone can have let the rectangle
    // through.
    EXPECT_TRUE(ColorNear(image, 5, 5, kBlack));
    EXPECT_TRUE(ColorNear(image, 55, 55, kBlack));
}

TEST_F(HeadlessRender, UnbalancedClipsAreForgivenAtTheEndOfTheList) {
    LogCapture log;
    // A pop with nothing pushed, then a push that is never popped. The next list draws at (50,
    // 50), outside the leftover 10 by 10 clip, and so shows that clips do not carry over into
    // another frame.
    Draw({PopCommand(), ClipCommand({0, 0, 10, 10})});
    const PixelImage image = Draw({RectCommand({0, 0, 100, 100}, kRed)});
    EXPECT_TRUE(ColorNear(image, 50, 50, kRed));
    // At least one warning is asked for, which leaves open whether each of the two mistakes gets
    // its own.
    EXPECT_GE(log.Count(LogLevel::Warning, "clip"), 1);
}

// The first draw gets a raster of its exact size; a size that then animates
// goes through the coarse steps, each shared by the sizes near it.
TEST_F(HeadlessRender, SvgPictureIsRasterisedAtTheDrawnSize) {
    PixelImage image = Draw({ImageCommand("Images/Test/Halves", {0, 0, 80, 40})});
    EXPECT_TRUE(ColorNear(image, 20, 20, kRed));
    EXPECT_TRUE(ColorNear(image, 60, 20, kBlue));
    EXPECT_TRUE(ColorNear(image, 40, 60, kBlack));
    // The two halves are one picture, so one raster serves both; the later counts are measured
    // from here.
    const int rasters = Device().Sprites().RasterCount();
    EXPECT_EQ(rasters, 1);

    Draw({ImageCommand("Images/Test/Halves", {0, 0, 80, 40})});
    EXPECT_EQ(Device().Sprites().RasterCount(), rasters);
    // 81 differs from the exact raster's 80, so a stepped raster is added. 82 rounds up to the
    // same step and adds none, which leaves the count one higher after both draws.
    Draw({ImageCommand("Images/Test/Halves", {0, 0, 81, 40.5f})});
    Draw({ImageCommand("Images/Test/Halves", {0, 0, 82, 41})});  // the same size step
    EXPECT_EQ(Device().Sprites().RasterCount(), rasters + 1);
    // 100 lies beyond the step that served 82, so it needs a third raster. The probe at x 90
    // checks that the blue half has moved out with the new width.
    image = Draw({ImageCommand("Images/Test/Halves", {0, 0, 100, 50})});
    EXPECT_EQ(Device().Sprites().RasterCount(), rasters + 2);
    EXPECT_TRUE(ColorNear(image, 90, 25, kBlue));
}

TEST_F(HeadlessRender, SpriteSizeIsThePicturesOwnSize) {
    // SpriteSize returns an optional, and an empty one never equals a Vec2, so these lines also
    // fail when the picture is not found.
    EXPECT_EQ(Device().SpriteSize("Images/Test/Quads"), (Vec2{8, 8}));
    EXPECT_EQ(Device().SpriteSize("Images/Test/Halves"), (Vec2{20, 10}));
    EXPECT_EQ(Device().SpriteSize("Images/Test/ViewBoxOnly"), (Vec2{30, 15}));
    const auto centimetres = Device().SpriteSize("Images/Test/Centimetres");  // read by the SVG reader itself
    ASSERT_TRUE(centimetres);
    // Only the shape is checked, with some tolerance, because the size in pixels depends on how
    // the reader converts centimetres.
    EXPECT_NEAR(centimetres->x / centimetres->y, 2.0f, 0.05f);
    // 800 is every pixel of the 40 by 20 box.
    EXPECT_EQ(LitPixels(Draw({ImageCommand("Images/Test/Centimetres", {0, 0, 40, 20})}), {0, 0, 100, 100}),
              800);
}

TEST_F(HeadlessRender, MissingOrBrokenPicturesDrawNothingAndWarnOncePerPath) {
    LogCapture log;
    // The order matters: "Images/Test/Broken" is also the beginning of "Images/Test/BrokenRaster",
    // so it has to be counted before the longer path has logged its own warning.
    for (const char* path : {"Images/Test/Nowhere", "Images/Test/Broken", "Images/Test/BrokenRaster"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(Device().SpriteSize(path).has_value());
        for (int i = 0; i < 3; ++i) {
            const PixelImage image = Draw({ImageCommand(path, {0, 0, 100, 100})});
            EXPECT_EQ(LitPixels(image, {0, 0, 100, 100}), 0);
        }
        // One size query and three draws have asked for the path by now, so a single warning means
        // that the failure is remembered.
        EXPECT_EQ(log.Count(LogLevel::Warning, path), 1);
    }
}

TEST_F(HeadlessRender, TextLineDrawsLitPixelsInItsColour) {
    const PixelImage latin = Draw({TextCommand("Time Parcel", {5, 5}, 20)});
    // The thresholds are low on purpose, as the exact number of lit pixels depends on the font's
    // shapes and smoothing. The empty lower half checks that the text stays on its line.
    EXPECT_GT(LitPixels(latin, {5, 5, 95, 30}), 60);
    EXPECT_EQ(LitPixels(latin, {0, 50, 100, 50}), 0);

    const PixelImage japanese = Draw({TextCommand("時を超える小包", {5, 5}, 12)});
    EXPECT_GT(LitPixels(japanese, {5, 5, 95, 20}), 30);

    const PixelImage red = Draw({TextCommand("WWWW", {5, 5}, 20, kRed)});
    // Pure red does not count as lit, so this loop counts by the red channel. Pixels above 0.8 are
    // almost fully covered by a letter, and any noticeable green in them would mean that white
    // glyphs were not tinted properly.
    int reddish = 0;
    for (int y = 5; y < 30; ++y)
        for (int x = 5; x < 95; ++x) {
            const Color c = red.At(x, y);
            if (c.r > 0.8f) {
                ++reddish;
                EXPECT_LT(c.g, 0.05f);
            }
        }
    EXPECT_GT(reddish, 30);
}

TEST_F(HeadlessRender, ScreenshotIsAPngOfTheScreen) {
    tp::test::TempFolder folder;
    const auto file = folder / "shot.png";
    Draw({RectCommand({0, 0, 50, 50}, kRed)});
    ASSERT_TRUE(Device().SaveScreenshot(file.string()));
    const tp::test::PngHeader header = tp::test::ReadPngHeader(file);
    EXPECT_TRUE(header.signature);
    EXPECT_EQ(header.width, 100u);
    EXPECT_EQ(header.height, 100u);

    // Capturing starts after the successful save, so the count covers the failed one alone: it
    // must return false and log one error that names the file.
    LogCapture log;
    EXPECT_FALSE(Device().SaveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_EQ(log.Count(LogLevel::Error, "shot.png"), 1);
}

TEST(SvgSize, ReadsTheDeclaredSize) {
    struct Case {
        const char* svg;
        // Empty when the text gives no usable size.
        std::optional<Vec2> size;
    };
    // A valid viewBox wins over width and height: 20px by 10px with a viewBox of 40 by 20 gives 40
    // by 20. A broken one falls back to the attributes, which count as plain numbers or px;
    // percentages and centimetres do not. Single quotes, comma separators and an XML prolog are
    // accepted, and a viewBox without width gives no size.
    const Case cases[] = {
        {R"(<svg width="20" height="10">)", Vec2{20, 10}},
        {R"(<svg width='20px' height='10px' viewBox='0 0 40 20'>)", Vec2{40, 20}},
        {R"(<svg width="20px" height="10px" viewBox="broken">)", Vec2{20, 10}},
        {R"(<svg width="2cm" height="1cm">)", std::nullopt},
        {R"(<?xml version="1.0"?><svg xmlns="x" viewBox="0 0 30 15">)", Vec2{30, 15}},
        {R"(<svg width="100%" height="100%" viewBox="0,0,64,32">)", Vec2{64, 32}},
        {R"(<svg stroke-width="3" viewBox="0 0 5 6">)", Vec2{5, 6}},
        {R"(<svg>)", std::nullopt},
        {R"(<svg viewBox="0 0 0 10">)", std::nullopt},
        {R"(no picture)", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg);
        EXPECT_EQ(ParseSvgSize(c.svg), c.size);
    }
}

TEST(SvgSize, RasterWidthsStepUpInFewSizes) {
    // Even a width of nothing gets one pixel, since a raster cannot be empty.
    EXPECT_EQ(SpriteCache::RasterWidthFor(0.0f), 1);
    EXPECT_EQ(SpriteCache::RasterWidthFor(1.0f), 1);
    EXPECT_EQ(SpriteCache::RasterWidthFor(100.0f), SpriteCache::RasterWidthFor(101.0f));
    int previous = 0;
    int steps = 0;
    for (float w = 2.0f; w < 4000.0f; w += 1.0f) {
        const int raster = SpriteCache::RasterWidthFor(w);
        // A raster is never narrower than the drawn width, so it is not enlarged, and is at most
        // about a fifth wider. The added 1 leaves room for rounding up at small widths: 2 may give
        // 3, which 2 * 1.2 alone would rule out.
        EXPECT_GE(raster, w);
        EXPECT_LT(raster, w * 1.2f + 1.0f);
        if (raster != previous) ++steps;
        previous = raster;
    }
    // From 2 to 4000 is about 11 doublings, so four steps in each make about 44.
    EXPECT_LT(steps, 50);  // about four per doubling
    // Huge widths are capped. The loop above ends below 4096, so its lower bound holds throughout.
    EXPECT_EQ(SpriteCache::RasterWidthFor(1e9f), 4096);
}

}  // namespace
}  // namespace tp::testing

namespace tp::testing {
namespace {

// Mirrors the picture top to bottom where the draw list has the flag.
template <class Command>
bool SetFlipY(Command& command) {
    // The check depends on the template parameter, so a Command without flipY makes the condition
    // false instead of stopping the build. In a plain function the missing field would be an
    // error.
    if constexpr (requires { command.flipY = true; }) {
        command.flipY = true;
        return true;
    } else {
        return false;
    }
}

TEST_F(HeadlessRender, FlipYMirrorsTopToBottomAlsoUnderAFill) {
    DrawCommand quads = ImageCommand("Images/Test/Quads", {10, 10, 80, 80});
    // GTEST_SKIP returns from the test, so nothing below runs without the flag.
    if (!SetFlipY(quads)) GTEST_SKIP() << "this draw list has no flipY";
    PixelImage image = Draw({quads});
    // Red moves from the top left to the bottom left and blue takes its place.
    EXPECT_TRUE(ColorNear(image, 20, 80, kRed));
    EXPECT_TRUE(ColorNear(image, 20, 20, kBlue));
    quads.fill = FillMethod::Vertical;  // the bottom half stays, showing the mirrored top of the picture
    quads.fillAmount = 0.5f;
    image = Draw({quads});
    // The fill cuts the box on the screen, after mirroring. Cutting the picture first would keep
    // its blue and white half and show that at the top.
    EXPECT_TRUE(ColorNear(image, 20, 80, kRed));
    EXPECT_TRUE(ColorNear(image, 20, 20, kBlack));
}

}  // namespace
}  // namespace tp::testing
