#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.hpp"
#include "engine/anim/AnimatorController.hpp"
#include "engine/math/Vector.hpp"

namespace tp {

class Animator;
class GameObject;

// How a view comes and goes. Every view's animator has the bool "Show" that drives
//   Hidden -> Appearing -> Shown -> Disappearing -> Hidden
// (Show set: Hidden starts appearing; the appear clip plays to its end; Show
// cleared: Shown starts disappearing, which plays to its end). The clips call the
// view's hooks by name at their start and end. Fill in what differs from the
// defaults, then call CreateViewAnimator.
struct ViewAnimationDef {
    float appearSeconds = 0.25f;
    float disappearSeconds = 0.2f;
    // The view grows from this scale to 1 while it appears and shrinks back while it hides.
    float hiddenScale = 0.0f;
    // Fade the whole view through a CanvasGroup (added when the view has none).
    bool fade = true;
    // Slide in from this offset (canvas units) and back out to it.
    Vec2 hiddenOffset;
    Ease appearEase = Ease::Out;
    Ease disappearEase = Ease::In;

    // The hooks; an empty name leaves that event out.
    std::string appearStarted = "OnAppearAnimationStarted";
    std::string appearFinished = "OnAppearAnimationFinished";
    std::string disappearStarted = "OnDissapearAnimationStarted";
    std::string disappearFinished = "OnInacrive";
    // More named moments of the clips (for example "OnAllowFF").
    std::vector<AnimationEvent> appearEvents;
    std::vector<AnimationEvent> disappearEvents;

    // Clips of the view's own design instead of the generated ones; the hooks and
    // events above are added to copies of them.
    std::shared_ptr<const AnimationClip> appearClip;
    std::shared_ptr<const AnimationClip> disappearClip;
};

inline constexpr const char* kShowParameter = "Show";

// The controller described by the definition; views of one template can share it.
std::shared_ptr<AnimatorController> CreateShowController(const ViewAnimationDef& def = {});
// Puts an animator with that controller on the view (reusing an Animator already there).
Animator& CreateViewAnimator(GameObject& view, const ViewAnimationDef& def = {});
Animator& CreateViewAnimator(GameObject& view, std::shared_ptr<const AnimatorController> controller,
                             bool addCanvasGroup = true);

}  // namespace tp
