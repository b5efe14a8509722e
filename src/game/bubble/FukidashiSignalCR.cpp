/*
 * Each late update compares the runner's current bubble and held group with those remembered from
 * the last one, and answers a newly held group once.
 */
#include "game/bubble/FukidashiSignalCR.hpp"

#include "engine/sys/Log.hpp"
#include "game/bubble/FukidashiManager.hpp"
#include "game/views/UIBase.hpp"
#include "game/views/UIManager.hpp"

void FukidashiSignalCR::LateUpdate(float /*deltaTime*/) {
    if (FukidashiManager == nullptr) return;
    FukidashiCR* now = FukidashiManager->FukidashiNow();
    if (now != nullptr && now == _seenBubble) FukidashiManager->OnCameraMovemeneFinished();
    // Read again, because the signal above may have changed the current bubble.
    _seenBubble = FukidashiManager->FukidashiNow();

    const void* held = FukidashiManager->TaihiPages.get();
    if (held != nullptr && held != _heldGroup) WaitForTitle();
    // Also read afresh: WaitForTitle can end the break at once when there is no title.
    _heldGroup = FukidashiManager->TaihiPages.get();
}

void FukidashiSignalCR::WaitForTitle() {
    ::UIManager* ui = UIManager();
    UIBase* title = ui != nullptr ? ui->ShowUI(UIType::Title) : nullptr;
    if (title == nullptr) {
        tp::Log::Warning("A talk waits for the title, which cannot be shown; the talk goes on.");
        FukidashiManager->OnWatingFinished();
        return;
    }
    // Only the break it was shown for: a later talk may be held at a break of its own.
    title->set_FinishedAction([runner = tp::Weak<::FukidashiManager>(FukidashiManager),
                               group = FukidashiManager->TaihiPages.get()] {
        // The weak pointer covers a runner destroyed while the title shows; the address check
        // ignores a break that has since been replaced.
        if (::FukidashiManager* alive = runner.Get(); alive != nullptr && alive->TaihiPages.get() == group)
            alive->OnWatingFinished();
    });
}
