/*
 * Checks text from measuring to drawing: widths and line heights, the choice of the default font,
 * the cache of drawn lines, and the library that opens font faces. The device tests send draw
 * lists through Present and watch the cache's hit and miss counters, while the font tests build
 * their own libraries and compare measurements, rendered pixels and log counts. The default font
 * depends on an environment variable, so tests that rely on a certain choice set it for their own
 * scope first. Some skip when the font they need is not installed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "BackendTestSupport.hpp"
#include "backend/FontLibrary.hpp"
#include "backend/FontLocator.hpp"
#include "backend/SdlHandles.hpp"
#include "backend/TextLineCache.hpp"
#include "engine/sys/Log.hpp"
#include "support/TempFolder.hpp"

namespace tp::testing {
namespace {

using TextMetricsTest = HeadlessTest;
using LineCache = HeadlessTest;

TEST_F(TextMetricsTest, WidthsGrowWithTextAndSize) {
    TextMetrics& m = Device().Text();
    // The second argument names the font family, and an empty name asks for the default font. An
    // empty text has no width at all.
    EXPECT_EQ(m.MeasureWidth("", "", 20), 0.0f);
    EXPECT_GT(m.MeasureWidth("WWWW", "", 20), m.MeasureWidth("iiii", "", 20));
    EXPECT_GT(m.MeasureWidth("abcdef", "", 20), m.MeasureWidth("abc", "", 20));
    const float small = m.MeasureWidth("Time Parcel", "", 20);
    const float large = m.MeasureWidth("Time Parcel", "", 40);
    EXPECT_GT(small, 40.0f);
    // Twice the size should give about twice the width. The tolerance leaves room for glyph
    // advances being rounded differently at the two sizes.
    EXPECT_NEAR(large / small, 2.0f, 0.15f);
}

TEST_F(TextMetricsTest, JapaneseIsMeasuredAtAboutOneEmACharacter) {
    const float width = Device().Text().MeasureWidth("時を超える小包", "", 20);
    // Seven characters at size 20 come to 140, and a tenth of that is allowed either way.
    EXPECT_NEAR(width, 7 * 20.0f, 14.0f);
}

TEST_F(TextMetricsTest, LineHeightFitsTheSize) {
    TextMetrics& m = Device().Text();
    const float h20 = m.LineHeight("", 20);
    EXPECT_GE(h20, 20.0f);
    EXPECT_LE(h20, 40.0f);
    // Slightly less than double is accepted, since line heights may be rounded at both sizes.
    EXPECT_GT(m.LineHeight("", 40), h20 * 1.8f);
}

TEST_F(TextMetricsTest, UnknownFontFallsBackToTheDefaultWithOneWarning) {
    LogCapture log;
    TextMetrics& m = Device().Text();
    const float fallback = m.MeasureWidth("Time Parcel", "No Such Family Anywhere", 20);
    // A different text with the same missing family: the warning must be tied to the family, not
    // repeated for each text measured.
    m.MeasureWidth("Again", "No Such Family Anywhere", 20);
    EXPECT_EQ(fallback, m.MeasureWidth("Time Parcel", "", 20));
    EXPECT_EQ(log.Count(LogLevel::Warning, "No Such Family Anywhere"), 1);
}

// Sets an environment variable for one test.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string before setenv runs, because the pointer from
        // getenv may no longer be valid once the environment changes.
        if (const char* old = std::getenv(name)) _old = old;
        ::setenv(name, value, 1);
    }
    // Puts back the old value, or removes the variable if it was not set before. Nested scopes
    // unwind correctly because the last one made is destroyed first.
    ~ScopedEnv() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // The pointer is kept, not the text, so the name must outlive this object. The tests pass
    // string literals.
    const char* _name;
    // Empty means the variable was not set, which differs from being set to an empty string.
    std::optional<std::string> _old;
};

TEST(FontLocatorTest, DefaultIsAJapaneseFontUnlessOverridden) {
    {
        // An empty value counts as no override, so this holds whatever the caller's environment
        // has set. Each override below sits in its own block so that it is undone before the next
        // one starts.
        ScopedEnv none("TIMEPARCEL_FONT", "");
        const auto face = FontLocator::FindDefault();
        ASSERT_TRUE(face) << "no Japanese font installed (fonts-noto-cjk)";
        EXPECT_EQ(face->family, "Noto Sans CJK JP");
    }
    const auto dejavu = FontLocator::FindFamily("DejaVu Sans");
    if (!dejavu) GTEST_SKIP() << "DejaVu Sans is not installed";
    {
        // The variable accepts a font file path here and a family name in the next block, and both
        // must lead to the same file.
        ScopedEnv byFile("TIMEPARCEL_FONT", dejavu->file.c_str());
        EXPECT_EQ(FontLocator::FindDefault()->file, dejavu->file);
    }
    {
        ScopedEnv byFamily("TIMEPARCEL_FONT", "DejaVu Sans");
        EXPECT_EQ(FontLocator::FindDefault()->file, dejavu->file);
    }
    {
        LogCapture log;
        // A name that matches nothing falls back to the usual default, with one warning that names
        // the variable so the player can see where the bad value came from.
        ScopedEnv unknown("TIMEPARCEL_FONT", "No Such Family Anywhere");
        EXPECT_EQ(FontLocator::FindDefault()->family, "Noto Sans CJK JP");
        EXPECT_EQ(log.Count(LogLevel::Warning, "TIMEPARCEL_FONT"), 1);
    }
    EXPECT_FALSE(FontLocator::FindFamily("No Such Family Anywhere"));
}

TEST_F(LineCache, AnUnchangedLineIsDrawnFromTheCache) {
    DrawList list;
    list.commands = {TextCommand("Hello", {0, 0}, 20)};
    // A reference to the device's own cache, so the counters read below follow the later Present
    // and Capture calls.
    const TextLineCache& cache = Device().TextLines();
    Device().Present(list);
    EXPECT_EQ(cache.Misses(), 1u);
    EXPECT_EQ(cache.Hits(), 0u);
    Device().Present(list);  // an unchanged frame is not drawn again at all
    EXPECT_EQ(cache.Hits(), 0u);
    Device().Capture();  // a whole redraw of it takes the line from the cache
    EXPECT_EQ(cache.Misses(), 1u);
    EXPECT_EQ(cache.Hits(), 1u);

    list.commands[0].color = {1, 0, 0, 0.5f};  // colour and fade reuse the texture
    Device().Present(list);
    EXPECT_EQ(cache.Misses(), 1u);
    list.commands[0].fontPixelSize = 24;  // another size is another raster
    Device().Present(list);
    EXPECT_EQ(cache.Misses(), 2u);
}

TEST_F(LineCache, TypingRasterisesOnlyTheChangingLine) {
    const std::string typed = "and the third line types itself";
    const TextLineCache& cache = Device().TextLines();
    for (std::size_t n = 1; n <= typed.size(); ++n) {
        DrawList list;
        list.commands = {TextCommand("The first line of a page", {0, 0}, 10),
                         TextCommand("stays as it was, and", {0, 14}, 10),
                         TextCommand(typed.substr(0, n), {0, 28}, 10)};
        const std::size_t misses = cache.Misses();
        Device().Present(list);
        // The first frame misses on all three lines. After that the two finished lines are found
        // in the cache, and the third misses once because each longer prefix is a new text.
        EXPECT_EQ(cache.Misses() - misses, n == 1 ? 3u : 1u) << "frame " << n;
    }
}

TEST_F(LineCache, LeastRecentlyDrawnLinesGoFirst) {
    DrawList many;
    for (int i = 0; i < 600; ++i)
        many.commands.push_back(TextCommand("line " + std::to_string(i), {0, 0}, 8));
    Device().Present(many);
    const TextLineCache& cache = Device().TextLines();
    EXPECT_LE(cache.Size(), 512u);

    DrawList one;
    one.commands = {TextCommand("line 599", {0, 0}, 8)};
    // The counter is read after the big frame so that its 600 lines do not count in the
    // comparisons below.
    const std::size_t misses = cache.Misses();
    Device().Present(one);
    EXPECT_EQ(cache.Misses(), misses);  // recent: still there
    one.commands = {TextCommand("line 0", {0, 0}, 8)};
    Device().Present(one);
    EXPECT_EQ(cache.Misses(), misses + 1);  // the oldest was let go
}

// A damaged font file is told once, however many texts of however many sizes ask for it.
TEST(FontLibraryTest, ADamagedFontIsReportedOnce) {
    const tp::test::TempFolder folder;
    // A real file with contents that are no font, so it is found by path and fails only when it is
    // opened.
    const auto junk = folder.Write("broken.ttf", std::string(512, '\x5a'));
    ScopedEnv font("TIMEPARCEL_FONT", junk.c_str());
    LogCapture log;
    FontLibrary fonts;
    // Size 20 comes twice, which covers both a repeated size and new sizes after the first
    // failure.
    for (float size : {10.0f, 20.0f, 20.0f, 31.0f}) {
        // No font is returned, yet measuring still gives a width above zero, so layout can go on
        // without a usable font.
        EXPECT_EQ(fonts.Get("", size), nullptr);
        EXPECT_GT(fonts.MeasureWidth("Time Parcel", "", size), 0.0f);  // measured without the font
    }
    // The first count shows there was one error in total, the second that it was the one about
    // this file.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Error, "broken.ttf cannot be opened"), 1);
}

// Reads the same environment variable as the library, so callers clear it first. Tests that
// compare the Latin cut with the CJK face make sense only when this is true.
bool DefaultIsNotoCjk() {
    const auto face = FontLocator::FindDefault();
    return face && face->family == "Noto Sans CJK JP";
}

// Texts a screen in English shows, at the sizes the game draws.
const char* const kLatinTexts[] = {"A square box arrived", "HP 100 / EN 25",
                                   "It\u2019s \u201cfine\u201d\u2026 caf\u00e9 \u20ac5"};
// Each Latin text is tried at each of these sizes, twelve combinations in all.
const float kSizes[] = {10.0f, 15.0f, 21.0f, 32.0f};

TEST(FontLibraryTest, EnglishNeverOpensTheCjkFaceJapaneseOpensItAtItsFirstText) {
    ScopedEnv none("TIMEPARCEL_FONT", "");
    if (!DefaultIsNotoCjk()) GTEST_SKIP() << "the default font is not Noto Sans CJK JP";
    FontLibrary fonts;
    for (const char* text : kLatinTexts)
        for (float size : kSizes) {
            EXPECT_GT(fonts.MeasureWidth(text, "", size), 0.0f);
            EXPECT_GT(fonts.LineHeight("", size), 0.0f);
            // The text is passed along with the size because the face depends on the characters to
            // be drawn.
            EXPECT_NE(fonts.Get("", size, text), nullptr);
        }
    // Measuring, line height and fetching a font were each done for all the texts, curly quotes,
    // accent and euro sign included, without the default face being opened.
    EXPECT_FALSE(fonts.OpenedDefaultFace());
    // One character the Latin cut lacks is enough.
    EXPECT_GT(fonts.MeasureWidth("HP 100 \u6642", "", 15.0f), 0.0f);
    EXPECT_TRUE(fonts.OpenedDefaultFace());
}

// The same glyphs and metrics as the CJK face's own: switching costs no pixel.
TEST(FontLibraryTest, TheLatinCutDrawsExactlyAsTheCjkFace) {
    ScopedEnv none("TIMEPARCEL_FONT", "");
    if (!DefaultIsNotoCjk()) GTEST_SKIP() << "the default font is not Noto Sans CJK JP";
    FontLibrary withCut;
    // Passing nullopt leaves this library without a Latin cut, so the CJK face draws even the
    // English texts and serves as the reference.
    FontLibrary cjkOnly(std::nullopt);
    for (const char* text : kLatinTexts)
        for (float size : kSizes) {
            SCOPED_TRACE(std::string(text) + " at " + std::to_string(size));
            EXPECT_EQ(withCut.MeasureWidth(text, "", size), cjkOnly.MeasureWidth(text, "", size));
            EXPECT_EQ(withCut.LineHeight("", size), cjkOnly.LineHeight("", size));
            sdl::Surface a(
                TTF_RenderUTF8_Blended(withCut.Get("", size, text), text, SDL_Color{255, 255, 255, 255}));
            sdl::Surface b(
                TTF_RenderUTF8_Blended(cjkOnly.Get("", size, text), text, SDL_Color{255, 255, 255, 255}));
            // Both renders must exist before their sizes and pixels are read.
            ASSERT_TRUE(a && b);
            ASSERT_EQ(a->w, b->w);
            ASSERT_EQ(a->h, b->h);
            // Compared row by row over width * 4 bytes, since blended text has 4 bytes a pixel and
            // the padding at the end of a row need not match.
            for (int y = 0; y < a->h; ++y)
                ASSERT_EQ(std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                                      static_cast<const char*>(b->pixels) + y * b->pitch,
                                      static_cast<std::size_t>(a->w) * 4),
                          0)
                    << "row " << y;
        }
    // Shows that the comparison was a real one: had the first library opened the CJK face as well,
    // equal pixels would prove nothing.
    EXPECT_FALSE(withCut.OpenedDefaultFace());
}

// Renders the text with the font each library picks and compares size and pixels. A failed render
// on either side counts as different, so two missing fonts do not pass as equal.
bool SameLine(FontLibrary& a, FontLibrary& b, const char* text, float size) {
    sdl::Surface one(TTF_RenderUTF8_Blended(a.Get("", size, text), text, SDL_Color{255, 255, 255, 255}));
    sdl::Surface two(TTF_RenderUTF8_Blended(b.Get("", size, text), text, SDL_Color{255, 255, 255, 255}));
    if (!one || !two || one->w != two->w || one->h != two->h) return false;
    for (int y = 0; y < one->h; ++y)
        if (std::memcmp(static_cast<const char*>(one->pixels) + y * one->pitch,
                        static_cast<const char*>(two->pixels) + y * two->pitch,
                        static_cast<std::size_t>(one->w) * 4) != 0)
            return false;
    return true;
}

// A text growing through many sizes re-sizes fonts already open instead of
// opening more; what it draws is what a font opened at that size draws.
TEST(FontLibraryTest, ManySizesInARowDrawAsFreshlyOpenedFonts) {
    // One Latin text and one Japanese one, each with a growing library of its own.
    const char* const texts[] = {"A square box arrived", "\u6642\u3092\u8d85\u3048\u308b\u5c0f\u5305"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        FontLibrary growing;
        // Twenty-one sizes in a row on one library, while a new library is made for each size as
        // the reference. Anything left over from an earlier size would show as a different width,
        // height or pixel.
        for (int size = 4; size <= 24; ++size) {
            growing.MeasureWidth(text, "", static_cast<float>(size));
            FontLibrary fresh;
            EXPECT_EQ(growing.MeasureWidth(text, "", static_cast<float>(size)),
                      fresh.MeasureWidth(text, "", static_cast<float>(size)))
                << size;
            EXPECT_EQ(growing.LineHeight("", static_cast<float>(size)),
                      fresh.LineHeight("", static_cast<float>(size)))
                << size;
            EXPECT_TRUE(SameLine(growing, fresh, text, static_cast<float>(size))) << size;
        }
    }
}

// A damaged Latin cut is told once; the CJK face then draws every text.
TEST(FontLibraryTest, ADamagedLatinCutFallsBackToTheDefaultFace) {
    // The chosen font has to be cleared, because a font set by the player would be used instead of
    // the Latin cut.
    ScopedEnv none("TIMEPARCEL_FONT", "");
    if (!DefaultIsNotoCjk()) GTEST_SKIP() << "the default font is not Noto Sans CJK JP";
    const tp::test::TempFolder folder;
    LogCapture log;
    // The constructor takes the path of the Latin cut to use, here a file that is no font.
    FontLibrary fonts(folder.Write("Latin.otf", std::string(300, '\x11')));
    // Four sizes ask for plain English and each still gets a font, so the fallback works from the
    // first request while the error is logged once.
    for (float size : kSizes) EXPECT_NE(fonts.Get("", size, "Hello"), nullptr);
    EXPECT_TRUE(fonts.OpenedDefaultFace());
    EXPECT_EQ(log.Count(LogLevel::Error, "Latin.otf cannot be opened"), 1);
}

// A font the player chose draws everything, English too.
TEST(FontLibraryTest, AChosenFontIsNotReplacedByTheLatinCut) {
    const auto dejavu = FontLocator::FindFamily("DejaVu Sans");
    if (!dejavu) GTEST_SKIP() << "DejaVu Sans is not installed";
    ScopedEnv chosen("TIMEPARCEL_FONT", dejavu->file.c_str());
    FontLibrary fonts;
    TTF_Font* font = fonts.Get("", 15.0f, "Hello");
    ASSERT_NE(font, nullptr);
    // The family name is read from the opened face itself. "Hello" is a text the Latin cut could
    // draw, so this shows the player's choice comes first.
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), "DejaVu Sans");
}

}  // namespace
}  // namespace tp::testing
