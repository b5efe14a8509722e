/*
 * Runs a state machine whose states play clips. Advance spends a frame's time in steps that end at
 * clip ends and exit times; between steps TryTransition may change the state, and FireEvents calls
 * the receivers for the events passed. ApplyPose then writes the sampled values to the targets,
 * once at the end and once more for each state left. Event handlers can set parameters, swap the
 * controller or destroy this component in the middle of a step, so the code after a dispatch
 * checks what still holds before it goes on.
 */
#include "engine/anim/Animator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/AnimationEvents.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/sys/Log.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"

namespace tp {
namespace {

// A controller whose transitions keep firing without time passing would never end a frame.
constexpr int kMaxStepsPerAdvance = 256;
// CurrentStateName returns a reference, so the empty answer needs storage that outlives the call.
const std::string kNoState;

void SetAlpha(GameObject& target, float alpha) {
    // The first component found takes the alpha alone: with a CanvasGroup present, the colour of a
    // Graphic on the same object is left as it is.
    if (auto* group = target.GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = target.GetComponent<Graphic>()) {
        graphic->color.a = alpha;
    } else if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
        sprite->color.a = alpha;
    }
}

void SetColor(GameObject& target, Color color) {
    if (auto* graphic = target.GetComponent<Graphic>()) {
        graphic->color = color;
    } else if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
        sprite->color = color;
    }
}

// Moves by a difference rather than to a position, so whatever else places the object keeps its
// effect.
void MoveBy(GameObject& target, Vec2 delta) {
    if (auto* rect = target.GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(rect->anchoredPosition() + delta);
    } else {
        target.transform().localPosition += Vec3(delta);
    }
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // The cache is keyed by the addresses of the old controller's tracks, which mean nothing for
    // the new one. _offsets is kept, because ApplyPose must know what it has already added to each
    // target.
    _targets.clear();
    _values.clear();
    if (_controller) {
        // _values runs parallel to the controller's parameters: one index serves both.
        for (const AnimatorParameter& p : _controller->parameters) _values.push_back(p.defaultValue);
        for (const AnimatorTransition& t : _controller->transitions) {
            // A warning is enough here, as FindTransition skips a transition whose target is
            // unknown.
            if (_controller->FindState(t.to) < 0)
                Log::Warning("Animator on '" + gameObject().name() + "': transition to unknown state '" +
                             t.to + "'");
        }
    }
    Rebind();
}

// Finds the index of a parameter of the given type, or -1 after a warning. A name that exists with
// another type counts as unknown, so SetBool cannot write to a trigger.
int Animator::Parameter(std::string_view name, ParameterType type, const char* action) const {
    const int index = _controller ? _controller->FindParameter(name) : -1;
    if (index < 0 || _controller->parameters[static_cast<size_t>(index)].type != type) {
        Log::Warning("Animator on '" + gameObject().name() + "': " + action + " of unknown parameter '" +
                     std::string(name) + "'");
        return -1;
    }
    return index;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (int i = Parameter(name, ParameterType::Bool, "SetBool"); i >= 0)
        _values[static_cast<size_t>(i)] = value;
}

bool Animator::GetBool(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Bool, "GetBool");
    return i >= 0 && _values[static_cast<size_t>(i)] != 0;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Parameter(name, ParameterType::Int, "SetInteger"); i >= 0)
        _values[static_cast<size_t>(i)] = value;
}

int Animator::GetInteger(std::string_view name) const {
    const int i = Parameter(name, ParameterType::Int, "GetInteger");
    return i >= 0 ? _values[static_cast<size_t>(i)] : 0;
}

// The trigger stays set until a transition that tests it is taken, ResetTrigger clears it or a
// controller is set.
void Animator::SetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0)
        _values[static_cast<size_t>(i)] = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0)
        _values[static_cast<size_t>(i)] = 0;
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->FindParameter(name) >= 0;
}

const std::string& Animator::CurrentStateName() const {
    if (!_controller || _state < 0) return kNoState;
    return _controller->states[static_cast<size_t>(_state)].name;
}

const AnimationClip* Animator::Clip() const {
    if (!_controller || _state < 0) return nullptr;
    return _controller->states[static_cast<size_t>(_state)].clip.get();
}

