/*
 * Checks that a colour type selects one matching set of data: a display colour, a name key and a
 * picture index shared by the head and body lists. The fixture fills both lists with numbered
 * names, so a sprite string such as Head9 reveals which index was used. One test takes a table of
 * types through DicDatas and ChangeSison, and the other passes null targets and reads the captured
 * log.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/views/ChangeColor.hpp"

namespace {

// The scene must stay declared before colors, because members initialise in declaration order and
// the component is created inside that scene.
struct Colours {
    tp::Scene scene;
    ChangeColor& colors = scene.CreateObject("ChangeColor").AddComponent<ChangeColor>();
    Colours() {
        for (size_t i = 0; i < ChangeColor::kColorCount; ++i) {
            colors._ImagesHead[i] = "Head" + std::to_string(i);
            colors._ImagesBody[i] = "Body" + std::to_string(i);
        }
    }
};

TEST(ChangeColor, EachColourTakesItsPicturesByPictureIndexItsColourAndItsNameKey) {
    struct Row {
        SisonColorType type;
        int image;
        tp::Color color;
        const char* nameId;
    };
    // The picture index does not follow the row order: Yellow stands second but must give Head11
    // and Body11. Some name keys also differ from the enumerator, such as mosgreen for DarkGreen
    // and magenta for Pink.
    const Row rows[] = {
        {SisonColorType::Blue, 0, {0, 0, 1, 1}, "blue"},
        {SisonColorType::Yellow, 11, {1, 0.92156863f, 0.015686275f, 1}, "yellow"},
        {SisonColorType::Red, 9, {1, 0, 0, 1}, "red"},
        {SisonColorType::Black, 1, {0, 0, 0, 1}, "black"},
        {SisonColorType::White, 10, {1, 1, 1, 1}, "white"},
        {SisonColorType::Gray, 4, {0.5f, 0.5f, 0.5f, 1}, "gray"},
        {SisonColorType::Brawn, 2, {0.62f, 0.13f, 0, 1}, "brown"},
        {SisonColorType::DarkGreen, 3, {0, 0.35f, 0.09f, 1}, "mosgreen"},
        {SisonColorType::Green, 5, {0, 1, 0, 1}, "green"},
        {SisonColorType::Orange, 6, {0.85f, 0.54f, 0, 1}, "orange"},
        {SisonColorType::Pink, 7, {1, 0, 1, 1}, "magenta"},
        {SisonColorType::Purple, 8, {0.8f, 0, 0.8f, 1}, "purple"},
    };
    Colours c;
    ASSERT_EQ(c.colors.DicDatas().size(), 12u);
    tp::GameObject& figure = c.scene.CreateObject("Sison");
    auto& head = figure.AddChild("Head").AddComponent<tp::SpriteRenderer>();
    auto& body = figure.AddChild("Body").AddComponent<tp::SpriteRenderer>();
    for (const Row& row : rows) {
        const SisonColorData& data = c.colors.DicDatas().at(row.type);
        EXPECT_EQ(data.Color, row.color) << row.nameId;
        EXPECT_EQ(data.NameID, row.nameId);
        // The same two renderers serve all rows, so each call has to overwrite the sprites left by
        // the row before.
        c.colors.ChangeSison(&head, &body, row.type);
        EXPECT_EQ(head.sprite, "Head" + std::to_string(row.image)) << row.nameId;
        EXPECT_EQ(body.sprite, "Body" + std::to_string(row.image)) << row.nameId;
    }
}

TEST(ChangeColor, AMissingPartIsLoggedAndTheOtherPartsStayAsTheyWere) {
    Colours c;
    tp::GameObject& figure = c.scene.CreateObject("Sison");
    auto& head = figure.AddChild("Head").AddComponent<tp::SpriteRenderer>();
    head.sprite = "before";
    tp::LogCapture log;
    // The head is valid here, but one null part must stop the whole change, so the head keeps its
    // sprite too.
    c.colors.ChangeSison(&head, nullptr, SisonColorType::Red);
    c.colors.ChangeSisonHead(nullptr, SisonColorType::Red);
    c.colors.ChangeTextColor(nullptr, SisonColorType::Red);
    c.colors.SetText(nullptr, SisonColorType::Red);
    EXPECT_EQ(head.sprite, "before");
    for (const char* message : {"ChangeSison Some SisonParts is Null!", "ChangeSisonHead Head is Null!",
                                "ChangeTextColor Text is Null!", "SetText Text is Null!"})
        EXPECT_EQ(log.Count(tp::LogLevel::Error, message), 1) << message;
}

}  // namespace
