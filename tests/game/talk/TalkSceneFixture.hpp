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
#include "support/TestScene.hpp"

// The game's scene for the talk selection: save data in memory, a fake clock,
// scripted random numbers, and a talk set that holds every identifier the game
// asks for. Each talk has two pages, "<ID>" and "<ID> [val]".
class TalkScene : public tp::test::TestScene {
public:
    tp::ScriptedRandom random;
    GameController* controller = objects.controller;
    DataManager* data = objects.data;
    TalkDataManager* talks = Param().TalkDataManager;
    ComboEventChecker* combo = Param().ComboEventChecker;
    OpeningCR* opening = Param().OpeningCR;
    TalkDataDistributer* distributer = Param().TalkDataDistributer;

    // The scene only keeps the address of `random` until a frame draws from it.
    TalkScene() : TestScene(Options(&random)) {
        data->Initialize();
        // Straight into the map: the loader has tests of its own, and this keeps the fixture cheap.
        for (const std::string& id : RequiredTalkIds())
            talks->DicTalkData[id] = talkfixture::Talk(id, {id, id + " [val]"});
    }

    static tp::test::TestSceneOptions Options(tp::Random* random) {
        tp::test::TestSceneOptions options;
        options.random = random;
        return options;
    }

    // Replaces the scripted draws.
    void Draws(std::initializer_list<int> values) { random = tp::ScriptedRandom(values); }
    void Sent(ItemType item, int count) {
        for (int n = data->GetItemCount(item); n < count; ++n) data->IncreaseItemCount(item);
    }
};
