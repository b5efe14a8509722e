#pragma once

#include "engine/object/Component.hpp"
#include "game/core/Enums.hpp"

struct MainSceneParam;
class UIManager;

// Base of the game's scene components: the scene context, the view registry and
// a one-call sound effect.
class CommonBase : public tp::Component {
public:
    // The scene context, found through the scene's GameController.
    MainSceneParam& Param() const;
    // The same, or nullptr when the scene has no GameController (views built alone).
    MainSceneParam* FindParam() const;
    ::UIManager* UIManager() const;
    // Plays the sound once on the scene's sound player.
    void SE(SoundType soundType) const;
};
