#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Enums.hpp"
#include "game/talk/Page.hpp"
#include "game/talk/TalkAction.hpp"

class TalkData;
using TalkDataPtr = std::shared_ptr<TalkData>;  // null: no talk
using ActionList = std::shared_ptr<std::vector<TalkAction>>;
using FlagList = std::shared_ptr<std::vector<FlagType>>;

inline ActionList NewActionList(std::vector<TalkAction> actions = {}) {
    return std::make_shared<std::vector<TalkAction>>(std::move(actions));
}
inline FlagList NewFlagList(std::vector<FlagType> flags = {}) {
    return std::make_shared<std::vector<FlagType>>(std::move(flags));
}

// Everything the descendant says: an identifier, pages in reading order, the
// flags the talk raises and the callbacks run when its last page has closed.
// Talks of the loaded set are never handed out; every lookup gives a Clone that
// the caller and the runner change freely.
class TalkData {
public:
    class Builder;

    std::string ID;
    ActionList ListTalkFinishEvent;  // run in order when the last page has closed
    FlagList ListFlagType;           // recorded as raised when the talk ends
    PageList ListPages;
    bool AutoClose = false;                 // the bubbles close without a tap
    bool Untouchable = false;               // taps are ignored; no talk source sets it
    ActionList AdditionalTalkFinishEvents;  // always empty; nothing fills or reads it

    // Takes the builder's lists themselves (absent ones become new empty lists).
    explicit TalkData(const Builder& builder);
    TalkData(const TalkData&) = delete;
    TalkData& operator=(const TalkData&) = delete;

    TalkDataPtr Clone() const { return Clone(*this); }
    // A copy of `talk` (this object plays no part): new flag, page and callback
    // lists, cloned pages; Untouchable false and no additional callbacks.
    TalkDataPtr Clone(const TalkData& talk) const;
    // A new list of Clone() of every page.
    PageList GetListPageClone() const;

    void AddPage(PagePtr page);
    // Appends unless the flag is already there.
    void AddFlag(FlagType flag);
    void AddTalkFinishEvent(const TalkAction& action) { AddTalkFinishEvent(action, *this); }
    // Appends to talk's callbacks unless an equal one (same receiver and method) is there.
    void AddTalkFinishEvent(const TalkAction& action, TalkData& talk) const;

    // The stored form (ID, flags, pages, AutoClose); callbacks and Untouchable are not stored.
    std::string ToJson();
    static TalkDataPtr CreateFromJson(std::string_view json, std::string* error = nullptr);
};

class TalkData::Builder {
public:
    std::string ID;
    FlagList ListFlagType = NewFlagList();
    PageList ListPages = NewPageList();
    bool AutoClose = false;
    bool Untouchable = false;
    ActionList ListTalkFinishEvent = NewActionList();

    // A new builder on every call.
    static Builder Instance() { return Builder(); }

    Builder& SetID(std::string id);
    Builder& SetTalkFinishEvent(ActionList list);
    Builder& SetListFlagType(FlagList list);
    // Appends, also when the flag is already there.
    Builder& AddFlagType(FlagType flag);
    Builder& SetListPages(PageList list);
    Builder& AddPage(PagePtr page);
    Builder& SetAutoClose(bool b);
    Builder& SetUntouchable(bool b);
    TalkDataPtr BuildTalkData() const;
};
