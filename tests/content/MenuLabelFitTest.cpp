// Every label of the menu and its panels fits its place in both languages, measured
// with the real font at the default window's size: no label wraps beyond its own
// line breaks, and no line is wider than its field.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "backend/Backend.hpp"
#include "backend/FontLibrary.hpp"
#include "backend/FontLocator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/localize/TextLoader.hpp"
#include "game/localize/TextLocalizer.hpp"
#include "game/views/UIBase.hpp"
#include "scene/UiBuild.hpp"
#include "scene/ViewTemplates.hpp"

namespace {

// Reads the whole file into one string. A path that can't be opened yields an empty string and no
// error here.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counting starts at one, so a text without a line break is one line and "a\nb" is two. This is
// the number of lines the field may show.
size_t ExplicitLines(const std::string& text) {
    size_t lines = 1;
    for (char c : text) lines += c == '\n' ? 1 : 0;
    return lines;
}

// Whether the field shows `text` on its own lines only, each within the field's width.
void ExpectFits(tp::Text& field, const std::string& text, float scale, const std::string& where) {
    // The field measures the text it holds, so the text goes in before the lines and the layout
    // are read. It stays there until the next call.
    field.text = text;
    const std::vector<std::string> lines = field.LineTexts();
    // The rectangle is in canvas units and the layout in scaled pixels: a field 100 units wide at
    // a scale of 1.5 has room for 150. The check on the width below allows half a pixel more for
    // rounding.
    const float width = field.rectTransform()->rect().width * scale;
    EXPECT_EQ(lines.size(), ExplicitLines(text)) << where << ": \"" << text << "\" wraps";
    EXPECT_LE(field.Layout().maxWidth, width + 0.5f) << where << ": \"" << text << "\" is too wide";
}

class MenuLabelFit : public ::testing::TestWithParam<const char*> {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a machine without the font
    // reports the missing font and not a list of labels that don't fit.
    void SetUp() override {
        if (!tp::FontLocator::FindDefault()) GTEST_FAIL() << "no Japanese font installed (fonts-noto-cjk)";
    }
    // The loader is a single instance that outlives the test, so the test ends by loading an empty
    // data set into it.
    void TearDown() override { TextLoader::Instance().LoadText("{\"DataSet\":[]}"); }
};

TEST_P(MenuLabelFit, EveryLabelFitsItsField) {
    const std::string table = GetParam();
    // The parameter names both the folder and the file: "English" reads
    // assets/Localize/English/English.json. Without a loaded table there is nothing to measure, so
    // the test stops here.
    ASSERT_TRUE(TextLoader::Instance().LoadText(
        ReadFile(std::string(TP_SOURCE_DIR) + "/assets/Localize/" + table + "/" + table + ".json")));
    TextLoader& strings = TextLoader::Instance();

    tp::FontLibrary fonts;
    tp::Resources resources(std::string(TP_SOURCE_DIR) + "/assets");
    const ui::ArtBook art(&resources);
    tp::Scene scene;
    tp::Canvas& canvas = tp::CreateCanvas(scene);
    tp::ApplyScreen(scene, {tp::kDefaultWindowSize, &fonts, nullptr});
    // The order matters: the checks after the loop take the settings panel as views[1] and the
    // colour panel as views[2].
    UIBase* views[] = {&BuildMenu(canvas.gameObject(), art), &BuildSetting(canvas.gameObject(), art),
                       &BuildPanelChangeColor(canvas.gameObject(), art),
                       &BuildLanguage(canvas.gameObject(), art), &BuildContact(canvas.gameObject(), art)};
    // The rectangles and the scale factor are read only after this layout pass, which needs the
    // screen applied above.
    canvas.UpdateLayout();
    const float scale = canvas.scaleFactor();

    int checked = 0;
    for (UIBase* view : views) {
        for (TextLocalizer* localizer : view->gameObject().GetComponentsInChildren<TextLocalizer>(true)) {
            ASSERT_NE(localizer->Text, nullptr);
            const std::string text = strings.GetString(localizer->ID);
            // An empty text would fit any field, so a missing string has to fail on its own.
            EXPECT_FALSE(text.empty()) << localizer->ID;
            ExpectFits(*localizer->Text, text, scale, table + " " + localizer->ID);
            ++checked;
        }
    }
    // Keeps the loop from passing with little or nothing checked, as it would if the views lost
    // their localizers.
    EXPECT_GT(checked, 20);

    // The texts the panels write themselves: the switches, the colour button and the colour names.
    tp::GameObject& setting = views[1]->gameObject();
    // Either switch can show either word, so both words are measured in both fields.
    for (const char* name : {"ButtonADOff", "ButtonInfinity"}) {
        tp::Text* status = setting.scene().Find(name)->GetComponentInChildren<tp::Text>(true);
        for (const char* key : {"ON", "OFF"})
            ExpectFits(*status, strings.GetString(key), scale, table + " " + key);
    }
    ExpectFits(*setting.scene().Find("ButtonChangeColor")->GetComponentInChildren<tp::Text>(true),
               strings.GetString("ChangeColor"), scale, table + " ChangeColor");
    // One field shows all the colour names in turn, so the longest one decides whether it is wide
    // enough.
    tp::Text* colorName = views[2]->gameObject().scene().Find("ColorText")->GetComponent<tp::Text>();
    for (const char* key : {"blue", "yellow", "red", "black", "white", "gray", "brown", "mosgreen", "green",
                            "orange", "magenta", "purple"})
        ExpectFits(*colorName, strings.GetString(key), scale, table + " " + key);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, MenuLabelFit, ::testing::Values("English", "Japanese"));

}  // namespace