float Animator::ClipLength() const {
    const AnimationClip* clip = Clip();
    return clip != nullptr ? clip->Length() : 0.0f;
}

float Animator::NormalizedTime() const {
    const float length = ClipLength();
    if (length <= 0.0f) return 1.0f;
    // Whole passes plus the fraction of this one: two passes and half of the third give 2.5. A
    // state without length reports 1, as if played through.
    return static_cast<float>(_passes) + _time / length;
}

void Animator::OnEnable() {
    Rebind();
}

void Animator::LateUpdate(float deltaTime) {
    Advance(deltaTime * speed);
}

// Restarts at the default state, or at the first one when none is named or the name is unknown.
// Parameter values are left alone, so they survive a disable and enable. The pose is applied at
// once, so the targets do not wait for the next LateUpdate.
void Animator::Rebind() {
    if (!_controller || _controller->states.empty()) {
        _state = -1;
        return;
    }
    int start = _controller->defaultState.empty() ? 0 : _controller->FindState(_controller->defaultState);
    if (start < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': unknown default state '" +
                     _controller->defaultState + "'");
        start = 0;
    }
    Enter(start);
    ApplyPose();
}

void Animator::Enter(int state) {
    _state = state;
    _time = 0.0f;
    _passes = 0;
    // Marks that events at time 0 are still to be fired.
    _atStart = true;
}

// Every condition must hold, and a transition without conditions passes. An unknown parameter
// fails, which lets TryTransition use the indices without checking them.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const int index = _controller->FindParameter(c.parameter);
        if (index < 0) return false;
        const int v = _values[static_cast<size_t>(index)];
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If:
                ok = v != 0;
                break;
            case ConditionMode::IfNot:
                ok = v == 0;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t) const {
    const float length = ClipLength();
    // Without a length there is nothing to wait for, and no time the exit time could be a fraction
    // of.
    if (length <= 0.0f) return true;
    // The same expression that placed the step's boundary, so the end of a clip meets it exactly.
    return _time >= (t.exitTime - static_cast<float>(_passes)) * length;
}

const AnimatorTransition* Animator::FindTransition(int& to) const {
    const AnimatorController& c = *_controller;
    const std::string& current = c.states[static_cast<size_t>(_state)].name;
    // Transitions from any state are tried first, then those of the current state, each group in
    // the controller's order. `to` is meaningful only when a transition is returned.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : c.transitions) {
            const bool fromAny = t.from == AnimatorController::kAnyState;
            if ((pass == 0) != fromAny) continue;
            if (!fromAny && t.from != current) continue;
            to = c.FindState(t.to);
            // An any-state transition into the current state is skipped, or it would restart that
            // state as long as its conditions held. A state's own transition to itself is allowed.
            if (to < 0 || (fromAny && to == _state)) continue;
            if (t.hasExitTime && !ExitTimeReached(t)) continue;
            if (ConditionsHold(t)) return &t;
        }
    }
    return nullptr;
}

bool Animator::TryTransition() {
    int to = -1;
    const AnimatorTransition* t = FindTransition(to);
    if (t == nullptr) return false;
    // Taking the transition uses up the triggers it tests; other triggers stay set for later.
    for (const AnimatorCondition& cond : t->conditions) {
        const int index = _controller->FindParameter(cond.parameter);
        if (_controller->parameters[static_cast<size_t>(index)].type == ParameterType::Trigger)
            _values[static_cast<size_t>(index)] = 0;
    }
    ApplyPose();  // the state leaves its last pose behind
    // Comes after ApplyPose, which reads the old state and time.
    Enter(to);
    return true;
}

