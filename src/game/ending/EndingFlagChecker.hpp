#pragma once

#include <cstdint>

#include <optional>
#include <string_view>
#include <vector>

#include "game/core/CommonBase.hpp"
#include "game/core/EndingConditionType.hpp"
#include "game/core/Enums.hpp"

class DataManager;

// Which endings a run has earned, from the run's send counts and story flags and
// the unlocked endings. Holds no state: every answer is read from the save data.
class EndingFlagChecker : public CommonBase {
public:
    using ConditionType = ::EndingConditionType;

    class EndingCondition {
    public:
        ConditionType Type;
        int NeedValue;  // 0 for the types without a threshold

        explicit EndingCondition(ConditionType type) : Type(type), NeedValue(0) {}
        EndingCondition(ConditionType type, int needValue) : Type(type), NeedValue(needValue) {}
    };

    // The conditions of the ending, in order; nothing for ED_GameOver and for any
    // value outside ED_Change..ED_ChangeTheWorld.
    std::optional<std::vector<EndingCondition>> GetEndingCondition(EndingType type) const;
    // How far the condition is fulfilled; 1.0 or more means fulfilled. An unknown
    // type logs "UnknownType ..." and gives 0.
    float GetRatio(const EndingCondition& condition) const;
    // Every condition of the ending fulfilled. False (with an error line) for an
    // ending without conditions. Virtual so that the ending choice can be tested alone.
    virtual bool EndingFragCheck(EndingType type) const;

    // Summed in 64 bits: an edited save may hold counts near the int limit.
    std::int64_t GetWeaponValue() const;
    std::int64_t GetLoveValue() const;
    std::int64_t GetHobbyValue() const;

    float GetWeaponHighRatio(int needValue) const;
    float GetWeaponLowRatio(int needValue) const;
    float GetLoveHighRatio(int needValue) const;
    float GetLoveLowRatio(int needValue) const;
    float GetHobbyHighRatio(int needValue) const;
    float GetHobbyLowRatio(int needValue) const;
    float GetDogRatio() const;
    float GetMusenRatio() const;
    float GetAllEDRatio() const;
    float GetGameOverRatio() const;

    // 1 at the benchmark; benchmark - indicator + 1 below it (2 or more); the negative
    // excess above it (-1 or less).
    static float CalculateAchievementLow(std::int64_t indicator, std::int64_t benchmark);
};
