#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/object/Object.hpp"

// A talk's finish callback: a parameterless call bound to a receiver and one of
// its methods. Two callbacks are equal when receiver and method are the same,
// which is what keeps a talk from getting the same continuation twice.
class TalkAction {
public:
    TalkAction() = default;
    // A callback with an explicit identity; `method` is any address that stands
    // for the method (two callbacks with the same pair compare equal).
    TalkAction(const void* receiver, const void* method, std::function<void()> call)
        : _receiver(receiver), _method(method), _call(std::move(call)) {}

    // The callback that runs receiver->Method(). A scene object is held by a weak
    // handle: once it has been destroyed the call does nothing.
    template <auto Method, class T>
    static TalkAction Bind(T* receiver) {
        if constexpr (std::is_base_of_v<tp::Object, T>) {
            return TalkAction(receiver, &MethodId<Method>::id, [handle = tp::Weak<T>(receiver)] {
                if (T* alive = handle.Get()) (alive->*Method)();
            });
        } else {
            return TalkAction(receiver, &MethodId<Method>::id, [receiver] {
                if (receiver != nullptr) (receiver->*Method)();
            });
        }
    }

    // Runs the call; a callback without one does nothing.
    void operator()() const {
        if (_call) _call();
    }
    explicit operator bool() const { return static_cast<bool>(_call); }

    const void* Receiver() const { return _receiver; }
    const void* Method() const { return _method; }

    bool operator==(const TalkAction& other) const {
        return _receiver == other._receiver && _method == other._method;
    }

private:
    // One distinct address per member function, so methods compare without casts.
    template <auto M>
    struct MethodId {
        static inline char id = 0;  // writable, so it is never merged with another
    };

    const void* _receiver = nullptr;
    const void* _method = nullptr;
    std::function<void()> _call;
};
