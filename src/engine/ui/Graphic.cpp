/*
 * Finds the rectangle anew on each call; null when there is none.
 */
#include "engine/ui/Graphic.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

}  // namespace tp
