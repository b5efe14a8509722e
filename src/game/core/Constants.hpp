#pragma once

#include <string>
#include <string_view>

#include "engine/math/Vector.hpp"
#include "game/core/Enums.hpp"

namespace tp {
struct Device;
class RectTransform;
}  // namespace tp

// The fixed numbers of the items, the default-language rule and the bubble anchor
// tags. Everything here is compiled in; only the item texts come from the string table.
class Constants {
public:
    // Tags of a speaker's child objects that anchor its speech bubbles above and below.
    static inline const std::string TAGNAME_FUKIDASHIANCHOR_UP = "Fukidashi_Up";
    static inline const std::string TAGNAME_FUKIDASHIANCHOR_DOWN = "Fukidashi_Down";

    // The localised name ("I_WaterName") and description ("I_WaterDesc") of the item.
    static std::string getItemName(ItemType type);
    static std::string getItemDetail(ItemType type);

    // Catalogue values; a value outside the items gets the fallback row
    // (price 150, EXP 150, earn 100, HP 0, point 1, picture "Water").
    static int getItemPrice(ItemType type);
    static int getItemAddEXP(ItemType type);  // the catalogue EXP, before the send bonus
    static int getItemEarn(ItemType type);
    static int getItemAddHP(ItemType type);
    static int GetItemPoint(ItemType type);
    // "Images/Items/" followed by the picture file, e.g. "Images/Items/Varl" for I_varl.
    static std::string GetItemFileName(ItemType type);

    // EXP a send adds: the catalogue value times 1.3, both as 32-bit floats, truncated
    // (360 gives 467, since the float product is 467.99997).
    static int GetItemSendEXP(ItemType type);

    // The device language when it is Japanese or English; English otherwise.
    static int GetDefaultLanguage(const tp::Device& device);

    // Smoothstep, t * t * (3 - 2t), in 32-bit float.
    static float Ease(float t);

    // A world point in the local space of a UI rectangle (relative to its pivot):
    // through the scene's main camera to screen pixels, then into the rectangle.
    // (0, 0) without a rectangle or without a camera.
    static tp::Vec2 WorldToLocalPosition(tp::Vec3 targetWorldPos, const tp::RectTransform* canvas);
};
