#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Component.hpp"
#include "engine/object/Object.hpp"
#include "engine/object/Transform.hpp"

namespace tp {

class Scene;

// A node of the scene tree. Owns its children and components; children are drawn
// after (over) their parent, and later siblings over earlier ones.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    bool activeSelf() const { return _activeSelf; }
    // This object and every parent active.
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyPending() const { return _destroyPending; }

    Scene& scene() const { return *_scene; }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }

    GameObject* parent() const { return _parent; }
    // Makes a new child at the end of the children (drawn last).
    GameObject& AddChild(std::string name);
    // Moves this object under another parent (nullptr: a root of the scene); keeps its local values.
    void SetParent(GameObject* newParent);
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    // Depth-first search of the descendants (not this object) by name.
    GameObject* FindChild(std::string_view name, bool includeInactive = true) const;
    // Descendants, this object excluded, whose tag matches.
    std::vector<GameObject*> FindChildrenWithTag(std::string_view tag) const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component));
        return ref;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }

    // This object first, then descendants depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }

    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

private:
    friend class Scene;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (const auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();

    Scene* _scene;
    std::string _name;
    std::string _tag;
    bool _activeSelf = true;
    bool _destroyPending = false;
    GameObject* _parent = nullptr;
    Transform _transform;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
};

}  // namespace tp