// Plays the given seconds, possibly through several states. With a clip of 1 s, an exit time of
// 0.75 and 1 s to spend, the first step ends at 0.75; if the transition is taken, the next state
// starts with the remaining 0.25 s.
void Animator::Advance(float seconds) {
    if (!_controller || _state < 0) return;
    // Negative, infinite and NaN times count as zero, which still lets transitions and start
    // events happen.
    float remaining = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    for (int step = 0;; ++step) {
        if (step >= kMaxStepsPerAdvance) {
            Log::Warning("Animator on '" + gameObject().name() +
                         "': transitions keep firing without time passing");
            break;
        }
        // Tried again after each change, so a chain of ready transitions is followed within one
        // call.
        if (TryTransition()) continue;
        const AnimationClip* clip = Clip();
        const float length = ClipLength();
        if (remaining <= 0.0f) {
            // With no time left, the events at the very start of a state or pass still run in the
            // call that reached it. Clearing the flag first makes them run once.
            if (_atStart) {
                _atStart = false;
                float pausedAt = 0.0f;
                if (FireEvents(_time, _time, true, pausedAt) == EventsResult::Stopped) return;
                continue;  // a handler may have set a parameter
            }
            break;
        }
        // Stays infinite when nothing lies ahead, and the step then takes all the time left. A
        // clip that does not loop thus runs on past its end, where an exit time above 1 can still
        // be met.
        float boundary = std::numeric_limits<float>::infinity();
        if (clip != nullptr && length > 0.0f) {
            if (_time < length) boundary = length;
            for (const AnimatorTransition& t : _controller->transitions) {
                if (!t.hasExitTime || t.from != CurrentStateName()) continue;
                // Exit times count passes: 1.5 on a 2 s clip is due at 3 s in the first pass,
                // beyond its end, and at 1 s in the second.
                const float due = (t.exitTime - static_cast<float>(_passes)) * length;
                if (due > _time && due < boundary) boundary = due;
            }
        }
        const float from = _time;
        if (remaining >= boundary - _time) {
            remaining -= boundary - _time;
            // Assigned rather than added up, so rounding cannot leave the time just short of the
            // exit time that ExitTimeReached compares it with.
            _time = boundary;
        } else {
            _time += remaining;
            remaining = 0.0f;
        }
        // An event exactly at `from` was fired by the step that ended there, so it counts again
        // only at the start of a state or pass.
        const bool includeFrom = _atStart;
        _atStart = false;
        float pausedAt = 0.0f;
        const EventsResult result = FireEvents(from, _time, includeFrom, pausedAt);
        // Returns without touching a member, since the component may be gone or restarted with a
        // pose of its own.
        if (result == EventsResult::Stopped) return;
        if (result == EventsResult::Paused) {
            // A handler made a transition possible: the rest of the step belongs to the next state.
            remaining += _time - pausedAt;
            // Goes back to the event: a step to 0.5 s paused at 0.3 s returns 0.2 s, and the next
            // round takes the transition.
            _time = pausedAt;
            continue;
        }
        // Wraps after the events at the clip's end have fired; _atStart then lets those at time 0
        // fire for the new pass.
        if (clip != nullptr && clip->loop && length > 0.0f && _time >= length) {
            _time = 0.0f;
            ++_passes;
            _atStart = true;
        }
    }
    ApplyPose();
}

// Fires the events after `from` up to and including `to`, plus those at `from` itself when
// includeFrom is set. `pausedAt` is written only for Paused; Stopped tells Advance to leave at
// once.
Animator::EventsResult Animator::FireEvents(float from, float to, bool includeFrom, float& pausedAt) {
    const AnimationClip* clip = Clip();
    if (clip == nullptr || clip->events.empty()) return EventsResult::Done;
    // A handler may swap the controller; hold the clip while its events run.
    const std::shared_ptr<const AnimatorController> hold = _controller;
    const int state = _state;
    // A handler may destroy this component, so it is checked through a weak reference before any
    // member is read.
    Weak<Component> self(this);
    // A transition already due at the end of the step (an exit time) waits for every
    // event up to there; only one that a handler makes possible cuts the step short.
    int next = -1;
    const AnimatorTransition* due = FindTransition(next);
    for (const AnimationEvent& e : clip->events) {
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        Dispatch(e.name);
        if (!self || !IsActiveAndEnabled()) return EventsResult::Stopped;
        if (_controller != hold || _state != state) return EventsResult::Stopped;  // restarted by a handler
        const AnimatorTransition* now = FindTransition(next);
        // Comparing with the transition found before the events tells one that a handler has just
        // enabled from one that was due anyway.
        if (now != nullptr && now != due) {
            pausedAt = e.time;
            return EventsResult::Paused;
        }
    }
    return EventsResult::Done;
}

