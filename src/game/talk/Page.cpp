/*
 * Builds pages and copies them, with the builder as the common path: Clone and the page serializer
 * both fill a Builder and call BuildPage. Event lists travel as shared pointers, so a setter or
 * the Page constructor passes on the same vector, and a separate list exists only where
 * NewEventList makes one.
 */
#include "game/talk/Page.hpp"

#include <algorithm>

#include "game/talk/PageSerializer.hpp"

Page::Page(std::string text, FukidashiEventType event)
    : Text(std::move(text)), ListPreETypes(NewEventList({event})), ListAfterETypes(NewEventList()) {}

// Taking the lists over means two pages built from one builder share them, and a later AddPreEtype
// on that builder also shows up in the pages already built.
Page::Page(const Builder& builder)
    : Text(builder.Text),
      ListPreETypes(builder.ListPreETypes ? builder.ListPreETypes : NewEventList()),
      ListAfterETypes(builder.ListAfterEtypes ? builder.ListAfterEtypes : NewEventList()),
      Speaker(builder.Speaker),
      FukidashiShape(builder.FukidashiShape),
      ChasePositon(builder.ChasePositon),
      ChasePosition_Y(builder.ChasePosition_Y),
      ChaseCursol(builder.ChaseCursol),
      ZoomCharactor(builder.ZoomCharactor),
      ZoomLevel(builder.ZoomLevel),
      TargetCharactor(builder.TargetCharactor),
      TargetingETypes(builder.TargetingETypes ? builder.TargetingETypes : NewEventList()) {}

PagePtr Page::Clone() const {
    return Builder::Instance()
        .SetText(Text)
        .SetListPreETypes(NewEventList(ListPreETypes ? *ListPreETypes : std::vector<FukidashiEventType>{}))
        .SetListAfterEtype(
            NewEventList(ListAfterETypes ? *ListAfterETypes : std::vector<FukidashiEventType>{}))
        .SetSpeaker(Speaker)
        .SetFukidashiShape(FukidashiShape)
        .SetChasePosition(ChasePositon)
        .SetChasePotionY(ChasePosition_Y)
        .SetChaseCursol(ChaseCursol)
        .SetZoomCharactor(ZoomCharactor)
        .SetZoomLevel(ZoomLevel)
        .SetTargetCharactor(TargetCharactor)
        .SetTargetingETypes(TargetingETypes)
        .BuildPage();
}

std::string Page::ToJson() {
    // The serializer takes the page by non-const reference and may fill in its targeting list, so
    // ToJson cannot be const.
    return PageSerializer(*this).ToJson();
}

PagePtr Page::CreateFromJson(std::string_view json, std::string* error) {
    return PageSerializer::CreatePage(json, error);
}

using B = Page::Builder;

B& B::SetText(std::string text) {
    Text = std::move(text);
    return *this;
}
B& B::SetListPreETypes(EventList list) {
    ListPreETypes = std::move(list);
    return *this;
}
B& B::AddPreEtype(FukidashiEventType event) {
    // A list set earlier is extended in place, so whoever handed it over sees the added event too.
    if (!ListPreETypes) ListPreETypes = NewEventList();
    ListPreETypes->push_back(event);
    return *this;
}
B& B::SetListAfterEtype(EventList list) {
    ListAfterEtypes = std::move(list);
    return *this;
}
B& B::AddAfterEtype(FukidashiEventType event) {
    if (!ListAfterEtypes) ListAfterEtypes = NewEventList();
    ListAfterEtypes->push_back(event);
    return *this;
}
B& B::SetSpeaker(CharactorType c) {
    Speaker = c;
    return *this;
}
B& B::SetFukidashiShape(FukidashiShapeType s) {
    FukidashiShape = s;
    return *this;
}
B& B::SetChasePosition(bool b) {
    ChasePositon = b;
    return *this;
}
B& B::SetChasePotionY(float y) {
    ChasePosition_Y = y;
    return *this;
}
B& B::SetChaseCursol(bool b) {
    ChaseCursol = b;
    return *this;
}
B& B::SetZoomCharactor(CharactorType c) {
    ZoomCharactor = c;
    return *this;
}
B& B::SetZoomLevel(int n) {
    ZoomLevel = n;
    return *this;
}
B& B::SetTargetCharactor(CharactorType c) {
    TargetCharactor = c;
    return *this;
}
B& B::SetTargetingETypes(EventList list) {
    TargetingETypes = std::move(list);
    return *this;
}
B& B::AddTargetingEvent(FukidashiEventType event) {
    if (!TargetingETypes) TargetingETypes = NewEventList();
    // Adding A, B and A again leaves A, B: the first position is kept.
    if (std::find(TargetingETypes->begin(), TargetingETypes->end(), event) == TargetingETypes->end())
        TargetingETypes->push_back(event);
    return *this;
}
PagePtr B::BuildPage() const {
    return std::make_shared<Page>(*this);
}
