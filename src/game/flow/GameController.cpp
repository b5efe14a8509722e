/*
 * Applies real time to the run's HP and EN and decides when the run ends. At each interval
 * OnUpdate first charges the time since the stored stamps, then checks the result, so HP that has
 * just run out is noticed in the same pass. GameOverCheck picks an ending and HandleCheckResult
 * acts on it, with ED_Count meaning that the run goes on. The values themselves live in
 * DataManager, and checking pauses until the tutorial is done and while an ending plays.
 */
#include "game/flow/GameController.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/SisonCR.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/ending/EndingFlagChecker.hpp"
#include "game/save/DataManager.hpp"
#include "game/services/GoogleAdMobController.hpp"
#include "game/views/SoundCR.hpp"

tp::Weak<GameController> GameController::s_instance;

namespace {

constexpr int kENMax = 10000;
constexpr int kEXPForEnding = 10000;
constexpr double kTimePassedMessageSeconds = 300.0;

int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// valuePerSpan for every whole step in the span; the span's whole seconds are
// truncated toward zero first, so a part step is dropped.
int StepAmount(double spanSeconds, int secondsPerStep, int valuePerSpan) {
    const long long wholeSeconds = static_cast<long long>(std::trunc(spanSeconds));
    // 400.7 seconds in steps of 180 at 3 per step: 400 / 180 is 2, giving 6. The product is formed
    // in 64 bits and clamped afterwards. secondsPerStep must not be 0.
    return ClampToInt(static_cast<long long>(valuePerSpan) * (wholeSeconds / secondsPerStep));
}

}  // namespace

// Falls back to a search by object name when no instance is held. A failed search isn't final: the
// next call looks again.
GameController* GameController::Instance(tp::Scene& scene) {
    if (GameController* held = s_instance.Get()) return held;
    tp::GameObject* object = scene.Find("GameController");
    GameController* found = object != nullptr ? object->GetComponent<GameController>() : nullptr;
    s_instance = tp::Weak<GameController>(found);
    return found;
}

void GameController::OnEnable() {
    UpdateManager::Register(this);
}
void GameController::OnDisable() {
    UpdateManager::Unregister(this);
}

void GameController::Start() {
    Set_Instance(this);
    SceneStart();
}

void GameController::OnUpdate(float delta_time) {
    DataManager* data = Param.DataManager;
    if (data == nullptr || !data->GetTutrialIsDone() || IsEndingSceneStarted()) return;
    TimeCheckTimer += delta_time;
    if (!(TimeCheckTimer > TimeCheckInterval)) return;
    // Dropping the excess loses no game time, because TimeGoesCheck measures by the stored stamps
    // and not by this timer.
    TimeCheckTimer = 0.0f;
    TimeGoesCheck();
    HandleCheckResult(GameOverCheck());
}

void GameController::TimeGoesCheck() {
    DataManager* data = Param.DataManager;
    if (data == nullptr) return;
    _lastUpdateTimeHP = data->GetTimeHP();
    _lastUpdateTimeEN = data->GetTimeEN();
    // Owning the item sets the HP loss to 1 per step before the elapsed time is charged, so it
    // covers the whole span since the last stamp.
    if (data->GetItemCount(ItemType::I_AirCleaner) >= 1) _valuePerSpanHP = 1;

    const tp::DateTime now = data->Now();
    // A clock set back less than a day leaves a stored time ahead of now: no time passed.
    const double spanHP = std::max(0.0, now.SecondsSince(_lastUpdateTimeHP));
    int addHP = 0;
    // The stamp moves only once a full step has passed, so shorter waits add up over several
    // checks instead of being lost.
    if (spanHP >= _SpanForHP) {
        addHP = StepAmount(spanHP, _SpanForHP, _valuePerSpanHP);
        // HP stops at 0: 5 minus 8 stores 0, which GameOverCheck then reads as the end.
        data->SetHP(ClampToInt(std::max<long long>(static_cast<long long>(data->GetHP()) - addHP, 0)));
        data->SetTimeHP();
        _lastUpdateTimeHP = data->GetTimeHP();
        tp::Log::Info("LastUpdateHP = " + _lastUpdateTimeHP.ToString());
    }

    const double spanEN = std::max(0.0, now.SecondsSince(_lastUpdateTimeEN));
    int addEN = 0;
    if (spanEN >= _SpanForEN) {
        tp::Log::Info("TimeGoeseCheck _valuePerSpanEN = " + std::to_string(_valuePerSpanEN));
        addEN = StepAmount(spanEN, _SpanForEN, _valuePerSpanEN);
        // EN stops at kENMax: 9990 plus 33 stores 10000.
        data->SetEN(ClampToInt(std::min<long long>(static_cast<long long>(data->GetEN()) + addEN, kENMax)));
        data->SetTimeEN();
        _lastUpdateTimeEN = data->GetTimeEN();
        tp::Log::Info("LastUpdateEN = " + _lastUpdateTimeEN.ToString());
    }

    if (IsMainGuagesActive() && !ShowMainGuagesAndMoney()) return;  // the ending text is showing
    if (spanHP >= kTimePassedMessageSeconds) ShowTimePassed(spanHP, addHP, addEN);
}