bool Animator::Dispatch(const std::string& name) {
    // Collected before any call, because a handler may add or remove components while the list
    // would still be walked. The weak references skip receivers destroyed by an earlier one.
    std::vector<Weak<Component>> receivers;
    for (const auto& c : gameObject().components())
        if (dynamic_cast<IAnimationEventReceiver*>(c.get()) != nullptr) receivers.emplace_back(c.get());
    // Each live receiver is called even after another has handled the event, since the call stands
    // left of the ||.
    bool handled = false;
    for (const auto& weak : receivers)
        if (Component* c = weak.Get())
            handled = dynamic_cast<IAnimationEventReceiver*>(c)->OnAnimationEvent(name) || handled;
    if (!handled)
        Log::Warning("Animation event '" + name + "' on '" + gameObject().name() + "' has no receiver");
    return handled;
}

// Remembers the object found for each track, so the search by name runs again only when there was
// no match or the object has since gone.
GameObject* Animator::ResolveTarget(const void* track, const std::string& path) {
    if (path.empty()) return &gameObject();
    auto it = _targets.find(track);
    if (it != _targets.end())
        if (GameObject* o = it->second.Get()) return o;
    GameObject* found = gameObject().FindChild(path);
    _targets[track] = found;
    return found;
}

void Animator::ApplyPose() {
    const AnimationClip* clip = Clip();
    // One wanted offset per slot of _offsets, at the same index; both must grow together.
    std::vector<Vec2> wanted(_offsets.size());
    if (clip != nullptr) {
        const float length = clip->Length();
        // A clip that does not loop holds its last pose, however far the time has run on.
        const float t = clip->loop ? _time : std::min(_time, length);
        for (const FloatTrack& track : clip->floats) {
            const float v = track.Sample(t);
            if (track.property == AnimProperty::Custom) {
                if (track.setter) track.setter(v);
                continue;
            }
            GameObject* target = ResolveTarget(&track, track.path);
            if (target == nullptr) continue;
            Transform& tf = target->transform();
            switch (track.property) {
                case AnimProperty::OffsetX:
                case AnimProperty::OffsetY: {
                    // The x and y tracks of one object share a slot, so both end up in a single
                    // move.
                    auto slot = std::find_if(_offsets.begin(), _offsets.end(), [target](const OffsetSlot& s) {
                        return s.target.Raw() == target;
                    });
                    if (slot == _offsets.end()) {
                        _offsets.push_back({target, {}});
                        wanted.emplace_back();
                        // Taken anew, as push_back may have invalidated the iterator.
                        slot = _offsets.end() - 1;
                    }
                    Vec2& w = wanted[static_cast<size_t>(slot - _offsets.begin())];
                    (track.property == AnimProperty::OffsetX ? w.x : w.y) = v;
                    break;
                }
                case AnimProperty::ScaleX:
                    tf.localScale.x = v;
                    break;
                case AnimProperty::ScaleY:
                    tf.localScale.y = v;
                    break;
                case AnimProperty::Scale:
                    tf.localScale.x = tf.localScale.y = v;
                    break;
                case AnimProperty::RotationZ:
                    tf.localRotationZ = v;
                    break;
                case AnimProperty::Alpha:
                    SetAlpha(*target, v);
                    break;
                case AnimProperty::Custom:
                    break;
            }
        }
        for (const ColorTrack& track : clip->colors)
            if (GameObject* target = ResolveTarget(&track, track.path)) SetColor(*target, track.Sample(t));
    }
    // Offsets that this state does not animate go back to nothing.
    for (size_t i = 0; i < _offsets.size(); ++i) {
        GameObject* target = _offsets[i].target.Get();
        if (target == nullptr) continue;
        // Only the change is added. With 5 applied and 8 wanted the object moves by 3; a next
        // state without offset tracks wants 0 and moves it back by 8.
        const Vec2 delta = wanted[i] - _offsets[i].applied;
        if (delta.x != 0.0f || delta.y != 0.0f) MoveBy(*target, delta);
        _offsets[i].applied = wanted[i];
    }
}

}  // namespace tp
