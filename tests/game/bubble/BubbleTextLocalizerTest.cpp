/*
 * Checks what a TextLocalizer does to its text field when the field's object becomes active:
 * string, line breaks, font, size and spacing. The fixture loads a small string table and puts a
 * font holder in the scene; MakeLabel then builds a label that is still inactive. Each test stores
 * a language or sets options first and calls SetActive(true) last, because the activation is what
 * applies them. The results are read straight from the text field, the localizer or the chaser,
 * with no frame run in between.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/bubble/BubbleScene.hpp"
#include "game/bubble/FukidashiChaserCR.hpp"
#include "game/localize/TextAssetReferer.hpp"
#include "game/localize/TextLocalizer.hpp"
#include "support/GameFixture.hpp"

namespace bubble_test {
namespace {

namespace Lang = tp::SystemLanguage;

// The table is JSON whose list entries are themselves JSON strings, so a break is escaped twice.
// The raw literal holds four backslashes and an n; the outer parse leaves two, the inner parse
// leaves one. The loaded string thus contains a backslash followed by n, which the localizer has
// to turn into a real line break.
constexpr const char* kTable =
    R"({"ListString":["{\"ID\":\"Ok\",\"String\":\"OK!\\\\nGo\"}","{\"ID\":\"Blank\",\"String\":\"\"}"]})";

// A fixed text under the canvas, its localiser made inactive so a test can set it up.
struct Label {
    tp::Text* text;
    TextLocalizer* localizer;
};

// The object is switched off before its components are added, so the ID and the Text pointer are
// set by the time the localizer first becomes active. "built", 14 and 1.2 are the values a test
// finds again wherever the localizer leaves the field alone.
Label MakeLabel(BubbleScene& s, const std::string& id) {
    tp::RectTransform& rt = tp::CreateUIObject(s.safeArea->gameObject(), "Label");
    rt.gameObject().SetActive(false);
    tp::Text& text = rt.gameObject().AddComponent<tp::Text>();
    text.text = "built";
    text.fontSize = 14;
    text.lineSpacing = 1.2f;
    TextLocalizer& localizer = rt.gameObject().AddComponent<TextLocalizer>();
    localizer.ID = id;
    localizer.Text = &text;
    return {&text, &localizer};
}

class TextLocalizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(TextLoader::Instance().LoadText(kTable));
        tp::GameObject& holder = s.scene.CreateObject("TextAssetReferer");
        fonts = &holder.AddComponent<TextAssetReferer>();
        fonts->Font_Default = "Default";
        fonts->Font_Turkish = "Turkish";
        fonts->Font_Spanish = "Spanish";
        s.Frame();
    }

    // Declared before the scene, so it is destroyed after it: the loader's reset runs once the
    // scene's objects are gone.
    game_test::TextLoaderReset reset;
    BubbleScene s;
    TextAssetReferer* fonts = nullptr;
};

TEST_F(TextLocalizerTest, ShowsTheStringWithRealLineBreaksAndKeepsTheBuiltTextForAnEmptyOne) {
    Label ok = MakeLabel(s, "Ok");
    Label blank = MakeLabel(s, "Blank");
    ok.text->gameObject().SetActive(true);
    blank.text->gameObject().SetActive(true);
    EXPECT_EQ(ok.text->text, "OK!\nGo");
    EXPECT_EQ(blank.text->text, "built");
}

// The size is changed to 20 between two activations. A localizer that recorded on each activation
// would then hold 20 as the original size; it must still hold 14.
TEST_F(TextLocalizerTest, RecordsTheFieldsOwnSizeOnlyTheFirstTime) {
    Label label = MakeLabel(s, "Ok");
    label.text->gameObject().SetActive(true);
    label.text->gameObject().SetActive(false);
    label.text->fontSize = 20;
    label.text->gameObject().SetActive(true);
    EXPECT_EQ(label.localizer->OrgFontSize, 14.0f);
    EXPECT_FLOAT_EQ(label.localizer->OrgLineSpaceing, 1.2f);
}

// Spanish has no option, so the built size 14 and spacing 1.2 stay. The English option carries a
// spacing of 3.0 with its flag off, which shows that the flag decides and not the value. A chaser
// maximum of 12 is what an untouched chaser reads; only the Japanese option raises it to 16. The
// case without a chaser checks that a null pointer is accepted, and its 12 is not compared.
TEST_F(TextLocalizerTest, TheStoredLanguagesOptionSetsTheLayoutAndTheChasersLimits) {
    struct Case {
        int stored;
        bool withChaser;
        int fontSize;
        float lineSpacing;
        int chaserMax;
    };
    // Option for English: font 11, spacing left alone; for Japanese: font 9, spacing 1.5, chaser
    // limits 16..12.
    const std::vector<Case> cases = {{Lang::English, true, 11, 1.2f, 12},
                                     {Lang::Japanese, true, 9, 1.5f, 16},
                                     {Lang::Japanese, false, 9, 1.5f, 12},
                                     {Lang::Spanish, true, 14, 1.2f, 12}};
    for (const Case& c : cases) {
        s.data->set_Language(c.stored);
        Label label = MakeLabel(s, "Ok");
        FukidashiChaserCR* chaser = nullptr;
        if (c.withChaser) chaser = &s.scene.CreateObject("Chaser").AddComponent<FukidashiChaserCR>();
        label.localizer->FukidashiChaser = chaser;
        label.localizer->Options = {{Lang::English, false, 3.0f, 11, false, 0, 0},
                                    {Lang::Japanese, true, 1.5f, 9, true, 16, 12}};
        label.text->gameObject().SetActive(true);
        EXPECT_EQ(label.text->fontSize, c.fontSize) << c.stored;
        EXPECT_FLOAT_EQ(label.text->lineSpacing, c.lineSpacing) << c.stored;
        if (chaser != nullptr) {
            EXPECT_EQ(chaser->Max_FontSize, c.chaserMax) << c.stored;
        }
    }
}

TEST_F(TextLocalizerTest, TheFontFollowsTheStoredLanguage) {
    const std::vector<std::pair<int, std::string>> cases = {{Lang::Japanese, "Default"},
                                                            {Lang::English, "Default"},
                                                            {Lang::Turkish, "Turkish"},
                                                            {Lang::Spanish, "Spanish"},
                                                            {Lang::ChineseSimplified, "Default"}};
    for (const auto& [language, font] : cases) {
        s.data->set_Language(language);
        Label label = MakeLabel(s, "Ok");
        label.text->gameObject().SetActive(true);
        EXPECT_EQ(label.text->font, font) << language;
    }
}

TEST_F(TextLocalizerTest, WithoutAFontHolderTheFontStays) {
    // Destroys the component that fonts points to along with its object, so fonts must not be used
    // after this line.
    s.scene.DestroyImmediate(fonts->gameObject());
    Label label = MakeLabel(s, "Ok");
    label.text->font = "Own";
    label.text->gameObject().SetActive(true);
    EXPECT_EQ(label.text->font, "Own");
    EXPECT_EQ(label.text->text, "OK!\nGo");
}

}  // namespace
}  // namespace bubble_test
