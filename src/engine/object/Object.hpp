#pragma once

#include <memory>

namespace tp {

// Base of everything that lives in a scene (objects and components). Each one
// carries a life token so that weak handles can tell when it has been destroyed.
class Object {
public:
    Object() : _life(std::make_shared<char>(0)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const void> LifeToken() const { return _life; }

private:
    std::shared_ptr<char> _life;
};

// A handle that knows when its object was destroyed; the null handle is invalid.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : _ptr(object) {
        if (object != nullptr) _life = static_cast<const Object*>(object)->LifeToken();
    }
    template <class U>
    Weak(const Weak<U>& other) : _ptr(other.Raw()), _life(other.Life()) {}

    bool IsValid() const { return _ptr != nullptr && !_life.expired(); }
    explicit operator bool() const { return IsValid(); }
    T* Get() const { return IsValid() ? _ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    bool operator==(const Weak& o) const { return _ptr == o._ptr; }
    bool operator==(const T* p) const { return _ptr == p; }

    T* Raw() const { return _ptr; }
    const std::weak_ptr<const void>& Life() const { return _life; }

private:
    T* _ptr = nullptr;
    std::weak_ptr<const void> _life;
};

}  // namespace tp
