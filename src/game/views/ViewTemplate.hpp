#pragma once

#include <functional>

#include "game/core/Enums.hpp"

namespace tp {
class GameObject;
}
class UIBase;

// How one type of view is made: Build creates the view's object tree as a new child
// of `parent` (its layout, images, texts, buttons and animator) and returns the
// view component on the tree's root. UIManager keeps one template per UIType.
struct ViewTemplate {
    ::UIType UIType = ::UIType::TapToStart;
    std::function<UIBase&(tp::GameObject& parent)> Build;
};
