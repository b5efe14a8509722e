#include "game/core/CommonBase.hpp"

#include "game/core/MainSceneParam.hpp"
#include "game/flow/GameController.hpp"
#include "game/views/SoundCR.hpp"

MainSceneParam& CommonBase::Param() const {
    return GameController::Instance(scene())->Param;
}

UIManager* CommonBase::UIManager() const {
    return Param().UIManager;
}

void CommonBase::SE(SoundType soundType) const {
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->PlayOneShot(soundType);
}
