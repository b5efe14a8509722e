/*
 * Keeps one controller reachable through a weak reference, which reads null once the object is
 * destroyed, so the next Instance call searches the scene it is given. Enabling and disabling the
 * component add it to and remove it from UpdateManager.
 */
#include "game/core/GameController.hpp"

#include "engine/object/Scene.hpp"
#include "game/core/UpdateManager.hpp"

tp::Weak<GameController> GameController::s_instance;

GameController* GameController::Instance(tp::Scene& scene) {
    if (GameController* held = s_instance.Get()) return held;
    tp::GameObject* object = scene.Find("GameController");
    GameController* found = object != nullptr ? object->GetComponent<GameController>() : nullptr;
    // A failed search stores null, so the next call searches again.
    s_instance = tp::Weak<GameController>(found);
    return found;
}

void GameController::OnEnable() { UpdateManager::Register(this); }
void GameController::OnDisable() { UpdateManager::Unregister(this); }

void GameController::Start() { Set_Instance(this); }

void GameController::OnUpdate(float /*delta_time*/) {}
