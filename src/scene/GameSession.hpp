#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/input/Input.hpp"
#include "engine/math/Vector.hpp"
#include "engine/render/DrawList.hpp"

namespace tp {
class RenderDevice;
class AudioMixer;
class LocalClock;
class LinkOpener;
}  // namespace tp

// How the app starts a game.
struct SessionOptions {
    std::filesystem::path dataFolder;          // where prefs.sqlite3 lives (already resolved)
    std::filesystem::path assetRoot;           // the game's files; Resources::DefaultRoot() when empty
    std::optional<int> deviceLanguage;         // platform language number; the system's when empty
    std::optional<std::uint64_t> seed;         // random seed; random when empty
    std::optional<std::string> previewTalk;    // play only this talk (authors' preview)
    bool demoAds = false;                      // the demo advertising service instead of none
    tp::RenderDevice* renderDevice = nullptr;  // outlives the session
    tp::AudioMixer* audio = nullptr;           // outlives the session
    tp::LocalClock* clock = nullptr;           // outlives the session
    tp::LinkOpener* links = nullptr;           // outlives the session; the log's when null
};

// How the talk on screen stands, for a script that reads talks through.
struct TalkSnapshot {
    bool talking = false;       // a bubble shows, or a talk is held at a break
    bool pageComplete = false;  // what is on screen waits for a tap to go on
    tp::Vec2 tapPoint;          // where that tap goes: canvas units, origin top left, y down
};

// One running game: the assembled scene and everything it owns. The app's frame
// loop feeds it input, runs its frames and draws it.
class GameSession {
public:
    virtual ~GameSession() = default;
    // One frame of game time with this frame's input (pixels, origin bottom left, y up).
    virtual void Frame(float deltaTime, const tp::InputSnapshot& input) = 0;
    // Fills the draw list for the device's current pixel size.
    virtual void Draw(tp::DrawList& list) = 0;
    // False when nothing visible changed since the last Draw (the loop may skip it).
    virtual bool WantsRedraw() const = 0;
    // The game saves on its own at each completed action; this is the last save at quit.
    virtual void SaveNow() = 0;
    // The player is back after the game was out of sight (a hidden page): apply
    // the real time that passed at the next frame instead of at the next periodic check.
    virtual void CheckTimeNow() {}

    // Where to tap the topmost element named `name` (object name or tag) that takes
    // a tap now: canvas units, origin top left, y down; empty when there is none.
    virtual std::optional<tp::Vec2> FindTapTarget(const std::string& /*name*/) const { return std::nullopt; }
    virtual TalkSnapshot TalkState() const { return {}; }
    // True when the session cannot do what it was started for (a previewed talk the set
    // lacks): the app exits non-zero so that a calling script notices.
    virtual bool Failed() const { return false; }
};

std::unique_ptr<GameSession> CreateGameSession(const SessionOptions& options);
