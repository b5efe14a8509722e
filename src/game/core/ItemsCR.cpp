/*
 * Runs the sending of one item as a conversation with its Animator. EventStart stores the talk and
 * its fallback, sets the picture and raises "Show"; the animation then reports back by name
 * through OnAnimationEvent. The end of the send animation starts the talk or the fallback,
 * EventFinish lowers "Show", and the end of the receive animation runs the finished action.
 * _inFlight lasts from EventStart to EventFinish, _talkPending just until the send animation ends.
 */
#include "game/core/ItemsCR.hpp"

#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "game/bubble/FukidashiManager.hpp"  // upward: the item's talk runs once the item has gone
#include "game/core/Constants.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/views/FFManager.hpp"  // upward: fast-forward ends with the sending
#include "game/views/SoundCR.hpp"    // upward: the radio noise of the animation
#include "game/views/UIManager.hpp"  // upward: the transit message and the skip button

tp::Animator* ItemsCR::GetAnimator() const {
    if (_animator == nullptr) _animator = gameObject().GetComponent<tp::Animator>();
    return _animator;
}

void ItemsCR::SetAnimatorSpeed(float speed) {
    if (tp::Animator* animator = GetAnimator()) animator->speed = speed;
}

void ItemsCR::set_Show(bool value) {
    if (tp::Animator* animator = GetAnimator()) animator->SetBool("Show", value);
}

void ItemsCR::SetPicture(ItemType type) {
    const std::string path = Constants::GetItemFileName(type);
    const tp::Resources* resources = scene().Services().resources;
    // With no resource service there is nothing to check against, so the picture counts as found.
    const bool found = resources == nullptr || resources->Resolve(path, {".svg", ".png"}).has_value();
    if (!found) tp::Log::Warning("Item picture " + path + " is missing; the item is sent unseen.");
    for (tp::SpriteRenderer* sprite : {SendItem, ReceiveItem}) {
        if (sprite == nullptr) continue;
        // An empty sprite would draw a plain rectangle: a missing picture draws nothing.
        sprite->sprite = found ? path : std::string();
        sprite->SetEnabled(found);
    }
}

void ItemsCR::EventStart(ItemType type, TalkDataPtr talkData, std::vector<TalkAction> ifTalkMissing) {
    // A send that never settled (its talk cut off by the recovery panel) would
    // leave the machine waiting for "Show" false: start it over.
    if (_inFlight) {
        tp::Log::Warning("ItemsCR: a new send while " + EnumNameOrNumber(_type) +
                         " never settled; the machine starts over.");
        if (tp::Animator* animator = GetAnimator()) animator->Rebind();
    }
    _inFlight = true;
    _type = type;
    _talkData = std::move(talkData);
    _ifTalkMissing = std::move(ifTalkMissing);
    _talkPending = true;
    SetPicture(type);
    // "Show" is raised last, so the type, the talk and the fallback are in place before the
    // animation can report back.
    set_Show(true);
}

void ItemsCR::EventFinish() {
    // Until this is cleared, the next EventStart treats the send as unsettled and rebinds the
    // Animator.
    _inFlight = false;
    set_Show(false);
}

void ItemsCR::OnSendAnimationStarted() {
    if (::UIManager* ui = UIManager()) ui->ShowUI(UIType::TextTransport);
}

void ItemsCR::OnSendAnimationFinished() {
    ::UIManager* ui = UIManager();
    if (ui != nullptr) ui->HideUI(UIType::TextTransport);
    if (FFManager* ff = Param().FFManager) ff->set_AllowFF(false);
    // One EventStart yields at most one talk: a repeated event stops here, after hiding the
    // message and ending fast-forward.
    if (!_talkPending) return;
    _talkPending = false;
    // The talk and the fallback move into locals and the members are emptied before either runs,
    // so a new send started from them keeps the values it stores.
    const TalkDataPtr talk = std::move(_talkData);
    _talkData = nullptr;
    const std::vector<TalkAction> instead = std::move(_ifTalkMissing);
    _ifTalkMissing.clear();
    FukidashiManager* runner = Param().FukidashiManager;
    // A null talk, a missing or empty page list and a scene without a talk runner all take the
    // fallback, and the skip button is then not shown. The null tests come first because the later
    // ones dereference.
    if (talk == nullptr || talk->ListPages == nullptr || talk->ListPages->empty() || runner == nullptr) {
        tp::Log::Warning("Talk for the send of " + EnumNameOrNumber(_type) +
                         " is missing; the send settles without it.");
        for (const TalkAction& action : instead) action();
        return;
    }
    if (ui != nullptr) ui->ShowUI(UIType::ButtonSkip);
    runner->Talk(talk);
}

void ItemsCR::OnReceiveAnimationFinished() {
    if (!_finishedAction) return;
    // Cleared first: the action may set the next one.
    std::function<void()> action = std::move(_finishedAction);
    // A moved-from std::function has no specified state, so this assignment is what makes the
    // empty test above reliable on the next event.
    _finishedAction = nullptr;
    action();
}

void ItemsCR::BGM_Noize_Start() {
    // The second argument must match the one given to StopBGM, so that the stop reaches the noise
    // started here.
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->PlayBGM(SoundType::Noize, 1);
}

void ItemsCR::BGM_Noize_Stop() {
    if (SoundCR* sound = SoundCR::Instance(scene())) sound->StopBGM(1);
}

// Names are compared exactly, case included, and must match the events written in the animation.
// False means that the name was not handled here.
bool ItemsCR::OnAnimationEvent(std::string_view name) {
    if (name == "OnSendAnimationStarted") {
        OnSendAnimationStarted();
    } else if (name == "OnSendAnimationFinished") {
        OnSendAnimationFinished();
    } else if (name == "OnReceiveAnimationFinished") {
        OnReceiveAnimationFinished();
    } else if (name == "BGM_Noize_Start") {
        BGM_Noize_Start();
    } else if (name == "BGM_Noize_Stop") {
        BGM_Noize_Stop();
    } else if (name == "SE_Put") {
        SE(SoundType::Put);
    } else {
        return false;
    }
    return true;
}
