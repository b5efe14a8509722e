#pragma once

#include "engine/object/Object.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/IUpdatable.hpp"
#include "game/core/MainSceneParam.hpp"

namespace tp {
class Scene;
}

// The central scene component: holds the scene context and runs the game's flow.
class GameController : public CommonBase, public IUpdatable {
public:
    MainSceneParam Param;  // the scene context of the whole game

    // The held controller; when absent or destroyed, the component of the scene
    // object named "GameController" (nullptr when there is none).
    static GameController* Instance(tp::Scene& scene);
    // The held controller without the lookup.
    static GameController* _Instance() { return s_instance.Get(); }
    static void Set_Instance(GameController* controller) { s_instance = tp::Weak<GameController>(controller); }

    void OnUpdate(float delta_time) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    static tp::Weak<GameController> s_instance;
};
