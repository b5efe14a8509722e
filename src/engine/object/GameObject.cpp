/*
 * Keeps the object tree: ownership lies in the parent's child list, or in the scene's root list
 * for an object without a parent. Moving an object takes its owning pointer out of one list and
 * puts it into another, so its address and the weak handles to it stay good. Changes of structure
 * mark the scene's update order stale, and changes that can affect activity ask the scene to sync
 * the lifecycle.
 */
#include "engine/object/GameObject.hpp"

#include <algorithm>

#include "engine/object/Scene.hpp"

namespace tp {

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*this) {}

GameObject::~GameObject() {
    // Children go first so that a component never outlives the object it sits on.
    _children.clear();
    // Done in the body, while the name, transform and other members still exist for the component
    // destructors.
    _components.clear();
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    // Syncs the whole subtree, since descendants' activity depends on this flag too.
    _scene->SyncLifecycle(*this);
}

GameObject& GameObject::AddChild(std::string name) {
    return _scene->CreateObject(std::move(name), this);
}

std::unique_ptr<GameObject> GameObject::Detach() {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
    if (it == siblings.end()) return nullptr;
    // Moving leaves a null slot behind, which the erase then removes. The parent pointer is left
    // as it was; SetParent overwrites it.
    std::unique_ptr<GameObject> self = std::move(*it);
    siblings.erase(it);
    return self;
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == _parent) return;
    for (GameObject* p = newParent; p != nullptr; p = p->_parent)
        if (p == this) return;  // would make a cycle
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    _parent = newParent;
    (newParent != nullptr ? newParent->_children : _scene->_roots).push_back(std::move(self));
    _scene->HierarchyChanged();
    // The new parent may be inactive where the old one was active, or the reverse, so components
    // below may need OnEnable or OnDisable.
    _scene->SyncLifecycle(*this);
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    const int current = GetSiblingIndex();
    if (current < 0) return;
    // Out-of-range values land on the nearest end: with 4 siblings, -2 becomes 0 and 9 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (index == current) return;
    std::unique_ptr<GameObject> self = std::move(siblings[current]);
    siblings.erase(siblings.begin() + current);
    // The index is the final position, counted after the removal: moving A to 2 in A B C D leaves
    // B C D, then gives B C A D.
    siblings.insert(siblings.begin() + index, std::move(self));
    _scene->HierarchyChanged();
}

void GameObject::SetAsLastSibling() {
    const auto& siblings = _parent != nullptr ? _parent->_children : _scene->_roots;
    SetSiblingIndex(static_cast<int>(siblings.size()) - 1);
}

GameObject* GameObject::FindChild(std::string_view name, bool includeInactive) const {
    for (const auto& child : _children) {
        // Skipping a child skips its whole subtree, so an active object under an inactive one is
        // not found either.
        if (child->_destroyPending || (!includeInactive && !child->_activeSelf)) continue;
        if (child->_name == name) return child.get();
        if (GameObject* found = child->FindChild(name, includeInactive)) return found;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindChildrenWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& child : _children) {
        // Unlike FindChild, this also returns inactive objects and those waiting to be destroyed.
        // A parent comes before its own descendants.
        if (child->_tag == tag) out.push_back(child.get());
        auto deeper = child->FindChildrenWithTag(tag);
        out.insert(out.end(), deeper.begin(), deeper.end());
    }
    return out;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    // Set before the sync below, which may run Awake and OnEnable at once; both may use the owner.
    component->_gameObject = this;
    Component& ref = *component;
    _components.push_back(std::move(component));
    _scene->HierarchyChanged();
    _scene->SyncComponent(ref);
}

}  // namespace tp
