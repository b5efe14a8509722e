#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backend/Backend.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/sys/LocalClock.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"
#include "scene/MainGameSession.hpp"
#include "support/FixedTextMetrics.hpp"
#include "support/TempFolder.hpp"

namespace scene_test {

// The real software renderer drawing into memory, at one pixel per canvas unit
// unless another screen size is asked for; null when it cannot start.
inline std::unique_ptr<tp::Backend> HeadlessBackend(tp::Vec2 size = {360.0f, 640.0f}) {
    tp::BackendOptions options;
    options.headless = true;
    options.size = size;
    return tp::Backend::Create(options);
}

inline constexpr float kFrame = 1.0f / 60.0f;

// A data folder of its own, removed afterwards.
class TempFolder : public tp::test::TempFolder {
public:
    const std::filesystem::path path = tp::test::TempFolder::path();
};

// The real scene in a session without a window: a fake clock, a silent mixer and
// fixed text metrics (or a render device), saving into a temporary data folder.
class SceneRun {
public:
    TempFolder folder;
    tp::FakeClock clock;
    tp::SilentMixer mixer;
    tp::FixedTextMetrics metrics;
    std::unique_ptr<MainGameSession> session;
    tp::InputSnapshot input;
    bool demoAds = false;  // the demo advertising service (--ads demo)

    std::filesystem::path SaveFile() const { return folder.path / "prefs.sqlite3"; }

    void Start(tp::RenderDevice* device = nullptr, int language = 10) {
        SessionOptions options;
        options.dataFolder = folder.path;
        options.deviceLanguage = language;
        options.seed = 1;
        options.renderDevice = device;
        options.audio = &mixer;
        options.clock = &clock;
        options.demoAds = demoAds;
        SessionOverrides overrides;
        if (device == nullptr) overrides.metrics = &metrics;
        session = std::make_unique<MainGameSession>(options, std::move(overrides));
    }
    void Stop() {
        if (session) session->SaveNow();
        session.reset();
    }

    void Frame() {
        session->Frame(kFrame, input);
        input.BeginFrame();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) Frame();
    }
    // A tap: press in one frame, release in the next (the mouse, at the centre).
    void Tap() { TapAt({180.0f, 320.0f}); }
    // A tap at a point of the mouse's space (y up).
    void TapAt(tp::Vec2 point) {
        input.mousePosition = point;
        input.mouseDown = input.mouseHeld = true;
        Frame();
        input.mouseHeld = false;
        input.mouseUp = true;
        Frame();
    }

    UIManager& UI() const { return *session->Objects().ui; }
    std::vector<UIType> Showing() const {
        std::vector<UIType> types;
        for (UIBase* view : UI().GetUIShowingAll()) types.push_back(view->UIType);
        return types;
    }
    template <class T>
    T* Shown(UIType type) const {
        for (UIBase* view : UI().GetUIShowingAll())
            if (view->UIType == type) return dynamic_cast<T*>(view);
        return nullptr;
    }
    // Every text line of the frame's drawing.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const tp::DrawCommand& c : session->LastList().commands)
            if (c.kind == tp::DrawCommand::Kind::TextLine) out.push_back(c.text);
        return out;
    }
    bool Drawn(const std::string& text) const {
        for (const std::string& t : Texts())
            if (t == text) return true;
        return false;
    }
};

// A save of a returning player, written as the game itself writes one.
inline void PrepareReturningSave(SceneRun& run, int HP, int EXP, int EN, int money, int loops) {
    run.Start();
    run.Frame();
    run.Stop();
    auto store = tp::PrefsStore::OpenFile(run.SaveFile());
    store->SetInt("PrefKey_1", 1);  // the opening is done
    store->SetInt("PrefKey_2", loops);
    store->SetInt("PrefKey_3", HP);
    store->SetInt("PrefKey_4", EXP);
    store->SetInt("PrefKey_5", EN);
    store->SetInt("PrefKey_6", money);
    store->Save();
}

}  // namespace scene_test
