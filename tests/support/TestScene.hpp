#pragma once

#include <functional>
#include <memory>

#include "engine/audio/Audio.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/LocalClock.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/flow/GameController.hpp"
#include "game/services/PlatformServices.hpp"
#include "scene/MainScene.hpp"
#include "support/FixedTextMetrics.hpp"

namespace tp {
class Random;
class Resources;
class TextMetrics;
}  // namespace tp

namespace tp::test {

// A controller that leaves the scene start to the test; with `timeChecks` off it
// also skips the checks of the passing time.
class QuietController : public GameController {
public:
    bool timeChecks = true;
    void OnUpdate(float delta_time) override {
        if (timeChecks) GameController::OnUpdate(delta_time);
    }

protected:
    void SceneStart() override {}
};

// What a test leaves out of the game's scene, or hands in.
struct TestSceneOptions {
    tp::LocalClock* clock = nullptr;           // empty: the scene's own fake clock
    tp::PrefsStore* store = nullptr;           // empty: ownStore, or else a store in memory
    std::unique_ptr<tp::PrefsStore> ownStore;  // a store the scene keeps (a file, say)
    tp::Resources* resources = nullptr;        // empty: no pictures, sounds, talk sets or string tables
    tp::Random* random = nullptr;              // empty: no random source
    tp::TextMetrics* metrics = nullptr;        // empty: the fixed text metrics
    tp::Vec2 screenPixels{360.0f, 640.0f};
    // Adds the controller; empty: the game's own (see ControllerOf).
    std::function<GameController&(tp::GameObject&)> controller;
    bool viewTemplates = true;  // false: the view manager starts with no templates
    PlatformServices services;  // empty ones: the offline stand-ins
};

// Adds a controller of this type (a QuietController, or a test's own subclass).
template <class Controller>
std::function<GameController&(tp::GameObject&)> ControllerOf() {
    return [](tp::GameObject& object) -> GameController& { return object.AddComponent<Controller>(); };
}

// The game's real scene (BuildMainScene) without a window: a fake clock, a silent
// mixer, device facts and a memory store unless handed others. The controller is
// the scene's GameController instance from the start; the scene itself starts on
// its first frame.
class TestScene {
public:
    explicit TestScene(TestSceneOptions options = {});
    ~TestScene();
    TestScene(const TestScene&) = delete;
    TestScene& operator=(const TestScene&) = delete;

    tp::FakeClock clock;
    tp::SilentMixer mixer;
    tp::Device device;
    tp::FixedTextMetrics fixedMetrics;
    std::unique_ptr<tp::PrefsStore> ownStore;
    tp::PrefsStore* store = nullptr;  // the one the save data uses (ownStore or the handed-in one)
    tp::Scene scene;
    MainSceneObjects objects;

    MainSceneParam& Param() const { return objects.controller->Param; }
    template <class Controller>
    Controller& ControllerAs() const {
        return dynamic_cast<Controller&>(*objects.controller);
    }

    // One frame on the screen of the options, then the next frame's input.
    void Frame(float dt);

private:
    tp::TextMetrics* _metrics;
    tp::Vec2 _screenPixels;
};

}  // namespace tp::test
