#pragma once

namespace tp {
class GameObject;
}

// Told by HiddenCR when its appear animation has played; `sender` is HiddenCR's object.
class IReceiveHiddenCREvent {
public:
    virtual ~IReceiveHiddenCREvent() = default;
    virtual void ShowComplete(tp::GameObject* sender) = 0;
};
