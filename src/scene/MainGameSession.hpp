#pragma once

#include <memory>

#include "engine/audio/Audio.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/RenderPass.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/resources/SpriteLibrary.hpp"
#include "engine/sys/Device.hpp"
#include "engine/sys/LinkOpener.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Random.hpp"
#include "game/services/PlatformServices.hpp"
#include "scene/GameSession.hpp"
#include "scene/MainScene.hpp"

namespace tp {
class TextMetrics;
}

// Extras for tests: a store to use instead of the data folder's file, and text
// metrics when there is no render device.
struct SessionOverrides {
    std::unique_ptr<tp::PrefsStore> store;
    tp::TextMetrics* metrics = nullptr;
    tp::Vec2 screenPixels{360.0f, 640.0f};  // without a render device
};

// The running game: owns the scene, the save store (prefs.sqlite3 in the data
// folder, or one handed in), the resources, the random source and what the app
// did not provide (a clock, a silent mixer). Each frame is run, then drawn into a
// list that is compared with the one last drawn, so an unchanged screen is not presented again.
class MainGameSession final : public GameSession {
public:
    explicit MainGameSession(const SessionOptions& options, SessionOverrides overrides = {});
    ~MainGameSession() override;

    void Frame(float deltaTime, const tp::InputSnapshot& input) override;
    void Draw(tp::DrawList& list) override;
    bool WantsRedraw() const override { return _changed; }
    void SaveNow() override;
    void CheckTimeNow() override;
    std::optional<tp::Vec2> FindTapTarget(const std::string& name) const override;
    TalkSnapshot TalkState() const override;

    tp::Scene& Scene() { return *_scene; }
    const MainSceneObjects& Objects() const { return _objects; }
    tp::PrefsStore& Prefs() { return *_store; }
    // The links opened in a session the app gave no opener (tests).
    const tp::LogLinkOpener& OwnLinks() const { return _ownLinks; }
    // The list of the last frame run (what Draw hands out).
    const tp::DrawList& LastList() const { return _pending; }

private:
    tp::RenderTarget Target();

    tp::RenderDevice* _device;
    std::unique_ptr<tp::PrefsStore> _store;
    tp::Resources _resources;
    std::unique_ptr<tp::Random> _random;
    tp::SystemClock _ownClock;
    tp::SilentMixer _ownMixer;
    tp::LogLinkOpener _ownLinks;
    tp::Device _deviceFacts;
    std::unique_ptr<tp::SpriteLibrary> _sprites;
    tp::TextMetrics* _metrics;
    tp::Vec2 _screenPixels;
    std::unique_ptr<IAdService> _ads;  // the demo service when chosen; outlives the scene
    std::unique_ptr<tp::Scene> _scene;
    MainSceneObjects _objects;
    tp::DrawList _pending;
    tp::DrawList _drawn;
    bool _changed = true;
};
