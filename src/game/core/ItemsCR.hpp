#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationEvents.hpp"
#include "game/core/CommonBase.hpp"
#include "game/talk/TalkAction.hpp"  // upward: the talk it runs and what stands in for it
#include "game/talk/TalkData.hpp"

namespace tp {
class Animator;
class SpriteRenderer;
}  // namespace tp

// The item in the time machine: it rises from the platform and vanishes into the
// past ("Show" true), and the machine settles again ("Show" false). When the item
// has gone, the descendant's talk about it runs.
class ItemsCR : public CommonBase, public tp::IAnimationEventReceiver {
public:
    tp::SpriteRenderer* SendItem = nullptr;     // the item as it leaves; set by the scene
    tp::SpriteRenderer* ReceiveItem = nullptr;  // the item as it arrives; set by the scene

    // The talk run once the item has gone.
    const TalkDataPtr& TalkData() const { return _talkData; }
    void set_TalkData(TalkDataPtr talkData) { _talkData = std::move(talkData); }
    // Run once when the receive animation ends, then cleared.
    const std::function<void()>& FinishedAction() const { return _finishedAction; }
    void set_FinishedAction(std::function<void()> action) { _finishedAction = std::move(action); }

    // Sends the item: its picture on both sprites, the talk remembered, "Show" true.
    // When the talk cannot be played (missing, or without pages), `ifTalkMissing`
    // runs in its place once the item has gone, with a warning, so the send still settles.
    void EventStart(ItemType type, TalkDataPtr talkData, std::vector<TalkAction> ifTalkMissing = {});
    // "Show" false: the machine settles (the receive animation).
    void EventFinish();
    void set_Show(bool value);

    // The animation's marked moments.
    void OnSendAnimationStarted();   // the in-transit message
    void OnSendAnimationFinished();  // the item has gone: the talk
    void OnReceiveAnimationFinished();
    void BGM_Noize_Start();  // radio noise, looping on music channel 1
    void BGM_Noize_Stop();

    tp::Animator* GetAnimator() const;
    void SetAnimator(tp::Animator* animator) { _animator = animator; }
    // Fast-forward plays the send faster.
    void SetAnimatorSpeed(float speed);

    bool OnAnimationEvent(std::string_view name) override;

private:
    void SetPicture(ItemType type);

    mutable tp::Animator* _animator = nullptr;
    TalkDataPtr _talkData;
    std::vector<TalkAction> _ifTalkMissing;
    bool _talkPending = false;  // between EventStart and the end of the send animation
    bool _inFlight = false;     // between EventStart and EventFinish
    ItemType _type = ItemType::I_Count;
    std::function<void()> _finishedAction;
};
