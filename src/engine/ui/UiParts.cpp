/*
 * Sorts a GameObject's components into bits of a Kind mask and collects the ones the UI walks ask
 * for. KindOf works out a type's mask the first time it meets that type and keeps it in a shared
 * static list, and both GetUiParts and FastRectTransform go through it. The pointers handed back
 * are borrowed from the object, which still owns its components.
 */
#include "engine/ui/UiParts.hpp"

#include <typeinfo>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {
namespace {

enum Kind : std::uint8_t {
    kNone = 0,
    kRect = 1,
    kGraphic = 2,
    kGroup = 4,
    kMask = 8,
    kLayout = 16,
};

// The kind of each concrete component type, worked out once with dynamic_cast.
// Type identities are compared by address; the scene runs on one thread.
std::uint8_t KindOf(const Component& c) {
    struct Entry {
        const std::type_info* type;
        std::uint8_t kind;
    };
    static std::vector<Entry> kinds;
    const std::type_info* type = &typeid(c);
    for (const Entry& e : kinds)
        if (e.type == type) return e.kind;
    std::uint8_t kind = kNone;
    if (dynamic_cast<const RectTransform*>(&c)) kind |= kRect;
    if (dynamic_cast<const Graphic*>(&c)) kind |= kGraphic;
    if (dynamic_cast<const CanvasGroup*>(&c)) kind |= kGroup;
    if (dynamic_cast<const RectMask*>(&c)) kind |= kMask;
    if (dynamic_cast<const LayoutGroup*>(&c)) kind |= kLayout;
    // A type that matches none of the tests is stored too, as kNone, so its casts are not tried
    // again.
    kinds.push_back({type, kind});
    return kind;
}

}  // namespace

UiParts GetUiParts(const GameObject& object) {
    UiParts parts;
    for (const auto& owned : object.components()) {
        Component* c = owned.get();
        const std::uint8_t kind = KindOf(*c);
        if (kind == kNone) continue;
        if ((kind & kRect) && parts.rect == nullptr) parts.rect = static_cast<RectTransform*>(c);
        if ((kind & kGraphic) && parts.graphic == nullptr) parts.graphic = static_cast<Graphic*>(c);
        // A disabled group or layout is passed over and a later enabled one can still fill the
        // slot, whereas rect and graphic take the first match whether enabled or not.
        if ((kind & kGroup) && parts.group == nullptr && c->enabled())
            parts.group = static_cast<CanvasGroup*>(c);
        if ((kind & kLayout) && parts.layout == nullptr && c->enabled())
            parts.layout = static_cast<LayoutGroup*>(c);
        if ((kind & kMask) && c->enabled()) parts.mask = true;
    }
    return parts;
}

RectTransform* FastRectTransform(const GameObject& object) {
    for (const auto& owned : object.components())
        if (KindOf(*owned) & kRect) return static_cast<RectTransform*>(owned.get());
    return nullptr;
}

}  // namespace tp
