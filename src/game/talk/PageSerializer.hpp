#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/talk/Page.hpp"

// The stored record of a page; its public fields are exactly the JSON members,
// written compact in this order.
class PageSerializer {
public:
    std::string Text;
    EventList ListPreETypes;
    EventList ListAfterETypes;
    CharactorType Speaker{};
    FukidashiShapeType FukidashiShape = FukidashiShapeType::Normal;
    bool ChasePosition = true;
    float ChasePositionY = 0.0f;
    bool ChaseCursol = true;
    CharactorType ZoomCharactor{};
    int ZoomLevel = 0;
    CharactorType TargetCharactor{};
    EventList TargetingETypes;

    PageSerializer() = default;
    // Copies of the page's lists; a page without a targeting list is given an empty one first.
    explicit PageSerializer(Page& page);

    std::string ToJson() const;
    tp::Json ToJsonValue() const;
    // Turns stored line breaks into '\n' and builds the page, handing the lists over.
    PagePtr CreatePage() const;

    // The record read from its JSON text; nothing (with a message) when it is not one.
    static std::optional<PageSerializer> FromJson(std::string_view json, std::string* error = nullptr);
    static PagePtr CreatePage(std::string_view json, std::string* error = nullptr);
};
