#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.hpp"
#include "engine/math/Vector.hpp"
#include "engine/ui/Text.hpp"

namespace tp {
class Button;
class GameObject;
class Image;
class RectTransform;
class Resources;
}  // namespace tp

// Small building blocks for the view templates. Positions are canvas units
// measured from the parent's top left corner, y down, as a designer reads a layout.
namespace ui {

// The pictures of the scene: the artist's file when it is there, else a stand-in.
class ArtBook {
public:
    explicit ArtBook(const tp::Resources* resources) : _resources(resources) {}
    // `path` when such a picture exists, else `fallback` (which may be empty: a plain rectangle).
    std::string Pick(std::string_view path, std::string_view fallback = {}) const;
    bool Has(std::string_view path) const;
    // Every picture path asked for from now on (fallbacks too) is added to `names`:
    // a check that the templates name only pictures that are shipped.
    void RecordInto(std::shared_ptr<std::vector<std::string>> names) { _asked = std::move(names); }

private:
    const tp::Resources* _resources;
    std::shared_ptr<std::vector<std::string>> _asked;
};

// The colours and type sizes the views share.
namespace style {
inline constexpr tp::Color Ink = tp::Color::FromHex(0xF4EEDC);  // text on dark panels
inline constexpr tp::Color InkDim = tp::Color::FromHex(0xB9B2A0);
inline constexpr tp::Color Panel = tp::Color::FromHex(0x141A24D0, true);
inline constexpr tp::Color Track = tp::Color::FromHex(0x2C3442);  // empty bars and circles
inline constexpr tp::Color HP = tp::Color::FromHex(0xE8524A);
inline constexpr tp::Color EXP = tp::Color::FromHex(0xF0C63C);
inline constexpr tp::Color EN = tp::Color::FromHex(0x46B4F0);
inline constexpr tp::Color Gold = tp::Color::FromHex(0xF2C230);
inline constexpr tp::Color Good = tp::Color::FromHex(0x8EE08A);
inline constexpr tp::Color Cost = tp::Color::FromHex(0xF08A7A);
// On the drawn paper panels and cards.
inline constexpr tp::Color PaperInk = tp::Color::FromHex(0x2B2026);
inline constexpr tp::Color PaperInkSoft = tp::Color::FromHex(0x5B524E);
inline constexpr tp::Color Rust = tp::Color::FromHex(0xA8543A);
inline constexpr tp::Color Teal = tp::Color::FromHex(0x4F7C7A);
inline constexpr tp::Color Amber = tp::Color::FromHex(0xF0B860);
inline constexpr tp::Color Glow = tp::Color::FromHex(0x9FE3D4);  // the machine's light
inline constexpr tp::Color Moss = tp::Color::FromHex(0x5E7034);
inline constexpr tp::Color AmberDark = tp::Color::FromHex(0xB5741E);
// The gauges in the station's colours: HP warm, EXP amber, EN the machine's teal
// light, turning rust when the energy runs low.
inline constexpr tp::Color GaugeHP = tp::Color::FromHex(0xD9604C);
inline constexpr tp::Color GaugeEXP = tp::Color::FromHex(0xF0B860);
inline constexpr tp::Color GaugeEN = tp::Color::FromHex(0x5FB8A8);
inline constexpr tp::Color GaugeENLow = tp::Color::FromHex(0xC9573A);
inline constexpr int Small = 14;  // labels: the smallest a phone player reads with ease
inline constexpr int Body = 16;   // messages and numbers
inline constexpr int Large = 20;
}  // namespace style

// A child that fills its parent (less `inset` on every side).
tp::RectTransform& Fill(tp::GameObject& parent, std::string name, float inset = 0.0f);
// A child of the given size whose top left corner is at (x, y) from the parent's top left.
tp::RectTransform& At(tp::GameObject& parent, std::string name, float x, float y, float width, float height);
// A child of the given size whose top right corner is at (x, y) from the parent's top right (x leftward).
tp::RectTransform& AtRight(tp::GameObject& parent, std::string name, float x, float y, float width,
                           float height);
// A child of the given size centred at a fraction of the parent (0..1, y up) plus an offset.
tp::RectTransform& Centred(tp::GameObject& parent, std::string name, tp::Vec2 anchor, tp::Vec2 size,
                           tp::Vec2 offset = {});
// A child of the given size whose bottom left corner is `bottom` above the parent's bottom, `x` from its
// left.
tp::RectTransform& AtBottom(tp::GameObject& parent, std::string name, float x, float bottom, float width,
                            float height);
// A band across the parent's top: full width less the margins, `height` tall, `top` below the top edge.
tp::RectTransform& TopBand(tp::GameObject& parent, std::string name, float top, float height, float margin);

tp::Image& AddImage(tp::RectTransform& rect, std::string sprite, tp::Color color);
// A button on `rect` whose picture takes the pointer and tints while pressed.
tp::Button& AddButton(tp::RectTransform& rect, std::string sprite);
tp::Text& AddText(tp::RectTransform& rect, std::string text, int fontSize, tp::Color color,
                  tp::TextAnchor alignment = tp::TextAnchor::MiddleLeft);
// Makes a fixed text follow the string table: the entry `id` in the stored language
// (the text it was built with stays when the table lacks the key).
tp::Text& Localize(tp::Text& text, std::string id);

}  // namespace ui
