#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/LocalClock.hpp"
#include "game/core/UpdateManager.hpp"
#include "game/ending/EndingFlagChecker.hpp"
#include "game/flow/GameController.hpp"
#include "game/localize/TextLoader.hpp"
#include "game/save/DataManager.hpp"
#include "support/TestScene.hpp"

namespace game_test {

// A GameController whose view, talk, advertising and ending steps are recorded
// instead of shown.
class RecordingController : public GameController {
public:
    std::vector<std::string> calls;
    bool mainGuagesActive = false;
    bool guagesCanShow = true;
    bool endingStarted = false;

    struct TimePassed {
        double totalSeconds;
        int addHP;
        int addEN;
    };
    std::vector<TimePassed> timePassed;

    bool IsMainGuagesActive() override { return mainGuagesActive; }

private:
    // These tests drive the checks themselves; the scene start is tested on the assembled scene.
    void SceneStart() override {}
    bool ShowMainGuagesAndMoney() override {
        calls.push_back("ShowMainGuagesAndMoney");
        return guagesCanShow;
    }
    void ShowTimePassed(double totalSeconds, int addHP, int addEN) override {
        calls.push_back("ShowTimePassed");
        timePassed.push_back({totalSeconds, addHP, addEN});
    }
    void HideAllViews() override { calls.push_back("HideAllViews"); }
    void HideAllBubbles() override { calls.push_back("HideAllBubbles"); }
    void ShowRecovery() override { calls.push_back("ShowRecovery"); }
    void ShowButtonReward() override { calls.push_back("ShowButtonReward"); }
    void HideButtonReward() override { calls.push_back("HideButtonReward"); }
    void StartEnding(EndingType type, bool fromEndingList) override {
        calls.push_back("StartEnding " + std::string(EnumName(type)) + (fromEndingList ? " fromList" : ""));
    }
    bool IsEndingSceneStarted() override { return endingStarted; }
};

// The game's scene with a controller whose view, talk, advertising and ending
// steps are recorded, the save data on a memory store (or a given one).
class GameScene : public tp::test::TestScene {
public:
    UpdateManager* updates = objects.updates;
    RecordingController* controller = &ControllerAs<RecordingController>();
    DataManager* data = objects.data;
    EndingFlagChecker* checker = Param().EndingFlagChecker;

    explicit GameScene(std::unique_ptr<tp::PrefsStore> prefs = tp::PrefsStore::InMemory())
        : TestScene(Options(std::move(prefs))) {}

    static tp::test::TestSceneOptions Options(std::unique_ptr<tp::PrefsStore> prefs) {
        tp::test::TestSceneOptions options;
        options.ownStore = std::move(prefs);
        options.controller = tp::test::ControllerOf<RecordingController>();
        return options;
    }

    // Sends the item `count` times as far as the save data is concerned.
    void Send(ItemType item, int count = 1) {
        for (int i = 0; i < count; ++i) data->IncreaseItemCount(item);
    }
};

// Leaves the process-wide string table as a test found it: empty and unloaded.
class TextLoaderReset {
public:
    TextLoaderReset() { Clear(); }
    ~TextLoaderReset() { Clear(); }

private:
    static void Clear() {
        TextLoader::Instance().DicText.reset();
        TextLoader::Instance().set_Scene(nullptr);
    }
};

}  // namespace game_test
