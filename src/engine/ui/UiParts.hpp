#pragma once

#include <cstdint>

namespace tp {

class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class LayoutGroup;
class RectTransform;

// The UI components of one object, found in one pass over its components. Tree
// walks that run every frame use this instead of GetComponent: a failing
// dynamic_cast compares type names, and these walks would do several per component.
struct UiParts {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;     // the first one
    CanvasGroup* group = nullptr;   // enabled groups only
    LayoutGroup* layout = nullptr;  // enabled groups only
    bool mask = false;              // an enabled RectMask
};

UiParts GetUiParts(const GameObject& object);
RectTransform* FastRectTransform(const GameObject& object);

}  // namespace tp
