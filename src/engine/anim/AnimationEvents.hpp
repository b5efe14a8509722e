#pragma once

#include <string_view>

namespace tp {

// Implemented by components that take an animator's clip events by name (a view's
// OnAppearAnimationStarted, OnInacrive, ...). The animator calls every such
// component on its own object; one that knows the name runs it and answers true.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(std::string_view name) = 0;
};

}  // namespace tp
