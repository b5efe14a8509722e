#pragma once

#include "game/core/CommonBase.hpp"
#include "game/talk/Page.hpp"

class FukidashiCR;
class FukidashiManager;

// Sends the talk runner the two signals of the scene. The scene has no camera
// moves, so a new bubble is settled beside the speaker one frame after it starts
// (by then its body has been laid out for its first page). A talk held at a break
// (the title event) waits for the title: the title is shown, and when it has hidden
// itself the talk goes on; a title that cannot be shown holds nothing up.
class FukidashiSignalCR : public CommonBase {
public:
    ::FukidashiManager* FukidashiManager = nullptr;  // set by the scene

protected:
    void LateUpdate(float deltaTime) override;

private:
    void WaitForTitle();

    FukidashiCR* _seenBubble = nullptr;  // compared only, never dereferenced
    const void* _heldGroup = nullptr;    // the held group already answered
};
