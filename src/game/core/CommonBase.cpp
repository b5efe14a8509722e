#include "game/core/CommonBase.hpp"

#include "game/core/MainSceneParam.hpp"

#include "engine/sys/Assert.hpp"
// The two ties up from the ground, kept here only: the scene context lives on the
// scene's GameController and the sound player is SoundCR, the game's static instances.
#include "game/flow/GameController.hpp"  // upward: Param() is GameController.Instance's
#include "game/views/SoundCR.hpp"        // upward: SE() plays on SoundCR.Instance

MainSceneParam& CommonBase::Param() const {
    if (GameController* controller = GameController::Instance(scene());
        TP_ASSERT(controller != nullptr, "a game component runs in a scene without a GameController"))
        return controller->Param;
    // Nothing is wired: every reference reads null, so the callers' checks take over.
    static MainSceneParam unwired;
    unwired = MainSceneParam{};
    return unwired;
}

MainSceneParam* CommonBase::FindParam() const {
    GameController* controller = GameController::Instance(scene());
    return controller != nullptr ? &controller->Param : nullptr;
}

UIManager* CommonBase::UIManager() const {
    return Param().UIManager;
}

void CommonBase::SE(SoundType soundType) const {
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->PlayOneShot(soundType);
}
