/*
 * Turns a view's animation definition into a four-state controller and puts it on the view. The
 * appear and disappear clips are copied from the definition or generated from its numbers, and the
 * two resting states get one-key clips sampled from the appear clip. Events are added only after
 * that sampling. The finished controller then goes to an Animator on the view, which is created if
 * the view has none.
 */
#include "engine/anim/ViewAnimator.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace tp {
namespace {

std::shared_ptr<AnimationClip> GeneratedClip(const ViewAnimationDef& def, bool appear) {
    auto clip = std::make_shared<AnimationClip>();
    const float length = appear ? def.appearSeconds : def.disappearSeconds;
    const Ease ease = appear ? def.appearEase : def.disappearEase;
    const float from = appear ? 0.0f : 1.0f;
    const float to = 1.0f - from;
    // Takes the hidden and shown values whatever the direction, and orders them by `from` and
    // `to`. With a hidden offset of 40 and a shown one of 0, appearing gives 40 to 0; disappearing
    // has from = 1, so a = 40 + (0 - 40) * 1 = 0 and b = 40.
    auto keys = [&](float hidden, float shown) {
        const float a = hidden + (shown - hidden) * from;
        const float b = hidden + (shown - hidden) * to;
        return std::vector<FloatKey>{{0.0f, a, ease}, {length, b, ease}};
    };
    clip->name = appear ? "Appear" : "Disappear";
    clip->length = length;
    // Always a scale track: the view manager hides a view by its scale before showing it.
    clip->Add(AnimProperty::Scale, keys(def.hiddenScale, 1.0f));
    if (def.fade) clip->Add(AnimProperty::Alpha, keys(0.0f, 1.0f));
    if (def.hiddenOffset.x != 0.0f) clip->Add(AnimProperty::OffsetX, keys(def.hiddenOffset.x, 0.0f));
    if (def.hiddenOffset.y != 0.0f) clip->Add(AnimProperty::OffsetY, keys(def.hiddenOffset.y, 0.0f));
    return clip;
}

std::shared_ptr<AnimationClip> WithHooks(std::shared_ptr<AnimationClip> clip, const std::string& started,
                                         const std::string& finished,
                                         const std::vector<AnimationEvent>& extra) {
    // The length is read and stored before any event goes in, so the finished hook sits at the end
    // the clip had without its events.
    const float end = clip->Length();
    clip->length = end;
    if (!started.empty()) clip->AddEvent(0.0f, started);
    for (const AnimationEvent& e : extra) clip->AddEvent(e.time, e.name);
    if (!finished.empty()) clip->AddEvent(end, finished);
    return clip;
}

// A one-pose clip that holds where another clip starts or ends.
std::shared_ptr<AnimationClip> HoldClip(const AnimationClip& source, bool atEnd, std::string name) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    const float t = atEnd ? source.Length() : 0.0f;
    for (const FloatTrack& track : source.floats) {
        // Copying the track keeps what it animates; only its keys are replaced, by the one value
        // sampled at t.
        FloatTrack hold = track;
        hold.keys = {{0.0f, track.Sample(t), Ease::Linear}};
        clip->floats.push_back(std::move(hold));
    }
    for (const ColorTrack& track : source.colors)
        clip->AddColor({{0.0f, track.Sample(t), Ease::Linear}}, track.path);
    return clip;
}

}  // namespace

std::shared_ptr<AnimatorController> CreateShowController(const ViewAnimationDef& def) {
    // A supplied clip is const and may be shared with other definitions, so the hooks go into a
    // copy.
    auto appear =
        def.appearClip ? std::make_shared<AnimationClip>(*def.appearClip) : GeneratedClip(def, true);
    auto disappear =
        def.disappearClip ? std::make_shared<AnimationClip>(*def.disappearClip) : GeneratedClip(def, false);
    // Both resting poses come from the appear clip. A custom disappear clip should therefore start
    // at the appear clip's last pose and end at its first, or the view jumps when the state
    // changes.
    auto hidden = HoldClip(*appear, false, "Hidden");
    auto shown = HoldClip(*appear, true, "Shown");
    WithHooks(appear, def.appearStarted, def.appearFinished, def.appearEvents);
    WithHooks(disappear, def.disappearStarted, def.disappearFinished, def.disappearEvents);

    auto controller = std::make_shared<AnimatorController>();
    controller->AddBool(kShowParameter, false);
    controller->AddState("Hidden", hidden);
    controller->AddState("Appearing", appear);
    controller->AddState("Shown", shown);
    controller->AddState("Disappearing", disappear);
    controller->defaultState = "Hidden";
    controller->AddTransition("Hidden", "Appearing").When(kShowParameter, ConditionMode::If);
    // No condition here, and no other way out of Appearing: if Show is cleared midway, the view
    // still reaches Shown first and leaves from there.
    controller->AddTransition("Appearing", "Shown").AfterExitTime(1.0f);
    controller->AddTransition("Shown", "Disappearing").When(kShowParameter, ConditionMode::IfNot);
    controller->AddTransition("Disappearing", "Hidden").AfterExitTime(1.0f);
    return controller;
}

Animator& CreateViewAnimator(GameObject& view, std::shared_ptr<const AnimatorController> controller,
                             bool addCanvasGroup) {
    if (addCanvasGroup && view.GetComponent<CanvasGroup>() == nullptr) view.AddComponent<CanvasGroup>();
    // An animator already on the view gets the new controller, so a repeated call doesn't stack a
    // second one.
    Animator* animator = view.GetComponent<Animator>();
    if (animator == nullptr) animator = &view.AddComponent<Animator>();
    animator->SetController(std::move(controller));
    return *animator;
}

// Builds a new controller on each call. `fade` decides about the CanvasGroup even when the
// definition brings its own clips.
Animator& CreateViewAnimator(GameObject& view, const ViewAnimationDef& def) {
    return CreateViewAnimator(view, CreateShowController(def), def.fade);
}

}  // namespace tp
