/*
 * Looks up a colour's entry and writes one part of it, pictures, text colour or name, into the
 * target passed in. The lookups go through Data and DicDatas, so the table is built at the first
 * one. The picture paths must be set before then, because nothing rebuilds the table later. A null
 * target is logged and left alone before the lookup.
 */
#include "game/views/ChangeColor.hpp"

#include <string>

#include "engine/render/SpriteRenderer.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/SisonCR.hpp"

namespace {

struct ColorRow {
    SisonColorType type;
    // The pictures are not in enum order, so a row carries its own index: Yellow is the second row
    // but uses picture 11. It must stay below kColorCount.
    size_t image;  // index into the picture arrays
    tp::Color color;
    // Not always the enumerator's name: Pink has "magenta" and DarkGreen has "mosgreen".
    const char* nameId;
};

// In SisonColorType order.
constexpr ColorRow kColorTable[] = {
    {SisonColorType::Blue, 0, {0.0f, 0.0f, 1.0f, 1.0f}, "blue"},
    {SisonColorType::Yellow, 11, {1.0f, 0.92156863f, 0.015686275f, 1.0f}, "yellow"},
    {SisonColorType::Red, 9, {1.0f, 0.0f, 0.0f, 1.0f}, "red"},
    {SisonColorType::Black, 1, {0.0f, 0.0f, 0.0f, 1.0f}, "black"},
    {SisonColorType::White, 10, {1.0f, 1.0f, 1.0f, 1.0f}, "white"},
    {SisonColorType::Gray, 4, {0.5f, 0.5f, 0.5f, 1.0f}, "gray"},
    {SisonColorType::Brawn, 2, {0.62f, 0.13f, 0.0f, 1.0f}, "brown"},
    {SisonColorType::DarkGreen, 3, {0.0f, 0.35f, 0.09f, 1.0f}, "mosgreen"},
    {SisonColorType::Green, 5, {0.0f, 1.0f, 0.0f, 1.0f}, "green"},
    {SisonColorType::Orange, 6, {0.85f, 0.54f, 0.0f, 1.0f}, "orange"},
    {SisonColorType::Pink, 7, {1.0f, 0.0f, 1.0f, 1.0f}, "magenta"},
    {SisonColorType::Purple, 8, {0.8f, 0.0f, 0.8f, 1.0f}, "purple"},
};

}  // namespace

void ChangeColor::CreateDicData() {
    // emplace keeps an entry that already exists, so without this a second build would leave the
    // old rows in place.
    _DicDatas.clear();
    for (const ColorRow& row : kColorTable)
        _DicDatas.emplace(
            row.type, SisonColorData(_ImagesHead[row.image], _ImagesBody[row.image], row.color, row.nameId));
}

const std::map<SisonColorType, SisonColorData>& ChangeColor::DicDatas() {
    // An empty map means not built yet; kColorTable has rows, so the build happens once.
    if (_DicDatas.empty()) CreateDicData();
    return _DicDatas;
}

// The reference points into the map and holds until the map is cleared.
const SisonColorData& ChangeColor::Data(SisonColorType cType) {
    const auto& table = DicDatas();
    auto it = table.find(cType);
    if (it != table.end()) return it->second;
    tp::Log::Warning("ChangeColor: no colour " + std::to_string(ToInt(cType)) +
                     "; the descendant stays blue.");
    // Blue has a row in kColorTable, so at() finds it and does not throw.
    return table.at(SisonColorType::Blue);
}

void ChangeColor::ChangeSison(SisonCR& sisonCR, SisonColorType cType) {
    ChangeSison(sisonCR.SisonHead, sisonCR.SisonBody, cType);
}

void ChangeColor::ChangeSison(tp::SpriteRenderer* head, tp::SpriteRenderer* body, SisonColorType cType) {
    // Both parts are required: if either is missing neither is changed, so this call cannot leave
    // the head in one colour and the body in another.
    if (head == nullptr || body == nullptr) {
        tp::Log::Error("ChangeSison Some SisonParts is Null!");
        return;
    }
    const SisonColorData& data = Data(cType);
    head->sprite = data.SpriteHead;
    body->sprite = data.SpriteBody;
}

void ChangeColor::ChangeSisonHead(tp::Image* head, SisonColorType cType) {
    if (head == nullptr) {
        tp::Log::Error("ChangeSisonHead Head is Null!");
        return;
    }
    head->sprite = Data(cType).SpriteHead;
}

void ChangeColor::ChangeTextColor(tp::Text* text, SisonColorType cType) {
    if (text == nullptr) {
        tp::Log::Error("ChangeTextColor Text is Null!");
        return;
    }
    text->color = Data(cType).Color;
}

void ChangeColor::SetText(tp::Text* target, SisonColorType cType) {
    if (target == nullptr) {
        tp::Log::Error("SetText Text is Null!");
        return;
    }
    target->text = Data(cType).Name();
}
