#pragma once

#include "engine/object/Object.hpp"
#include "engine/sys/DateTime.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"
#include "game/core/IUpdatable.hpp"
#include "game/core/MainSceneParam.hpp"

namespace tp {
class Scene;
}
class MainGuagesCR;

// The central scene component: holds the scene context and runs the game's flow.
// Every 10 seconds of play it brings HP and EN up to date with the real time that
// passed and decides whether the run goes on, HP is exhausted, or an ending starts.
class GameController : public CommonBase, public IUpdatable {
public:
    MainSceneParam Param;  // the scene context of the whole game

    // The held controller; when absent or destroyed, the component of the scene
    // object named "GameController" (nullptr when there is none).
    static GameController* Instance(tp::Scene& scene);
    // The held controller without the lookup.
    static GameController* _Instance() { return s_instance.Get(); }
    static void Set_Instance(GameController* controller) {
        s_instance = tp::Weak<GameController>(controller);
    }

    const float TimeCheckInterval = 10.0f;  // seconds of play between time checks

    // Counts play time while the opening is done and no ending runs; past 10 seconds
    // runs TimeGoesCheck and handles GameOverCheck.
    void OnUpdate(float delta_time) override;
    // The next OnUpdate runs the time check at once (the player came back to the game).
    void RequestTimeCheck() { TimeCheckTimer = TimeCheckInterval; }

    // Applies the real time since the stored HP and EN times: HP falls and EN rises
    // by whole 60-second steps; the stored times move to now when a step was counted.
    // Written to the store, not saved.
    void TimeGoesCheck();
    // ED_Count to go on, ED_GameOver when HP is exhausted, or the ending to start.
    EndingType GameOverCheck();
    // The ending a full EXP leads to: the first locked ending 1..8 whose conditions
    // hold, else the first unlocked one 2..8, else ED_Living without a dog, ED_Change with one.
    EndingType GetEndingFlag();
    // Acts on a check result: ED_Count nothing, ED_GameOver the recovery panel,
    // any other the ending (not from the ending list).
    void HandleCheckResult(EndingType result);
    // Fast EN recovery (167 per step) or the normal rate (33), from the next check on.
    void EnergyRedMode(bool red);
    // Shows the reward button while EN is below 1000 and a rewarded video is ready.
    void CheckButtonReward();
    // A test control: HP to 0, so the next check opens the recovery panel.
    void HPZero();

    // Whether the main gauges view is showing.
    virtual bool IsMainGuagesActive();

    // The main screen: the money display set at once, the gauges, the menu button
    // and the item list (water-only while the opening is not done).
    void ShowMainUIs();
    // Hides the item detail view.
    void HideItemDetail();
    // The language panel closed: every text and talk in the new language, then the main screen.
    void PanelLanguageClosed();
    // The random-talk button: a visit talk now, ending in the main screen.
    void RandomTalk();
    // A test control: starts the ending ED_FindPeople (not from the ending list).
    void TestEnding();
    // The EN reward granted by the reward button.
    void HandleShowResult(ResultType result);
    // The HP recovery granted by the recovery panel's reward button.
    void HandleShowResult_Recovery(ResultType result);

    // The send button of the item detail: tests Money and EN, takes them and sends
    // the item through the machine; a refused send answers with a talk.
    void eventStart(ItemType type);
    // Settles the send in flight: the finish of the item's talk, of a combination
    // talk, or of the opening.
    void OnItemSendTalkFinished();
    // Shows the gauges with HP, EN, EXP, the loop count, the endless state and the
    // red EN look; nothing while the ending text is showing.
    MainGuagesCR* ShowMainGuages();
    // Starts the ending sequence of `type`; from the ending list it is a replay.
    virtual void StartEnding(EndingType type, bool fromEndingList);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The start of the scene after each launch: the save data, the texts and the
    // talks, then the tap-to-start view of a new run or the greeting of a returning player.
    virtual void SceneStart();

private:
    // The tutorial's page event names water as the item being sent.
    friend class FukidashiEventReceiver;

    // Steps carried out by the views, the talk runner, the advertising controller and
    // the ending scene; each is called exactly where the game's flow needs it.

    // Shows the gauges (HP, EXP, EN from the store) and the money display set at once;
    // false when the gauges cannot be shown because the ending text is showing.
    virtual bool ShowMainGuagesAndMoney();
    // The time-passed message: the span's seconds and the computed HP loss and EN gain.
    virtual void ShowTimePassed(double totalSeconds, int addHP, int addEN);
    virtual void HideAllViews();
    virtual void HideAllBubbles();
    virtual void ShowRecovery();
    virtual void ShowButtonReward();
    virtual void HideButtonReward();
    // Whether an ending sequence is running (the time checks wait meanwhile).
    virtual bool IsEndingSceneStarted();
    // Where the finish of the tap-to-start view leads: the opening.
    void OpeningStart();
    void TutorialDoneWithoutTalk();
    // The visit talk of a returning player away `secondsAway`, which ends in the main screen.
    void VisitTalk(double secondsAway);
    // The string table and the talk set of the stored language.
    void LoadLanguage();

    static tp::Weak<GameController> s_instance;

    tp::DateTime _lastUpdateTimeHP;  // working copies of the stored times
    tp::DateTime _lastUpdateTimeEN;
    int _SpanForHP = 60;  // seconds per step
    int _SpanForEN = 60;
    int _valuePerSpanHP = 2;  // 1 once an air cleaner was sent; stays so until the game restarts
    int _valuePerSpanEN = 33;
    ItemType _nowSendItem = ItemType::I_Count;
    float TimeCheckTimer = 0.0f;
    int _nowMoney = 0;
    int _nowEN = 0;
};
