#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "engine/object/Object.hpp"

namespace tp {

class GameObject;

// Plays an AnimatorController on its object. It advances in LateUpdate (after the
// game's steps, timers and routines) by deltaTime * speed, takes transitions at the
// exact moment they become due, and fires each clip event exactly once per pass
// over it, in time order, also when one frame spans several states or loops. Then
// it applies the pose of the state it ends in.
//
// When its object becomes active the animator starts over in the default state
// (its parameters keep their values) and shows that state's first pose.
class Animator : public Component {
public:
    float speed = 1.0f;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return _controller.get(); }

    // Unknown names, or a parameter of another type, log a warning and change nothing.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool HasParameter(std::string_view name) const;

    // Empty with no controller.
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    // Passes played over the current state's clip (1.0 at the end of the first pass).
    float NormalizedTime() const;

    // Back to the default state at its start, showing its first pose.
    void Rebind();
    // Moves the animation on by this many seconds of clip time (speed already applied).
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void LateUpdate(float deltaTime) override;

private:
    struct OffsetSlot {
        Weak<GameObject> target;
        Vec2 applied;
    };

    const AnimationClip* Clip() const;
    float ClipLength() const;
    enum class EventsResult { Done, Paused, Stopped };

    bool ExitTimeReached(const AnimatorTransition& t) const;
    // The transition to take now (and its target state), or nullptr.
    const AnimatorTransition* FindTransition(int& to) const;
    bool TryTransition();
    bool ConditionsHold(const AnimatorTransition& t) const;
    void Enter(int state);
    // Fires the events between the two clip times. Paused: a handler made a
    // transition possible at `pausedAt`; Stopped: a handler deactivated, destroyed or
    // restarted the animator.
    EventsResult FireEvents(float from, float to, bool includeFrom, float& pausedAt);
    bool Dispatch(const std::string& name);
    void ApplyPose();
    GameObject* ResolveTarget(const void* track, const std::string& path);
    int Parameter(std::string_view name, ParameterType type, const char* action) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<int> _values;
    int _state = -1;
    float _time = 0.0f;    // within the current pass of the clip
    int _passes = 0;       // completed passes of a looping clip
    bool _atStart = true;  // events at the current time have not fired yet
    std::vector<OffsetSlot> _offsets;
    std::map<const void*, Weak<GameObject>> _targets;
};

}  // namespace tp
