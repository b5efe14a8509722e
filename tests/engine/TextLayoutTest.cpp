/*
 * Checks how text is split into lines, coloured runs and measured sizes, using fixed metrics so
 * that widths can be worked out by hand. Markup is first parsed into plain text and colour spans;
 * the layout then wraps the plain text at the element's width and cuts the lines into runs where
 * the colour changes. Layout figures are in window pixels and preferred sizes in canvas units,
 * which are the same only at the reference window size. The result is kept until something that
 * affects measuring changes, which the tests see from the number of measuring calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "UiTestScene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/RichText.hpp"
#include "engine/ui/Text.hpp"

namespace tp {
namespace {

using Lines = std::vector<std::string>;
using testing::UiScene;

// A 10-unit font on a window of the reference size: Latin letters are 5 units
// wide, CJK characters 10, a line is 12.5 high.
struct TextScene : UiScene {
    explicit TextScene(float width, Vec2 window = {360, 640}) : UiScene(window) {
        rect = &Element("text", {width, 100});
        text = &rect->gameObject().AddComponent<Text>();
        text->fontSize = 10;
    }
    // Assigning the text is enough: LineTexts lays it out again when it differs from the last one.
    Lines Wrap(const std::string& s) {
        text->text = s;
        return text->LineTexts();
    }
    RectTransform* rect = nullptr;
    Text* text = nullptr;
};

struct WrapCase {
    const char* name;
    // Width of the field in canvas units; at the reference size, 25 units hold five Latin letters.
    float width;
    const char* text;
    Lines lines;
};

// A line may fill the field exactly: "abcd efgh" is 9 x 5 = 45 units and fits in 45. At 50 units
// "the quick" takes 45, and adding " brown" would make 75, so the break goes before that word.
TEST(TextLayout, LatinTextBreaksAtSpaces) {
    const WrapCase cases[] = {
        {"fits", 200, "the quick brown fox", {"the quick brown fox"}},
        {"breaks before the word that does not fit", 50, "the quick brown fox", {"the quick", "brown fox"}},
        {"a line exactly as wide as the field", 45, "abcd efgh", {"abcd efgh"}},
        {"the spaces at a break are dropped", 5, "a  b", {"a", "b"}},
        {"a word wider than the field is cut", 25, "abcdefghijkl", {"abcde", "fghij", "kl"}},
        {"a cut word goes on with the next one", 25, "abcdefg hi", {"abcde", "fg hi"}},
        {"line feeds always break", 200, "ab\ncd\n\nef", {"ab", "cd", "", "ef"}},
        {"leading spaces stay", 200, "  ab", {"  ab"}},
        {"a carriage return is ignored", 200, "ab\r\ncd", {"ab", "cd"}},
        {"empty text has no lines", 200, "", {}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextScene scene(c.width);
        EXPECT_EQ(scene.Wrap(c.text), c.lines);
    }
}

// When the next character may not start a line, the one before it moves down too. In "あいう。えお" at
// 30 units "あいう" would just fit, but "。" would then start the next line, so "う" goes with it. An
// opening bracket that would end a line moves down itself.
TEST(TextLayout, CjkTextBreaksBetweenAnyTwoCharactersButNotAroundPunctuation) {
    const WrapCase cases[] = {
        {"between any two characters", 35, "あいうえおかきくけこ", {"あいう", "えおか", "きくけ", "こ"}},
        {"no full stop at a line start", 30, "あいう。えお", {"あい", "う。え", "お"}},
        {"no comma at a line start", 20, "あい、う", {"あ", "い、", "う"}},
        {"no closing bracket at a line start", 30, "あいう」え", {"あい", "う」え"}},
        {"no opening bracket at a line end", 30, "あい「うえ」お", {"あい", "「う", "え」お"}},
        {"no ！？ at a line start", 30, "すごい！？", {"すご", "い！？"}},
        {"no small kana at a line start", 30, "あいうっと", {"あい", "うっと"}},
        {"ASCII punctuation stays with its character", 30, "あいう!", {"あい", "う!"}},
        {"Latin then CJK", 30, "Hello世界", {"Hello", "世界"}},
        {"a Latin word inside CJK stays whole", 40, "あいabcdef", {"あい", "abcdef"}},
        {"line feeds in CJK", 200, "あい\nう", {"あい", "う"}},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextScene scene(c.width);
        EXPECT_EQ(scene.Wrap(c.text), c.lines);
    }
}

TEST(TextLayout, NoLineEverStartsWithClosingOrEndsWithOpeningPunctuation) {
    const std::string talk = "「なんだこれ。」『水』だ、これは……！？（たぶん）「あ」";
    // At 20 units "れ。」" needs 30 and has no permitted break, so the punctuation rule must win over
    // the width. For that reason the line widths are not checked here.
    for (float width = 20; width <= 120; width += 10) {
        SCOPED_TRACE(width);
        TextScene scene(width);
        for (const std::string& line : scene.Wrap(talk)) {
            ASSERT_FALSE(line.empty());
            // With a start position of 0, rfind can match only at the beginning of the line, so
            // this is a test for a prefix.
            for (const char* closing : {"、", "。", "」", "』", "）", "！", "？", "…"})
                EXPECT_NE(line.rfind(closing, 0), 0u)
                    << line << " in " << ::testing::PrintToString(scene.text->LineTexts());
            for (const char* opening : {"「", "『", "（"}) {
                const std::string o = opening;
                // The length is compared first because the subtraction is unsigned: for a line
                // shorter than the bracket's bytes it would wrap around, and compare would throw.
                EXPECT_FALSE(line.size() >= o.size() &&
                             line.compare(line.size() - o.size(), o.size(), o) == 0)
                    << line;
            }
        }
    }
}

TEST(RichText, ColourTagsBecomeRunsAndUnreadableTagsStayText) {
    struct Case {
        const char* name;
        const char* markup;
        const char* plain;
        // No value means the span keeps the text's own colour. The parts joined together must give
        // the plain text again.
        std::vector<std::pair<std::string, std::optional<std::uint32_t>>> spans;  // text, RRGGBBAA
    };
    const Case cases[] = {
        {"a named colour", "<color=red>ab</color>cd", "abcd", {{"ab", 0xff0000ff}, {"cd", std::nullopt}}},
        {"nested",
         "<color=#00FF00>a<color=blue>b</color>c</color>",
         "abc",
         {{"a", 0x00ff00ff}, {"b", 0x0000ffff}, {"c", 0x00ff00ff}}},
        {"with alpha and quotes", "<color=\"#11223344\">x</color>", "x", {{"x", 0x11223344}}},
        {"left open runs to the end", "a<color=yellow>b", "ab", {{"a", std::nullopt}, {"b", 0xffff00ff}}},
        {"an unknown colour stays text",
         "<color=nope>x</color>",
         "<color=nope>x</color>",
         {{"<color=nope>x</color>", std::nullopt}}},
        {"five hex digits stay text",
         "<color=#12345>x",
         "<color=#12345>x",
         {{"<color=#12345>x", std::nullopt}}},
        {"a lone closing tag stays text", "a</color>b", "a</color>b", {{"a</color>b", std::nullopt}}},
        {"a lone angle bracket", "1 < 2", "1 < 2", {{"1 < 2", std::nullopt}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RichText rich = ParseRichText(c.markup);
        EXPECT_EQ(rich.plain, c.plain);
        // Has to stop the test on a mismatch, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(rich.spans.size(), c.spans.size());
        for (size_t i = 0; i < c.spans.size(); ++i) {
            const ColorSpan& span = rich.spans[i];
            // Spans hold offsets into the plain text, not the markup, and the end is one past the
            // last byte.
            EXPECT_EQ(rich.plain.substr(span.begin, span.end - span.begin), c.spans[i].first);
            EXPECT_EQ(span.hasColor, c.spans[i].second.has_value());
            if (c.spans[i].second) {
                // The second argument says that the number carries alpha in its lowest byte; named
                // and six-digit colours are expected with ff there.
                EXPECT_EQ(span.color, Color::FromHex(*c.spans[i].second, true));
            }
        }
    }
}

TEST(TextLayout, ColourRunsSplitTheLinesAndTakeNoWidth) {
    TextScene scene(40);
    // Tags take no room: "one two" is 7 x 5 = 35 units and fits in 40, while with " three" it
    // would need 65. The red span is cut by the line break and goes on in the second line.
    EXPECT_EQ(scene.Wrap("one <color=red>two three</color>"), (Lines{"one two", "three"}));
    const TextLayout& layout = scene.text->Layout();
    ASSERT_EQ(layout.lines[0].runs.size(), 2u);
    EXPECT_EQ(layout.lines[0].runs[0].text, "one ");
    EXPECT_FALSE(layout.lines[0].runs[0].hasColor);
    EXPECT_EQ(layout.lines[0].runs[1].text, "two");
    EXPECT_TRUE(layout.lines[0].runs[1].hasColor);
    // The run starts after "one ", four characters of 5 units, so the space before the tag belongs
    // to the uncoloured run.
    EXPECT_FLOAT_EQ(layout.lines[0].runs[1].x, 20.0f);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 35.0f);
    ASSERT_EQ(layout.lines[1].runs.size(), 1u);
    EXPECT_EQ(layout.lines[1].runs[0].color, Color::FromHex(0xff0000));

    scene.text->richText = false;
    // As plain text the tags count: 20 characters need 100 units, which the old width of 40 would
    // cut into several lines.
    scene.rect->SetSizeDelta({200, 100});
    EXPECT_EQ(scene.Wrap("<color=red>a</color>"), (Lines{"<color=red>a</color>"}));
    EXPECT_TRUE(scene.text->Layout().lines[0].runs.size() == 1 &&
                !scene.text->Layout().lines[0].runs[0].hasColor);
}

TEST(TextLayout, PreferredSizesAreInCanvasUnitsAtAnyWindowSize) {
    // These give scale factors of 1, 2 and 1.125; the last comes from the height, 720 / 640, and
    // is the one where rounding to whole pixels shows.
    for (Vec2 window : {Vec2{360, 640}, Vec2{720, 1280}, Vec2{1280, 720}}) {
        SCOPED_TRACE(window.x);
        TextScene scene(30, window);
        scene.text->text = "ab <color=red>cd</color>\nefghijk";
        scene.text->lineSpacing = 1.5f;
        // Measured at the real pixel size, which is whole: 10 units at 1.125 px per unit are 11 px.
        const float pixels = std::round(10.0f * scene.canvas.scaleFactor());
        EXPECT_FLOAT_EQ(scene.text->PixelSize(scene.canvas), pixels);
        // The line height is in pixels and leaves out lineSpacing, which is 1.5 here.
        EXPECT_FLOAT_EQ(scene.text->Layout().lineHeight, 1.25f * pixels);
        const float unitsPerEm = pixels / scene.canvas.scaleFactor();
        // The widest line without wrapping is "efghijk", 7 letters of half an em. The tags in the
        // first line add nothing.
        EXPECT_NEAR(scene.text->PreferredWidth(), 3.5f * unitsPerEm, 1e-3f);
        // Wrapped at 30 units: "ab cd" (25), "efghij", "k".
        EXPECT_EQ(scene.text->LineTexts(), (Lines{"ab cd", "efghij", "k"}));
        // The first of the three lines counts once and the two after it 1.5 times, so at scale 1
        // the height is 12.5 x 4 = 50.
        EXPECT_NEAR(scene.text->preferredHeight(), 1.25f * unitsPerEm * (1 + 2 * 1.5f), 1e-3f);
        // Measures the string passed in, "xyz w" with 5 characters, rather than the text's own
        // content.
        EXPECT_NEAR(scene.text->PreferredWidthOf("xyz <color=blue>w</color>"), 2.5f * unitsPerEm, 1e-3f);
    }
}

TEST(TextLayout, AnUnchangedTextIsNotLaidOutAgain) {
    TextScene scene(100);
    scene.text->text = "some words to lay out";
    scene.text->Layout();
    // Later counts are compared with this one: an equal count means the kept layout was used, a
    // higher one that the text was measured again. It is taken anew after a change so that the
    // next change has to raise it by itself.
    const int measured = scene.metrics.measureCalls;
    EXPECT_GT(measured, 0);
    scene.text->Layout();
    scene.text->color = Color::Black();  // colour is drawn, not laid out
    scene.text->Layout();
    EXPECT_EQ(scene.metrics.measureCalls, measured);

    scene.text->text = "other words";
    scene.text->Layout();
    const int afterText = scene.metrics.measureCalls;
    EXPECT_GT(afterText, measured);
    scene.rect->SetSizeDelta({50, 100});
    scene.text->Layout();
    EXPECT_GT(scene.metrics.measureCalls, afterText);
    const int afterWidth = scene.metrics.measureCalls;
    scene.SetWindow({720, 1280});  // a new pixel size measures again
    scene.text->Layout();
    EXPECT_GT(scene.metrics.measureCalls, afterWidth);
}

TEST(TextLayout, ATextThatCannotBeMeasuredIsEmptyAndSaysSo) {
    // A bare scene without a canvas, so the text has nothing to give it metrics or a scale.
    Scene scene;
    GameObject& loose = scene.CreateObject("loose");
    loose.AddComponent<RectTransform>();
    Text& text = loose.AddComponent<Text>();
    text.text = "hello";
    // Has to exist before the first measuring call to catch its warning. The two calls below may
    // log one warning between them, not two.
    LogCapture log;
    EXPECT_TRUE(text.Layout().lines.empty());
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "cannot be measured"), 1);
}

}  // namespace
}  // namespace tp
