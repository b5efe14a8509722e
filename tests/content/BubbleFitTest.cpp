/*
 * Checks that the talk pages shipped in Japanese and English fit the speech bubble, which holds
 * three lines. A text field is built on a canvas with the bubble's width, font size and spacing,
 * each page is laid out in it as the game types it, and the resulting lines are counted. A first
 * test confirms that the field really wraps, so the page check cannot pass on a field that never
 * breaks a line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "backend/Backend.hpp"
#include "backend/FontLibrary.hpp"
#include "backend/FontLocator.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/bubble/FukidashiCR.hpp"
#include "game/bubble/FukidashiTemplate.hpp"
#include "game/talk/TalkDataManager.hpp"

namespace {

constexpr std::size_t kMaxBubbleLines = 3;

// The bubble's text field on a canvas the size of the default window, measured
// with the real font: wrapping depends on the pixel size the text is rounded to.
class BubbleField {
public:
    // The screen is applied before the field is made, giving the canvas its window size and fonts.
    // The layout update comes last, once the field has its size and text settings.
    BubbleField() : _canvas(tp::CreateCanvas(_scene)) {
        tp::ApplyScreen(_scene, {tp::kDefaultWindowSize, &_fonts, nullptr});
        tp::RectTransform& rect = tp::CreateUIObject(_canvas.gameObject(), "Text");
        // Both anchors sit on the same corner, so the size delta below is the field's size itself
        // and does not depend on the canvas.
        rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.SetPivot({0.0f, 1.0f});
        rect.SetSizeDelta({kFukidashiTextWidth, 300.0f});
        _text = &rect.gameObject().AddComponent<tp::Text>();
        _text->fontSize = kFukidashiFontSize;
        _text->lineSpacing = kFukidashiLineSpacing;
        _canvas.UpdateLayout();
    }

    // The lines a page shows once typed out: the typing run's own breaks, then the
    // field's wrapping.
    std::vector<std::string> Lines(const std::string& page) {
        // The typed layout is worked out from this field's own settings, then set as its text so
        // that the field wraps what is left too long.
        _text->text = FukidashiCR::TypedLayoutOf(*_text, page);
        return _text->LineTexts();
    }

    // The widest line of the last page, window pixels.
    float Widest() { return _text->Layout().maxWidth; }
    float Scale() const { return _canvas.scaleFactor(); }

private:
    // Declaration order matters: the canvas reference is made from the scene, so the scene must
    // exist first, and the fonts outlive the scene that was handed a pointer to them.
    tp::FontLibrary _fonts;
    tp::Scene _scene;
    tp::Canvas& _canvas;
    tp::Text* _text = nullptr;
};

std::string Quoted(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n    | " + line;
    return out;
}

// An empty text counts as blank too, since all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n' || c == '\t'; });
}

// The ending panel shows these, not a bubble.
bool IsEndingText(const std::string& id) {
    return id.starts_with("ED_") && id.ends_with("Text");
}

class BubbleFit : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so a missing font is reported
        // as such and not as wrong line counts.
        if (!tp::FontLocator::FindDefault()) GTEST_FAIL() << "no Japanese font installed (fonts-noto-cjk)";
    }
};

// Guards the check below against passing for the wrong reason (no font, no wrapping).
TEST_F(BubbleFit, TheFieldWrapsAtTheBubbleWidthInWindowPixels) {
    BubbleField field;
    // One canvas unit is 1.25 window pixels here, and the expected line counts below rest on that
    // scale.
    EXPECT_FLOAT_EQ(field.Scale(), 1.25f);
    struct Case {
        const char* text;
        std::size_t lines;
    };
    // The second case gives four lines, more than a bubble may have, which shows that the field
    // does not cut off the surplus that the page check looks for.
    for (const Case& c : {
             Case{"Short.", 1},
             Case{"One\nTwo\nThree\nFour", 4},
             Case{"This sentence is far too long to sit on one line of a speech bubble, so it wraps.", 2},
             Case{"時を超える小包が届いた。開けてみると、中には見たこともないほど澄んだ水が入っていた。", 2},
         }) {
        const std::vector<std::string> lines = field.Lines(c.text);
        EXPECT_EQ(lines.size(), c.lines) << c.text << Quoted(lines);
    }
}

TEST_F(BubbleFit, EveryShippedBubblePageFitsThreeLines) {
    struct Set {
        const char* language;
        const char* file;
    };
    BubbleField field;
    for (const Set& set : {Set{"JP", "/assets/Talk/JP.json"}, Set{"EN", "/assets/Talk/EN.json"}}) {
        SCOPED_TRACE(set.language);
        const auto json = tp::ReadWholeFile(std::string(TP_SOURCE_DIR) + set.file);
        ASSERT_TRUE(json) << set.file;
        // A new manager for each language, so no talks carry over from the one before.
        TalkDataManager talks;
        ASSERT_TRUE(talks.LoadTalkDataText(*json, set.file));
        ASSERT_TRUE(talks.LoadedSet().ListTalkDatas);

        std::size_t pages = 0;
        std::size_t longest = 0;
        float widest = 0.0f;
        std::vector<std::string> longestPages;
        for (const TalkDataPtr& stored : *talks.LoadedSet().ListTalkDatas) {
            if (IsEndingText(stored->ID)) continue;
            // "[val]" is a send count; two digits is the widest the game reaches in practice.
            const TalkDataPtr talk = talks.GetTalkData(stored->ID, "99");
            ASSERT_TRUE(talk) << stored->ID;
            for (std::size_t p = 0; p < talk->ListPages->size(); ++p) {
                const std::string& text = (*talk->ListPages)[p]->Text;
                const std::string where =
                    std::string(set.language) + " talk " + talk->ID + " page " + std::to_string(p + 1);
                ++pages;
                EXPECT_FALSE(IsBlank(text)) << where << " is empty";
                const std::vector<std::string> lines = field.Lines(text);
                EXPECT_LE(lines.size(), kMaxBubbleLines)
                    << where << " wraps to " << lines.size() << " lines in the bubble:" << Quoted(lines);
                widest = std::max(widest, field.Widest());
                // A longer page clears the list and ties are added to it. With pages of 2, 3 and 3
                // lines, the list ends up holding the last two.
                if (lines.size() > longest) longest = lines.size(), longestPages.clear();
                if (lines.size() == longest) longestPages.push_back(talk->ID + " p" + std::to_string(p + 1));
            }
        }
        EXPECT_GT(pages, 0u);
        // Printed for information, to show how much room is left. The widest line is in window
        // pixels, so the bubble's width is multiplied by the scale to match.
        std::cout << set.language << ": " << pages << " bubble pages; the longest wrap to " << longest
                  << " lines (" << longestPages.size() << " pages, first " << longestPages.front()
                  << "); the widest line takes " << widest << " of " << kFukidashiTextWidth * field.Scale()
                  << " pixels\n";
    }
}

}  // namespace
