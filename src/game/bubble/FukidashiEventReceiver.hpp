#pragma once

#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"
#include "game/talk/Page.hpp"      // sideways: the events are the pages' own
#include "game/talk/TalkData.hpp"  // sideways: the events are the pages' own

namespace tp {
class GameObject;
}

// Turns the events that pages carry into game actions: hiding a panel, raising a
// combination flag, marking the tutorial done, swapping the ending background.
// Each list runs in order; an action that starts an animation does not hold up
// the next event.
class FukidashiEventReceiver : public CommonBase {
public:
    // The page's pre-events (a skip starts over the bubble that showed it).
    void FukidashiNewPageSet(const PagePtr& newPage, tp::GameObject* sender);
    // The page's after-events (the page has ended).
    void FukidashiPageEnded(const PagePtr& page, tp::GameObject* sender);
    // Pre-events, then after-events; the talk is not used.
    void FukidashiEventExecute(const PagePtr& page, const TalkDataPtr& talkData);
    void FukidashiEventExecute(FukidashiEventType fukidashiEventType);
    // The typing sound, unless the page is missing or a thought (MokuMoku).
    void FukidashiTextUpdate(tp::GameObject* sender, const PagePtr& page);
    void Kuchipaku(CharactorType charactor);
    // Marks the update notice as seen and saves.
    void EV_UPDATE30END();

private:
    void RunList(const EventList& list);
    void UnlockAndSave(FlagType flag);
    void SetEndingBackground(const char* path);

    CharactorType LastSpeaker{};  // kept, read by nothing
};
