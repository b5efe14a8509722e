/*
 * Forwards a component's requests to the object it sits on and to that object's scene. All of it
 * goes through the owner pointer, which AttachComponent sets, so none of these calls may be made
 * from a component's constructor.
 */
#include "engine/object/Component.hpp"

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"

namespace tp {

Transform& Component::transform() const {
    return _gameObject->transform();
}
Scene& Component::scene() const {
    return _gameObject->scene();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // The flag is already changed here, because the sync reads it to choose between OnEnable and
    // OnDisable.
    scene().SyncComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject->activeInHierarchy();
}

TaskId Component::Invoke(float seconds, std::function<void()> action) {
    Scene& s = scene();
    return s.Tasks().StartTimer(*this, s.Time().time, s.Time().frameCount, seconds, std::move(action));
}

TaskId Component::StartRoutine(Routine routine) {
    Scene& s = scene();
    return s.Tasks().StartRoutine(*this, s.Time().time, s.Time().frameCount, std::move(routine));
}

void Component::StopTask(TaskId id) {
    scene().Tasks().Stop(id);
}
void Component::StopAllTasks() {
    scene().Tasks().StopAllOf(*this);
}

}  // namespace tp
