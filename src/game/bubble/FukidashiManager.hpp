#pragma once

#include <functional>
#include <vector>

#include "engine/object/Object.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"
#include "game/talk/Page.hpp"      // sideways: the bubbles play talks
#include "game/talk/TalkData.hpp"  // sideways: the bubbles play talks

namespace tp {
class GameObject;
class RectTransform;
}  // namespace tp

class FukidashiCR;

// The talk runner: cuts a talk's pages into groups (one bubble each, by speaker
// and shape), holds the talk at pages that carry a break until the scene says
// go on, runs the finish events and raises the flags when the last group is
// done, and lets the player skip the rest. Owns the pool of bubbles.
class FukidashiManager : public CommonBase {
public:
    // Builds one bubble as a new child of `parent` and returns its view.
    using FukidashiTemplate = std::function<FukidashiCR&(tp::GameObject& parent)>;

    FukidashiTemplate PrefabFukidashi_Normal;          // every bubble, whatever its shape; set by the scene
    std::vector<FukidashiEventType> EventTypes_Break;  // events that hold a talk; set by the scene
    std::vector<FukidashiEventType> NoExecuteInSkip;   // events left out when a skip runs a page's events
    int CurrentPage = 0;                               // first page of the talk not yet handed to a bubble
    int listSkipIndex = 0;
    std::vector<PagePtr> listSkipPages;
    PageList TaihiPages;  // the group held back at a break

    tp::RectTransform* IgnoreRect() const { return _IgnoreRect.Get(); }
    const TalkDataPtr& TalkData() const { return _TalkData; }
    FukidashiCR* FukidashiNow() const { return _FukidashiNow.Get(); }
    // Every bubble made so far, in creation order.
    const std::vector<tp::Weak<FukidashiCR>>& ListFukidashi() const { return _ListFukidashi; }

    // Plays the talk from its first page; refuses one without pages ("Bad TalkData").
    void Talk(const TalkDataPtr& talkData);
    // Holds the talk now and plays it after `delay` seconds of game time.
    void InvokeTalk(const TalkDataPtr& talkData, float delay);
    // Plays the held talk from its first page.
    void Talk();
    // Moves the talk on: the next group, a stop at a break, or the end of the talk.
    void SetNextPages();
    std::vector<PagePtr> GetNextListPages();
    CharactorType GetLastSpeaker(int currentPage) const;
    FukidashiShapeType GetLastFukidashiShape(int currentPage) const;
    bool IsContainBreakEvent(const EventList& eventTypes) const;
    // Starts a bubble for one group.
    void Talk(const std::vector<PagePtr>& pages);
    // The first inactive pooled bubble, reset and made active; else a new one.
    FukidashiCR* GetFukidashi(const PagePtr& page);
    // Plays the disappear animation of every showing bubble.
    void HideAllFukidashi();

    // Signals from the scene: the camera has settled on the speaker; a break may end.
    void OnCameraMovemeneFinished();
    void OnWatingFinished();

    // Replays from the page the first bubble shows, `backCount` pages earlier.
    void PageBack(int backCount);
    // Replays from the given page (kept inside the talk).
    void PageMove(int pageNo);

    // Skips the rest of the talk: the shown pages' pre-events run, then the walk.
    void SkipTalk();
    // One step of the skip walk (0.01 s per remaining page).
    void ExecuteSkipPageEvent();
    // A copy of the page without the NoExecuteInSkip events.
    PagePtr CreateNoExecuteInSkipPage(const PagePtr& orgPage) const;

    // Taps inside the rectangle are not the bubbles'.
    void AddIgnoreTouchUI(tp::RectTransform* rect);
    void RemvoeIgnoreTouchUI(tp::RectTransform* rect);

private:
    void EndTalk();
    tp::GameObject* SpeakerObject() const;

    tp::Weak<tp::RectTransform> _IgnoreRect;
    TalkDataPtr _TalkData;
    tp::Weak<FukidashiCR> _FukidashiNow;
    std::vector<tp::Weak<FukidashiCR>> _ListFukidashi;
};
