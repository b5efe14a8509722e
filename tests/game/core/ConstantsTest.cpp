/*
 * Checks the game's fixed tables and small rules: the numbers and image path of each item, item
 * texts looked up by name, the default language and the easing curve. The item table is a
 * parameterised test with one row per item, plus rows outside the valid range that must give the
 * fallback values. The text test is the one that touches shared state, the string table, and
 * restores it through TextLoaderReset.
 */
#include "game/core/Constants.hpp"

#include <gtest/gtest.h>

#include "engine/sys/Device.hpp"
#include "engine/sys/Log.hpp"
#include "game/localize/TextLoader.hpp"
#include "support/GameFixture.hpp"

namespace {

using game_test::TextLoaderReset;

// One row of expected values, in the order in which HasTheItemsNumbers compares them. sendEXP
// works out at 1.3 times catalogueEXP, cut to a whole number: 300 gives 390, but 360 gives 467 and
// not 468, because the float product lands just below 468. Rounding there, or computing in another
// precision, can change such rows.
struct ItemCase {
    ItemType item;
    int price, catalogueEXP, sendEXP, earn, hp, point;
    const char* file;
};
// GoogleTest finds this function by its argument type, so it must stay in the same namespace as
// ItemCase. A failing row then prints the item's number instead of the raw bytes of the struct.
void PrintTo(const ItemCase& c, std::ostream* os) {
    *os << ToInt(c.item);
}

// Needs no state of its own. The instances are named by row index, since a test name may not
// contain a minus sign and the fallback rows have no item name. A row inserted in the middle
// therefore renames the tests after it.
class ItemCatalogue : public ::testing::TestWithParam<ItemCase> {};

// EXPECT is used throughout, so one wrong column does not hide the others in the same row. The
// fallback shares only the picture and some numbers with I_Water: its price is 150 where water
// costs 0.
TEST_P(ItemCatalogue, HasTheItemsNumbers) {
    const ItemCase& c = GetParam();
    EXPECT_EQ(Constants::getItemPrice(c.item), c.price);
    EXPECT_EQ(Constants::getItemAddEXP(c.item), c.catalogueEXP);
    EXPECT_EQ(Constants::GetItemSendEXP(c.item), c.sendEXP);
    EXPECT_EQ(Constants::getItemEarn(c.item), c.earn);
    EXPECT_EQ(Constants::getItemAddHP(c.item), c.hp);
    EXPECT_EQ(Constants::GetItemPoint(c.item), c.point);
    EXPECT_EQ(Constants::GetItemFileName(c.item), std::string("Images/Items/") + c.file);
}

// Every row, so that a slip in the table shows; the send EXP column is the float rule's result.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemCatalogue,
    ::testing::Values(ItemCase{ItemType::I_Water, 0, 300, 390, 500, 500, 1, "Water"},
                      ItemCase{ItemType::I_AirCleaner, 5000, 1200, 1560, 5100, 0, 1, "AirCleaner"},
                      ItemCase{ItemType::I_Battery, 500, 280, 364, 800, 0, 1, "Battery"},
                      ItemCase{ItemType::I_Book, 1000, 160, 208, 2000, 0, 1, "Book"},
                      ItemCase{ItemType::I_Cake, 3000, 280, 364, 100, 5800, 10, "Cake"},
                      ItemCase{ItemType::I_Dog, 5000, 600, 780, 5500, 0, 1, "Dog"},
                      ItemCase{ItemType::I_Driver, 500, 200, 260, 700, 0, 1, "Driver"},
                      ItemCase{ItemType::I_Game, 3000, 280, 364, 3200, 0, 1, "Game"},
                      ItemCase{ItemType::I_Gas, 3000, 300, 390, 3300, 0, 1, "Gas"},
                      ItemCase{ItemType::I_Key, 3000, 150, 195, 3200, 0, 1, "Key"},
                      ItemCase{ItemType::I_Knife, 1000, 300, 390, 1600, 0, 1, "Knife"},
                      ItemCase{ItemType::I_LetterSet, 100, 300, 390, 300, 0, 1, "LetterSet"},
                      ItemCase{ItemType::I_Maruta, 4000, 280, 364, 4500, 0, 1, "Maruta"},
                      ItemCase{ItemType::I_Pen, 200, 300, 390, 400, 0, 1, "Pen"},
                      ItemCase{ItemType::I_Saw, 2000, 280, 364, 2100, 0, 1, "Saw"},
                      ItemCase{ItemType::I_Tidy, 3500, 280, 364, 3600, 0, 1, "Tidy"},
                      ItemCase{ItemType::I_varl, 1500, 280, 364, 1500, 0, 1, "Varl"},
                      ItemCase{ItemType::I_Base, 1500, 360, 467, 2000, 0, 1, "Base"},
                      ItemCase{ItemType::I_Curry, 300, 600, 780, 100, 1420, 3, "Curry"},
                      ItemCase{ItemType::I_Fish, 500, 300, 390, 400, 480, 3, "Fish"},
                      ItemCase{ItemType::I_Flower, 2000, 360, 467, 2500, 0, 1, "Flower"},
                      ItemCase{ItemType::I_Green, 2000, 1000, 1300, 2100, 0, 1, "Green"},
                      ItemCase{ItemType::I_Steak, 1500, 100, 130, 500, 2840, 8, "Steak"},
                      ItemCase{ItemType::I_ToothBlush, 300, 300, 390, 1000, 0, 1, "ToothBlush"},
                      ItemCase{ItemType::I_Banpura, 1000, 300, 390, 1200, 0, 1, "Banpura"},
                      ItemCase{ItemType::I_Comics, 8000, 300, 390, 8500, 0, 1, "Comics"},
                      ItemCase{ItemType::I_Danboru, 500, 300, 390, 1000, 0, 1, "Danboru"},
                      ItemCase{ItemType::I_Zippo, 2000, 300, 390, 2500, 0, 1, "Zippo"},
                      // Outside the items, negative ones included: the fallback row.
                      ItemCase{ItemType::I_Count, 150, 150, 195, 100, 0, 1, "Water"},
                      ItemCase{static_cast<ItemType>(-1), 150, 150, 195, 100, 0, 1, "Water"},
                      ItemCase{static_cast<ItemType>(1000), 150, 150, 195, 100, 0, 1, "Water"}),
    [](const ::testing::TestParamInfo<ItemCase>& info) { return std::to_string(info.index); });

