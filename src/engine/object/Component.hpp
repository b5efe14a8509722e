#pragma once

#include <functional>

#include "engine/object/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Scheduler.hpp"

namespace tp {

class GameObject;
class Scene;
class Transform;

// A behaviour attached to a GameObject. Lifecycle, as the scene runs it:
//   Awake      once, the first time the object is active in the hierarchy
//   OnEnable   each time the component becomes active and enabled
//   Start      once, at the beginning of the first frame after the first OnEnable
//   Update     every frame while active and enabled (ordered by UpdateOrder, then hierarchy)
//   LateUpdate every frame after timers and routines (animators)
//   OnDisable  when it stops being active and enabled
//   OnDestroy  when destroyed, if it was ever awoken
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;
    Scene& scene() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool IsStarted() const { return _started; }

    // Runs `action` after `seconds` of game time (in a later frame). Stops, unrun,
    // when this component's object becomes inactive or the component is destroyed;
    // on an object that is inactive already it does nothing and returns 0. Routines alike.
    TaskId Invoke(float seconds, std::function<void()> action);
    TaskId StartRoutine(Routine routine);
    void StopTask(TaskId id);
    void StopAllTasks();

    // Lower runs earlier within a frame's Update pass; 0 by default.
    virtual int UpdateOrder() const { return 0; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void LateUpdate(float /*deltaTime*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableNotified = false;
    bool _started = false;
    bool _startQueued = false;
};

}  // namespace tp
