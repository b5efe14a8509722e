/*
 * Builds, copies and extends talks whose lists are held by shared pointer. A builder gathers the
 * lists, BuildTalkData hands it to the constructor, and the new talk holds those same lists, not
 * copies. Code that wants an independent talk must therefore copy the lists first, as Clone does.
 * Storing and loading as JSON is passed on to TalkDataSerializer.
 */
#include "game/talk/TalkData.hpp"

#include <algorithm>

#include "game/talk/TalkDataSerializer.hpp"

// No list is null after construction, which is why TalkDataDistributer can use ListPages without a
// null test.
TalkData::TalkData(const Builder& builder)
    : ID(builder.ID),
      ListTalkFinishEvent(builder.ListTalkFinishEvent ? builder.ListTalkFinishEvent : NewActionList()),
      ListFlagType(builder.ListFlagType ? builder.ListFlagType : NewFlagList()),
      ListPages(builder.ListPages ? builder.ListPages : NewPageList()),
      AutoClose(builder.AutoClose),
      Untouchable(builder.Untouchable),
      AdditionalTalkFinishEvents(NewActionList()) {}

TalkDataPtr TalkData::Clone(const TalkData& talk) const {
    // The vectors are copied because the constructor would otherwise share them with `talk`. The
    // copied callbacks still point at the same receivers.
    return Builder::Instance()
        .SetID(talk.ID)
        .SetListFlagType(NewFlagList(talk.ListFlagType ? *talk.ListFlagType : std::vector<FlagType>{}))
        .SetListPages(talk.GetListPageClone())
        .SetAutoClose(talk.AutoClose)
        .SetTalkFinishEvent(
            NewActionList(talk.ListTalkFinishEvent ? *talk.ListTalkFinishEvent : std::vector<TalkAction>{}))
        .BuildTalkData();
}

PageList TalkData::GetListPageClone() const {
    PageList copy = NewPageList();
    if (!ListPages) return copy;
    copy->reserve(ListPages->size());
    // Null entries are dropped, so a list of 3 entries with one null gives 2 pages.
    for (const PagePtr& page : *ListPages)
        if (page) copy->push_back(page->Clone());
    return copy;
}

void TalkData::AddPage(PagePtr page) {
    if (!ListPages) ListPages = NewPageList();
    ListPages->push_back(std::move(page));
}

void TalkData::AddFlag(FlagType flag) {
    if (!ListFlagType) ListFlagType = NewFlagList();
    if (std::find(ListFlagType->begin(), ListFlagType->end(), flag) == ListFlagType->end())
        ListFlagType->push_back(flag);
}

void TalkData::AddTalkFinishEvent(const TalkAction& action, TalkData& talk) const {
    if (!talk.ListTalkFinishEvent) talk.ListTalkFinishEvent = NewActionList();
    auto& list = *talk.ListTalkFinishEvent;
    // Equality ignores the stored call: a second action with the same receiver and method is
    // dropped even if its function differs.
    if (std::find(list.begin(), list.end(), action) == list.end()) list.push_back(action);
}

std::string TalkData::ToJson() {
    return TalkDataSerializer(*this).ToJson();
}

TalkDataPtr TalkData::CreateFromJson(std::string_view json, std::string* error) {
    return TalkDataSerializer::CreateTalkData(json, error);
}

using B = TalkData::Builder;

B& B::SetID(std::string id) {
    ID = std::move(id);
    return *this;
}
B& B::SetTalkFinishEvent(ActionList list) {
    ListTalkFinishEvent = std::move(list);
    return *this;
}
B& B::SetListFlagType(FlagList list) {
    ListFlagType = std::move(list);
    return *this;
}
B& B::AddFlagType(FlagType flag) {
    if (!ListFlagType) ListFlagType = NewFlagList();
    ListFlagType->push_back(flag);
    return *this;
}
B& B::SetListPages(PageList list) {
    ListPages = std::move(list);
    return *this;
}
B& B::AddPage(PagePtr page) {
    if (!ListPages) ListPages = NewPageList();
    ListPages->push_back(std::move(page));
    return *this;
}
B& B::SetAutoClose(bool b) {
    AutoClose = b;
    return *this;
}
B& B::SetUntouchable(bool b) {
    Untouchable = b;
    return *this;
}
// Building twice from one builder gives two talks that share their lists, so a page added to one
// shows up in the other.
TalkDataPtr B::BuildTalkData() const {
    return std::make_shared<TalkData>(*this);
}
