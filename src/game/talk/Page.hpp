#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/core/Enums.hpp"

// Talk lists are shared objects: a list handed to a builder becomes the built
// object's own list, and a copy decides per list whether it shares or copies.
// A null list is an absent one; every reader treats it as empty.
using EventList = std::shared_ptr<std::vector<FukidashiEventType>>;

class Page;
using PagePtr = std::shared_ptr<Page>;
using PageList = std::shared_ptr<std::vector<PagePtr>>;

inline EventList NewEventList(std::vector<FukidashiEventType> events = {}) {
    return std::make_shared<std::vector<FukidashiEventType>>(std::move(events));
}
inline PageList NewPageList(std::vector<PagePtr> pages = {}) {
    return std::make_shared<std::vector<PagePtr>>(std::move(pages));
}

// One text of a speech bubble, with the page events around it and the values
// that place the bubble.
class Page {
public:
    class Builder;

    std::string Text;           // stored texts write a line break as backslash and n
    EventList ListPreETypes;    // run at the start of the page
    EventList ListAfterETypes;  // run when the page ends
    CharactorType Speaker{};    // 0: the speaker of the nearest earlier page that names one
    FukidashiShapeType FukidashiShape = FukidashiShapeType::Normal;  // 0: carried over like Speaker
    bool ChasePositon = true;         // the bubble follows its speaker (first page of a bubble group)
    float ChasePosition_Y = 0.0f;     // stored and copied only
    bool ChaseCursol = true;          // stored and copied only
    CharactorType ZoomCharactor{};    // reset by the runner's skip copy
    int ZoomLevel = 0;                // stored and copied only
    CharactorType TargetCharactor{};  // stored and copied only
    EventList TargetingETypes;        // absent after Page(text, event); shared by Clone

    // A page with one pre-event (also when it is EV_Nothing), no after-events and
    // no targeting list.
    Page(std::string text, FukidashiEventType event);
    // Every field from the builder; its lists are taken over, absent ones become new empty lists.
    explicit Page(const Builder& builder);

    // Pages are shared objects: copy them with Clone, never by value.
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    // A copy with its own text and event lists; the targeting list is shared
    // (nothing changes it at run time), a new empty one when the page has none.
    PagePtr Clone() const;

    // The stored form. Writing gives a page without a targeting list an empty one.
    std::string ToJson();
    // Nothing (and a message in *error) when the text is not a page record.
    static PagePtr CreateFromJson(std::string_view json, std::string* error = nullptr);
};

class Page::Builder {
public:
    std::string Text;
    EventList ListPreETypes;
    EventList ListAfterEtypes;
    CharactorType Speaker{};
    FukidashiShapeType FukidashiShape = FukidashiShapeType::Normal;
    bool ChasePositon = true;
    float ChasePosition_Y = 0.0f;
    bool ChaseCursol = true;
    CharactorType ZoomCharactor{};
    int ZoomLevel = 0;
    CharactorType TargetCharactor{};
    EventList TargetingETypes;

    // A new builder on every call.
    static Builder Instance() { return Builder(); }

    Builder& SetText(std::string text);
    Builder& SetListPreETypes(EventList list);
    // Appends, also when the event is already there.
    Builder& AddPreEtype(FukidashiEventType event);
    Builder& SetListAfterEtype(EventList list);
    Builder& AddAfterEtype(FukidashiEventType event);
    Builder& SetSpeaker(CharactorType c);
    Builder& SetFukidashiShape(FukidashiShapeType s);
    Builder& SetChasePosition(bool b);
    Builder& SetChasePotionY(float y);
    Builder& SetChaseCursol(bool b);
    Builder& SetZoomCharactor(CharactorType c);
    Builder& SetZoomLevel(int n);
    Builder& SetTargetCharactor(CharactorType c);
    Builder& SetTargetingETypes(EventList list);
    // Appends only when the event is not yet in the list.
    Builder& AddTargetingEvent(FukidashiEventType event);
    PagePtr BuildPage() const;
};
