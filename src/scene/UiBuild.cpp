/*
 * Places and fills the widgets of the canvas views, and chooses their pictures. A layout helper
 * creates a child and returns its RectTransform, which then goes to AddImage, AddButton or AddText
 * to get a component. ArtBook supplies the sprite names, with a fallback where a picture does not
 * resolve. The helpers return references to objects that belong to the tree, so callers may keep
 * their addresses only as long as the tree lives.
 */
#include "scene/UiBuild.hpp"

#include <set>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/localize/TextLocalizer.hpp"

namespace ui {

// Records the request before looking anything up, so the list also holds pictures that are absent.
// Without resources the answer is false and nothing is logged.
bool ArtBook::Has(std::string_view path) const {
    if (_asked != nullptr) _asked->emplace_back(path);
    if (_resources == nullptr) return false;
    if (_resources->Resolve(path, {".svg", ".png"})) return true;
    // Every picture asked for is shipped: a missing one is a damaged install, told once per
    // picture however many views fall back without it.
    static std::set<std::string> reported;
    // The set is shared by all ArtBooks, so the key includes the root: the same name under two
    // roots is told twice.
    const std::string where = (_resources->Root() / path).string();
    if (reported.insert(where).second)
        tp::Log::Warning("Picture \"" + std::string(path) + "\" not found under " +
                         _resources->Root().string() + " (no .svg or .png); drawn without it.");
    return false;
}

// The fallback is recorded even when it is not used, but its existence is not checked.
std::string ArtBook::Pick(std::string_view path, std::string_view fallback) const {
    if (_asked != nullptr && !fallback.empty()) _asked->emplace_back(fallback);
    return std::string(Has(path) ? path : fallback);
}

tp::RectTransform& Fill(tp::GameObject& parent, std::string name, float inset) {
    tp::RectTransform& rt = tp::CreateUIObject(parent, std::move(name));
    rt.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rt.SetOffsets({inset, inset}, {-inset, -inset});
    return rt;
}

// Canvas y runs upward from the anchor, so a distance down from the top is negated.
tp::RectTransform& At(tp::GameObject& parent, std::string name, float x, float y, float width, float height) {
    tp::RectTransform& rt = tp::CreateUIObject(parent, std::move(name));
    rt.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rt.SetPivot({0.0f, 1.0f});
    rt.SetSizeDelta({width, height});
    rt.SetAnchoredPosition({x, -y});
    return rt;
}

tp::RectTransform& AtRight(tp::GameObject& parent, std::string name, float x, float y, float width,
                           float height) {
    tp::RectTransform& rt = tp::CreateUIObject(parent, std::move(name));
    rt.SetAnchors({1.0f, 1.0f}, {1.0f, 1.0f});
    rt.SetPivot({1.0f, 1.0f});
    rt.SetSizeDelta({width, height});
    rt.SetAnchoredPosition({-x, -y});
    return rt;
}

// Leaves the pivot alone, so the centring relies on CreateUIObject's default pivot being the
// middle.
tp::RectTransform& Centred(tp::GameObject& parent, std::string name, tp::Vec2 anchor, tp::Vec2 size,
                           tp::Vec2 offset) {
    tp::RectTransform& rt = tp::CreateUIObject(parent, std::move(name));
    rt.SetAnchors(anchor, anchor);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(offset);
    return rt;
}

tp::RectTransform& AtBottom(tp::GameObject& parent, std::string name, float x, float bottom, float width,
                            float height) {
    tp::RectTransform& rt = tp::CreateUIObject(parent, std::move(name));
    rt.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rt.SetPivot({0.0f, 0.0f});
    rt.SetSizeDelta({width, height});
    rt.SetAnchoredPosition({x, bottom});
    return rt;
}

// With stretched anchors the size is relative to the parent: a margin of 10 gives -20, so a parent
// 360 wide holds a band of 340.
tp::RectTransform& TopBand(tp::GameObject& parent, std::string name, float top, float height, float margin) {
    tp::RectTransform& rt = tp::CreateUIObject(parent, std::move(name));
    rt.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rt.SetPivot({0.5f, 1.0f});
    rt.SetSizeDelta({-2.0f * margin, height});
    rt.SetAnchoredPosition({0.0f, -top});
    return rt;
}

tp::Image& AddImage(tp::RectTransform& rect, std::string sprite, tp::Color color) {
    tp::Image& image = rect.gameObject().AddComponent<tp::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    // Pictures let the pointer through by default, so decoration does not swallow taps meant for
    // what lies beneath.
    image.raycastTarget = false;
    return image;
}

tp::Button& AddButton(tp::RectTransform& rect, std::string sprite) {
    tp::Image& image = AddImage(rect, std::move(sprite), tp::Color::White());
    image.raycastTarget = true;
    auto& button = rect.gameObject().AddComponent<tp::Button>();
    button.targetGraphic = &image;
    return button;
}

tp::Text& AddText(tp::RectTransform& rect, std::string text, int fontSize, tp::Color color,
                  tp::TextAnchor alignment) {
    tp::Text& field = rect.gameObject().AddComponent<tp::Text>();
    field.text = std::move(text);
    field.fontSize = fontSize;
    field.color = color;
    field.alignment = alignment;
    field.raycastTarget = false;
    return field;
}

tp::Text& Localize(tp::Text& text, std::string id) {
    auto& localizer = text.gameObject().AddComponent<TextLocalizer>();
    localizer.ID = std::move(id);
    localizer.Text = &text;
    return text;
}

}  // namespace ui