EndingType GameController::GameOverCheck() {
    DataManager* data = Param.DataManager;
    if (data == nullptr || !data->GetTutrialIsDone()) return EndingType::ED_Count;
    // Tested before the endless-run rule, so running out of HP still counts when every ending is
    // unlocked.
    if (data->GetHP() < 1) return EndingType::ED_GameOver;
    // With every ending unlocked the run is endless: EXP never starts an ending.
    if (data->IsEndingUnlocked()) return EndingType::ED_Count;
    if (data->GetEXP() >= kEXPForEnding) return GetEndingFlag();
    return EndingType::ED_Count;
}

// Endings not yet unlocked go first, then those already seen, each pass in enum order. If a locked
// and an unlocked ending both meet their conditions, the locked one wins even with the higher
// value. When neither pass finds one, the item count decides.
EndingType GameController::GetEndingFlag() {
    DataManager* data = Param.DataManager;
    const EndingFlagChecker* checker = Param.EndingFlagChecker;
    // Only logged: the passes are skipped and the fallback still returns an ending.
    if (checker == nullptr) tp::Log::Error("GetEndingFlag: the scene has no EndingFlagChecker.");
    if (data != nullptr && checker != nullptr) {
        for (int n = ToInt(EndingType::ED_Change); n <= ToInt(EndingType::ED_ChangeTheWorld); ++n) {
            const auto type = static_cast<EndingType>(n);
            if (!data->GetEndingIsUnLocked(type) && checker->EndingFragCheck(type)) return type;
        }
        // ED_Change is the fallback below, so the replay pass starts after it.
        for (int n = ToInt(EndingType::ED_Eaten); n <= ToInt(EndingType::ED_ChangeTheWorld); ++n) {
            const auto type = static_cast<EndingType>(n);
            if (data->GetEndingIsUnLocked(type) && checker->EndingFragCheck(type)) return type;
        }
    }
    const bool dogSent = data != nullptr && data->GetItemCount(ItemType::I_Dog) >= 1;
    return dogSent ? EndingType::ED_Change : EndingType::ED_Living;
}

void GameController::HandleCheckResult(EndingType result) {
    if (result == EndingType::ED_Count) return;
    // Game over starts no ending here; it clears the screen and offers recovery. Other results go
    // straight to their ending, as a first run and not a replay.
    if (result == EndingType::ED_GameOver) {
        if (SoundCR* sound = SoundCR::Instance(scene())) sound->StopBGM(0);
        HideAllViews();
        HideAllBubbles();
        if (Param.Sison != nullptr) Param.Sison->set_Collapsed(true);
        ShowRecovery();
        return;
    }
    StartEnding(result, false);
}

// Sets the EN gained per step, so three steps bring 501 in red mode and 99 otherwise. The next
// time check uses the new rate for all the time since the last stamp.
void GameController::EnergyRedMode(bool red) {
    _valuePerSpanEN = red ? 167 : 33;
}

void GameController::CheckButtonReward() {
    DataManager* data = Param.DataManager;
    // At 1000 EN or more the button is left as it is, neither shown nor hidden.
    if (data == nullptr || data->GetEN() >= 1000) return;
    GoogleAdMobController* ads = Param.GoogleAdMobController;
    if (ads != nullptr && ads->IsReady(PlacementType::Reward)) {
        ShowButtonReward();
        return;
    }
    tp::Log::Info("Reward AD is not ready.");
    HideButtonReward();
}

void GameController::HPZero() {
    SE(SoundType::Button);
    // Only stores the 0; the game over itself follows from the next periodic check in OnUpdate.
    if (Param.DataManager != nullptr) Param.DataManager->SetHP(0);
}
