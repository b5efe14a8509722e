#pragma once

#include <functional>

#include "game/services/PlatformServices.hpp"

namespace tp {
class Camera;
class Canvas;
class GameObject;
class LocalClock;
class PrefsStore;
class RectTransform;
class Resources;
class Scene;
}  // namespace tp

class AdCardCR;
class BGMahineCR;
class DataManager;
class FFManager;
class GameController;
class GoogleAdMobController;
class SisonCR;
class SoundCR;
class UIManager;
class UpdateManager;

// What the scene is assembled from; every pointer outlives the scene.
struct MainSceneConfig {
    tp::PrefsStore* store = nullptr;
    tp::LocalClock* clock = nullptr;
    tp::Resources* resources = nullptr;  // pictures, sounds, talk sets and string tables
    // Adds the controller to its object; empty adds the game's own. Tests put one
    // in whose flow they drive themselves.
    std::function<GameController&(tp::GameObject&)> addController;
    // The platform's advertising, consent and review services; each one left empty
    // gets the offline stand-in (no ad ever loads).
    PlatformServices services;
};

// The scene's main components, for the session and for tests.
struct MainSceneObjects {
    UpdateManager* updates = nullptr;
    tp::Camera* camera = nullptr;
    tp::Canvas* canvas = nullptr;
    tp::RectTransform* safeArea = nullptr;
    SoundCR* sound = nullptr;
    DataManager* data = nullptr;
    UIManager* ui = nullptr;
    FFManager* ff = nullptr;
    SisonCR* sison = nullptr;
    BGMahineCR* machine = nullptr;
    GoogleAdMobController* ads = nullptr;
    AdCardCR* adCard = nullptr;  // the demo advertising's interstitial
    GameController* controller = nullptr;
};

// Builds every object of the game's one scene, in the order the frame needs them
// (the dispatcher first, the controller last). The scene starts on its first frame.
MainSceneObjects BuildMainScene(tp::Scene& scene, const MainSceneConfig& config);
