#pragma once

#include <optional>
#include <vector>

#include "game/core/CommonBase.hpp"
#include "game/talk/TalkAction.hpp"  // sideways: a combination continues as a talk action

namespace tp {
class Animator;
}

// Answers, for the item being sent, whether it completes a combination of items
// within the run, and runs the combination's talk. Stateless: a combination
// fires once per run because its flag is raised afterwards.
class ComboEventChecker : public CommonBase {
public:
    // The world's jolt at the start of a disturbance (triggers "Shake" and "Calm");
    // set by the scene, may be absent.
    tp::Animator* Disturbance = nullptr;

    // A callback to the combination's start when the send completes it; none when
    // its flag is already raised or an item of it was not sent before in this run.
    std::optional<TalkAction> CheckF_Communication(ItemType nowType);
    std::optional<TalkAction> CheckF_FoodComplete(ItemType nowType);
    std::optional<TalkAction> CheckF_LetterPen(ItemType nowType);
    std::optional<TalkAction> CheckF_MarutaSaw(ItemType nowType);
    // For a flower sent after a base: none when the flag is raised or no base was sent.
    std::optional<TalkAction> CheckF_Flowerbase();
    // `resultAction` when every item of the list but `nowType` has been sent at least once.
    std::optional<TalkAction> CheckF_Common(std::vector<ItemType> checkTypes, ItemType nowType,
                                            TalkAction resultAction);

    void StartF_Communication() { StartCommon(FlagType::F_Communication); }
    void StartF_FoodComplete() { StartCommon(FlagType::F_FoodComplete); }
    void StartF_FlowerBase() { StartCommon(FlagType::F_FlowerBase); }
    void StartF_LetterPen() { StartCommon(FlagType::F_LetterPen); }
    void StartF_MarutaSaw() { StartCommon(FlagType::F_MarutaSaw); }

    // The disturbance (the error view, the skip button, radio noise), then the
    // combination's talk, which raises the flag and settles the item send at its end.
    // A talk missing from the set still raises the flag and settles the send.
    void StartCommon(FlagType flag);
    // Ends the disturbance: the error view and music channel 1.
    void StopEffect();
};
