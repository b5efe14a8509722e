#include "game/core/UpdateManager.hpp"

#include <algorithm>

#include "engine/object/GameObject.hpp"
#include "engine/sys/Log.hpp"

tp::Weak<UpdateManager> UpdateManager::_instance;

void UpdateManager::OnEnable() {
    _instance = tp::Weak<UpdateManager>(this);
}

bool UpdateManager::Contains(const IUpdatable* o) const {
    return std::any_of(objects.begin(), objects.end(), [o](const Entry& e) { return e.updatable == o; });
}

void UpdateManager::Register(IUpdatable* o) {
    UpdateManager* self = Instance();
    if (self == nullptr) {
        tp::Log::Error("Register failed.");
        return;
    }
    if (o == nullptr || self->Contains(o)) return;
    self->objects.push_back({o, tp::Weak<tp::Component>(dynamic_cast<tp::Component*>(o))});
}

void UpdateManager::Unregister(IUpdatable* o) {
    UpdateManager* self = Instance();
    if (self == nullptr) return;
    auto it = std::find_if(self->objects.begin(), self->objects.end(),
                           [o](const Entry& e) { return e.updatable == o; });
    if (it != self->objects.end()) self->objects.erase(it);
}

void UpdateManager::Update(float deltaTime) {
    // Indexes by position on purpose: an element removed during the tick shifts the
    // next one into its slot, so that one waits a frame; one added is ticked now.
    for (size_t index = 0; index < objects.size(); ++index) {
        Entry entry = objects[index];
        tp::Component* component = entry.component.Get();
        if (component == nullptr || !component->gameObject().activeInHierarchy()) continue;
        entry.updatable->OnUpdate(deltaTime);
    }
}
