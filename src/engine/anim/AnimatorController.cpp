/*
 * Finds states and parameters by name with a linear scan; of duplicate names the first one wins,
 * and -1 means there is no match.
 */
#include "engine/anim/AnimatorController.hpp"

namespace tp {

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace tp
