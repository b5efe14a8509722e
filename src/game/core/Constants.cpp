/*
 * Answers questions about items from a compiled-in table indexed by the ItemType number, while
 * names and descriptions are fetched from TextLoader under a key made from the type. The numeric
 * getters and the picture path go through Row, which replaces an unknown type with a fallback row,
 * so none of them reads past the table. The language rule, the easing curve and the
 * world-to-canvas conversion stand alone and keep no state.
 */
#include "game/core/Constants.hpp"

#include <array>
#include <cstdint>

#include "engine/object/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/localize/StringKeys.hpp"  // upward: item names are string-table texts;
#include "game/localize/TextLoader.hpp"  // both headers stand on core alone

namespace {

// Rows fill these fields by position: Cake's {3000, 280, 100, 5800, 10} is price 3000, EXP 280,
// earn 100, HP 5800 and 10 points.
struct ItemRow {
    int price;
    int exp;
    int earn;
    int hp;
    int point;
    std::string_view file;
};

// A row's position is its ItemType number, so the order must follow the enum. With the size fixed
// at 28, a row left out still compiles: later items shift up by one and the last reads zeros and
// an empty file name.
constexpr std::array<ItemRow, 28> kItems = {{
    {0, 300, 500, 500, 1, "Water"},     {5000, 1200, 5100, 0, 1, "AirCleaner"},
    {500, 280, 800, 0, 1, "Battery"},   {1000, 160, 2000, 0, 1, "Book"},
    {3000, 280, 100, 5800, 10, "Cake"}, {5000, 600, 5500, 0, 1, "Dog"},
    {500, 200, 700, 0, 1, "Driver"},    {3000, 280, 3200, 0, 1, "Game"},
    {3000, 300, 3300, 0, 1, "Gas"},     {3000, 150, 3200, 0, 1, "Key"},
    {1000, 300, 1600, 0, 1, "Knife"},   {100, 300, 300, 0, 1, "LetterSet"},
    {4000, 280, 4500, 0, 1, "Maruta"},  {200, 300, 400, 0, 1, "Pen"},
    {2000, 280, 2100, 0, 1, "Saw"},     {3500, 280, 3600, 0, 1, "Tidy"},
    {1500, 280, 1500, 0, 1, "Varl"},    {1500, 360, 2000, 0, 1, "Base"},
    {300, 600, 100, 1420, 3, "Curry"},  {500, 300, 400, 480, 3, "Fish"},
    {2000, 360, 2500, 0, 1, "Flower"},  {2000, 1000, 2100, 0, 1, "Green"},
    {1500, 100, 500, 2840, 8, "Steak"}, {300, 300, 1000, 0, 1, "ToothBlush"},
    {1000, 300, 1200, 0, 1, "Banpura"}, {8000, 300, 8500, 0, 1, "Comics"},
    {500, 300, 1000, 0, 1, "Danboru"},  {2000, 300, 2500, 0, 1, "Zippo"},
}};

// I_Count is 28, one past the last row, so "no item" reads these values as well.
constexpr ItemRow kOutside = {150, 150, 100, 0, 1, "Water"};

const ItemRow& Row(ItemType type) {
    // Compared as unsigned, so negative values fall outside as well.
    const auto index = static_cast<std::uint32_t>(ToInt(type));
    // A type of -1 becomes 4294967295 and fails the same single test that 28 does.
    return index < kItems.size() ? kItems[index] : kOutside;
}

}  // namespace

std::string Constants::getItemName(ItemType type) {
    return TextLoader::Instance().GetString(ItemNameKey(type));
}

std::string Constants::getItemDetail(ItemType type) {
    return TextLoader::Instance().GetString(ItemDescKey(type));
}

int Constants::getItemPrice(ItemType type) {
    return Row(type).price;
}
int Constants::getItemAddEXP(ItemType type) {
    return Row(type).exp;
}
int Constants::getItemEarn(ItemType type) {
    return Row(type).earn;
}
int Constants::getItemAddHP(ItemType type) {
    return Row(type).hp;
}
int Constants::GetItemPoint(ItemType type) {
    return Row(type).point;
}

std::string Constants::GetItemFileName(ItemType type) {
    return "Images/Items/" + std::string(Row(type).file);
}

int Constants::GetItemSendEXP(ItemType type) {
    // Stored in a float first so that no wider intermediate can round 467.99997 up.
    const float product = static_cast<float>(getItemAddEXP(type)) * 1.3f;
    // The cast drops the fraction, so the float rounding decides the result: 300 gives a product
    // of exactly 390 and stays 390, while 360 lands just under 468 and loses one.
    return static_cast<int>(product);
}

int Constants::GetDefaultLanguage(const tp::Device& device) {
    using namespace tp::SystemLanguage;
    for (int supported : {Japanese, English})
        if (device.systemLanguage == supported) return supported;
    return English;
}

float Constants::Ease(float t) {
    // The input is not clamped: 0.25 gives 0.0625 * 2.5 = 0.15625, but 2 gives 4 * -1 = -4, so
    // callers keep t between 0 and 1 for a result in that range.
    return t * t * (3.0f - (t + t));
}

tp::Vec2 Constants::WorldToLocalPosition(tp::Vec3 targetWorldPos, const tp::RectTransform* canvas) {
    if (canvas == nullptr) return {};
    const tp::Camera* camera = tp::Camera::Main(canvas->gameObject().scene());
    if (camera == nullptr) return {};
    const tp::Vec3 screen = camera->WorldToScreenPoint(targetWorldPos);
    tp::Vec2 local;
    // A point off the rectangle's plane still gives the conversion's own answer.
    camera->ScreenPointToLocalPointInRectangle(*canvas, screen.XY(), local);
    return local;
}