// The lookup key is the enumerator's name with "Name" or "Desc" added, so the spelling in the enum
// has to match the table, I_ToothBlush included. The description's break is escaped twice in the
// table and must come out as a real one. A key that is not in the table gives an empty string and
// one warning.
TEST(Constants, ItemTextsComeFromTheStringTableByName) {
    TextLoaderReset reset;
    ASSERT_TRUE(TextLoader::Instance().LoadText(
        R"({"ListString":["{\"ID\":\"I_ToothBlushName\",\"String\":\"Toothbrush\"}",)"
        R"("{\"ID\":\"I_varlDesc\",\"String\":\"A crowbar.\\\\nHeavy.\"}"]})"));
    EXPECT_EQ(Constants::getItemName(ItemType::I_ToothBlush), "Toothbrush");
    EXPECT_EQ(Constants::getItemDetail(ItemType::I_varl), "A crowbar.\nHeavy.");
    // Created after the successful lookups, so the count covers only the missing key.
    tp::LogCapture log;
    EXPECT_EQ(Constants::getItemName(ItemType::I_Water), "");
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "ID not exist 'I_WaterName'"), 1);
}

TEST(Constants, DefaultLanguageIsJapaneseOrEnglish) {
    struct Case {
        int device;
        int expected;
    };
    // Of these values only 22 is kept. The others give 10, including -1, which stands outside the
    // range of languages.
    for (const Case& c : {Case{22, 22}, Case{10, 10}, Case{14, 10}, Case{6, 10}, Case{40, 10}, Case{41, 10},
                          Case{34, 10}, Case{42, 10}, Case{-1, 10}}) {
        tp::Device device;
        device.systemLanguage = c.device;
        EXPECT_EQ(Constants::GetDefaultLanguage(device), c.expected) << "device language " << c.device;
    }
}

// The curve is 3t² - 2t³. At 0, 0.5 and 1 it agrees with a straight line, so the value at 0.25 is
// the one that tells them apart: 0.1875 - 0.03125 = 0.15625.
TEST(Constants, EaseIsSmoothstep) {
    EXPECT_EQ(Constants::Ease(0.0f), 0.0f);
    EXPECT_EQ(Constants::Ease(0.5f), 0.5f);
    EXPECT_EQ(Constants::Ease(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(Constants::Ease(0.25f), 0.15625f);
}

}  // namespace
