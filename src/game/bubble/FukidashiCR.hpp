#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/math/Vector.hpp"
#include "engine/object/Object.hpp"
#include "engine/time/Routine.hpp"
#include "engine/time/Scheduler.hpp"
#include "game/core/IUpdatable.hpp"
#include "game/talk/Page.hpp"     // sideways: a bubble shows talk pages
#include "game/views/UIBase.hpp"  // sideways: a bubble is a view

namespace tp {
struct AudioClip;
class RectTransform;
class Text;
}  // namespace tp

class FukidashiChaseCR;
class FukidashiEventReceiver;

// One speech bubble: types the pages of its group character by character with
// its own line breaks, completes a page on a tap during typing, turns to the next
// page on the next tap, reports every page end to the page-event receiver, and
// after its last page closes itself and moves the talk on.
class FukidashiCR : public UIBase, public IUpdatable {
public:
    ::FukidashiChaseCR* FukidashiChaseCR = nullptr;  // told of every new page
    std::shared_ptr<tp::AudioClip> AC_Kuchipaku;     // set by the runner; the bubble does not play it
    tp::Text* _TextFukidashi = nullptr;              // the text shown; set by the template
    std::string _CurrentText;                        // the page on screen, line breaks made real
    bool CloseAtEnd = true;
    float CloseTimeForAtEnd = 0.0f;  // seconds between the tap on the last page and the close
    bool Untouchable = false;
    bool AutoClose = false;
    float CloseTimeForAutoClose = 2.0f;
    float displaySpeed = 0.05f;  // seconds after each typed character
    bool IsAnimating = false;    // a typing run may go on; cleared to stop it
    std::string LineNext;        // the current line as the typing run has laid it out so far

    ::FukidashiEventReceiver* FukidashiEventReceiver() const { return _FukidashiEventReceiver.Get(); }
    void set_FukidashiEventReceiver(::FukidashiEventReceiver* receiver);
    tp::RectTransform* IgnoreTouch() const { return _IgnoreTouch.Get(); }
    void set_IgnoreTouch(tp::RectTransform* rect);
    const PageList& ListPages() const { return _ListPages; }
    // Stores the group; while the bubble is alive also starts it over (no page shown yet).
    void set_ListPages(PageList pages);
    // Pages of the group started so far; the page on screen is at _CurrentPage() - 1.
    int _CurrentPage() const { return _CurrentPageCount; }
    bool FukidashiIsAlive() const { return _FukidashiIsAlive; }
    void set_FukidashiIsAlive(bool alive) { _FukidashiIsAlive = alive; }

    // Empty again for a new talk (the pool hands it out).
    void Reset();
    // Shows the next page of the group, or asks the runner for the next group.
    void SetNextLine();
    // The after-events of the page on screen.
    void NoticeFukidashiPageEnded();
    // Whether the page text is shown whole.
    bool IsCompleteDisplayText() const;
    // Whether the page is typed out and the bubble waits for the tap that turns or closes it.
    bool IsWaitingForTap() const;
    // Whether the screen point (window pixels) lies inside the rectangle; false without one.
    bool ContainPoint(tp::Vec3 position, tp::RectTransform* rect) const;
    // The page on screen; none before the first page.
    PagePtr CurrentPageData() const;

    void OnUpdate(float delta_time) override;
    void OnInacrive() override;

    // What the typing run will have written once the page is typed out: the text with
    // the line breaks it inserts. The bubble's body is sized to it before typing starts.
    static std::string TypedLayoutOf(tp::Text& field, const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override;

    void StartAnimation();
    tp::Routine DisplayText();
    void DelayMethod(float waitTime, std::function<void()> action);

private:
    // The typing run's break test: the line would reach the field's width.
    static bool BreaksBefore(tp::Text& field, const std::string& lineNext);
    void PlayTypingSound();

    tp::Weak<::FukidashiEventReceiver> _FukidashiEventReceiver;
    tp::Weak<tp::RectTransform> _IgnoreTouch;
    PageList _ListPages;
    int _CurrentPageCount = 0;
    bool _FukidashiIsAlive = true;
    tp::TaskId _typingTask = 0;
};
