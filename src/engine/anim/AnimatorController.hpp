#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.hpp"

namespace tp {

enum class ParameterType { Bool, Int, Trigger };

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    int defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionMode {
    If,      // bool or trigger set
    IfNot,   // bool clear
    Equals,  // int == threshold
    NotEqual,
    Greater,
    Less,
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    int threshold = 0;
};

// Leaves `from` for `to` as soon as every condition holds (and, with an exit time,
// once the source state has played that share of its clip). Transitions are
// instant. Triggers in the conditions are used up when the transition is taken.
struct AnimatorTransition {
    std::string from;  // kAnyState: from whichever state is playing (never to itself)
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalized time of the source state (1: the end of its clip)

    AnimatorTransition& When(std::string parameter, ConditionMode mode = ConditionMode::If,
                             int threshold = 0) {
        conditions.push_back({std::move(parameter), mode, threshold});
        return *this;
    }
    AnimatorTransition& AfterExitTime(float normalizedTime = 1.0f) {
        hasExitTime = true;
        exitTime = normalizedTime;
        return *this;
    }
};

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // none: the state holds the pose it found
};

// A state machine for animators: parameters, states with clips, transitions. One
// controller can drive many animators (each keeps its own parameter values).
struct AnimatorController {
    static constexpr std::string_view kAnyState = "AnyState";

    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    // Any-state transitions are tried first, then the playing state's, in this order.
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;  // the first state when empty

    AnimatorController& AddBool(std::string name, bool value = false) {
        parameters.push_back({std::move(name), ParameterType::Bool, value ? 1 : 0});
        return *this;
    }
    AnimatorController& AddInt(std::string name, int value = 0) {
        parameters.push_back({std::move(name), ParameterType::Int, value});
        return *this;
    }
    AnimatorController& AddTrigger(std::string name) {
        parameters.push_back({std::move(name), ParameterType::Trigger, 0});
        return *this;
    }
    AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr) {
        states.push_back({std::move(name), std::move(clip)});
        return *this;
    }
    // The reference is good until the next transition is added.
    AnimatorTransition& AddTransition(std::string from, std::string to) {
        transitions.push_back({std::move(from), std::move(to), {}, false, 1.0f});
        return transitions.back();
    }

    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

}  // namespace tp
