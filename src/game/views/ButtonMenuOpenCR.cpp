#include "game/views/ButtonMenuOpenCR.hpp"

#include "engine/sys/Log.hpp"

void ButtonMenuOpenCR::OnButtonPushed() {
    SE(SoundType::Button);
    tp::Log::Info("Menu: not yet built.");
}
