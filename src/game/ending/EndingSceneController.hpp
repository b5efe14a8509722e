#pragma once

#include <string>

#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"
#include "game/core/IUpdatable.hpp"

namespace tp {
class SpriteRenderer;
}

// The ending scene: the camera turns to the ending's picture, the text panel
// types the ending's story, the title card follows; the final tap either returns
// to the ending list (a replay) or records the ending and starts the next run.
class EndingSceneController : public CommonBase, public IUpdatable {
public:
    tp::SpriteRenderer* _BG_Img =
        nullptr;  // the background object's picture; set when the scene is assembled

    ::EndingType EndingType() const { return _endingType; }
    bool FromEndingListScene() const { return _fromEndingListScene; }
    bool WaitingForTap() const { return _waitingForTap; }
    bool Started() const { return _started; }

    void StartEnding(::EndingType type, bool fromEndingListScene);
    // The last page was read: the title card.
    void OnShowTextCompleted();
    // The title card has appeared: the next tap ends the sequence.
    void OnShowTitleComplted();
    // The picture's file name under Images/Ending/; ED_01 for a value outside the enumeration.
    static std::string GetFileName(::EndingType type);
    // The final tap.
    void OnUpdate(float delta_time) override;

    // How many times this scene asked for the store's review prompt.
    int ReviewRequests() const { return _reviewRequests; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowBackground(const std::string& path);
    void MoveCamera(float x, float y);
    void RequestReview();

    ::EndingType _endingType = ::EndingType::ED_GameOver;
    bool _fromEndingListScene = false;
    bool _waitingForTap = false;
    bool _started = false;
    int _reviewRequests = 0;
};
