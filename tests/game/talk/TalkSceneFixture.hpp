#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Random.hpp"
#include "game/ending/ComboEventChecker.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/OpeningCR.hpp"
#include "game/save/DataManager.hpp"
#include "game/talk/TalkDataDistributer.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/talk/TalkIds.hpp"
#include "support/TalkSetFixtures.hpp"

// A scene with the components the talk selection reaches: save data in memory,
// a fake clock, scripted random numbers, and a talk set that holds every
// identifier the game asks for. Each talk has two pages, "<ID>" and "<ID> [val]".
class TalkScene {
public:
    tp::FakeClock clock;
    tp::ScriptedRandom random;
    std::unique_ptr<tp::PrefsStore> store = tp::PrefsStore::InMemory();
    tp::Scene scene{tp::SceneServices{&clock, &random, nullptr, nullptr, nullptr}};
    GameController* controller = nullptr;
    DataManager* data = nullptr;
    TalkDataManager* talks = nullptr;
    ComboEventChecker* combo = nullptr;
    OpeningCR* opening = nullptr;
    TalkDataDistributer* distributer = nullptr;

    TalkScene() {
        {
            auto deferred = scene.DeferLifecycle();
            tp::GameObject& root = scene.CreateObject("GameController");
            controller = &root.AddComponent<GameController>();
            data = &root.AddComponent<DataManager>();
            data->Store = store.get();
            data->Clock = &clock;
            talks = &root.AddComponent<TalkDataManager>();
            combo = &root.AddComponent<ComboEventChecker>();
            opening = &root.AddComponent<OpeningCR>();
            distributer = &root.AddComponent<TalkDataDistributer>();
            MainSceneParam& param = controller->Param;
            param.DataManager = data;
            param.TalkDataManager = talks;
            param.ComboEventChecker = combo;
            param.OpeningCR = opening;
            param.TalkDataDistributer = distributer;
        }
        GameController::Set_Instance(controller);
        data->Initialize();
        // Straight into the map: the loader has tests of its own, and this keeps the fixture cheap.
        for (const std::string& id : RequiredTalkIds())
            talks->DicTalkData[id] = talkfixture::Talk(id, {id, id + " [val]"});
    }

    // Replaces the scripted draws.
    void Draws(std::initializer_list<int> values) { random = tp::ScriptedRandom(values); }
    void Sent(ItemType item, int count) {
        for (int n = data->GetItemCount(item); n < count; ++n) data->IncreaseItemCount(item);
    }
};
