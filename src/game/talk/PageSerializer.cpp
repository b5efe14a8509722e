/*
 * Converts between a Page and its stored JSON record, with a PageSerializer object as the step
 * between them. Writing copies the page into the record and dumps it; reading fills a record
 * member by member and then builds a page from it through Page::Builder. Stored line breaks are
 * converted only when the page is built, so the record itself keeps the stored text.
 */
#include "game/talk/PageSerializer.hpp"

#include "game/talk/TalkJsonFields.hpp"
#include "game/talk/TalkText.hpp"

namespace {

// Gives the record its own vector, so later changes to the page's list do not reach it; null
// becomes an empty list.
EventList CopyOf(const EventList& list) {
    return NewEventList(list ? *list : std::vector<FukidashiEventType>{});
}

}  // namespace

PageSerializer::PageSerializer(Page& page) {
    // This changes the page itself, not just the record: a page made with Page(text, event) has a
    // targeting list from here on.
    if (!page.TargetingETypes) page.TargetingETypes = NewEventList();
    Text = page.Text;
    ListPreETypes = CopyOf(page.ListPreETypes);
    ListAfterETypes = CopyOf(page.ListAfterETypes);
    Speaker = page.Speaker;
    FukidashiShape = page.FukidashiShape;
    ChasePosition = page.ChasePositon;
    ChasePositionY = page.ChasePosition_Y;
    ChaseCursol = page.ChaseCursol;
    ZoomCharactor = page.ZoomCharactor;
    ZoomLevel = page.ZoomLevel;
    TargetCharactor = page.TargetCharactor;
    TargetingETypes = CopyOf(page.TargetingETypes);
}

tp::Json PageSerializer::ToJsonValue() const {
    tp::Json record = tp::Json::object();
    // These keys must match the names compared in FromJson, or the reader skips the member as
    // unknown. They differ from the Page fields in places: ChasePosition is stored for
    // ChasePositon.
    record["Text"] = Text;
    record["ListPreETypes"] = talkjson::EnumArray(ListPreETypes);
    record["ListAfterETypes"] = talkjson::EnumArray(ListAfterETypes);
    record["Speaker"] = ToInt(Speaker);
    record["FukidashiShape"] = ToInt(FukidashiShape);
    record["ChasePosition"] = ChasePosition;
    record["ChasePositionY"] = talkjson::FloatValue(ChasePositionY);
    record["ChaseCursol"] = ChaseCursol;
    record["ZoomCharactor"] = ToInt(ZoomCharactor);
    record["ZoomLevel"] = ZoomLevel;
    record["TargetCharactor"] = ToInt(TargetCharactor);
    record["TargetingETypes"] = talkjson::EnumArray(TargetingETypes);
    return record;
}

std::string PageSerializer::ToJson() const {
    return tp::JsonDump(ToJsonValue());
}

PagePtr PageSerializer::CreatePage() const {
    // The conversion edits its argument, so it works on a copy and this const method leaves the
    // record as it was.
    std::string text = Text;
    ConvertStoredLineBreaks(text);
    return Page::Builder::Instance()
        .SetText(std::move(text))
        .SetListPreETypes(ListPreETypes)
        .SetListAfterEtype(ListAfterETypes)
        .SetSpeaker(Speaker)
        .SetFukidashiShape(FukidashiShape)
        .SetChasePosition(ChasePosition)
        .SetChasePotionY(ChasePositionY)
        .SetChaseCursol(ChaseCursol)
        .SetZoomCharactor(ZoomCharactor)
        .SetZoomLevel(ZoomLevel)
        .SetTargetCharactor(TargetCharactor)
        .SetTargetingETypes(TargetingETypes)
        .BuildPage();
}

std::optional<PageSerializer> PageSerializer::FromJson(std::string_view json, std::string* error) {
    using namespace talkjson;
    TalkJsonReader reader(json);
    if (!BeginRecord(reader, "page record", error)) return std::nullopt;
    PageSerializer r;
    std::string key;
    // Members are matched by name, so their order does not matter, and an absent one keeps the
    // value of a fresh record. The results of the single reads are not looked at here; EndRecord
    // decides at the end whether the record counts.
    while (reader.NextMember(key)) {
        if (key == "Text")
            ReadString(reader, "Text", r.Text);
        else if (key == "ListPreETypes")
            ReadEnumList(reader, "ListPreETypes", r.ListPreETypes);
        else if (key == "ListAfterETypes")
            ReadEnumList(reader, "ListAfterETypes", r.ListAfterETypes);
        else if (key == "Speaker")
            ReadEnum(reader, "Speaker", r.Speaker);
        else if (key == "FukidashiShape")
            ReadEnum(reader, "FukidashiShape", r.FukidashiShape);
        else if (key == "ChasePosition")
            ReadBool(reader, "ChasePosition", r.ChasePosition);
        else if (key == "ChasePositionY")
            ReadFloat(reader, "ChasePositionY", r.ChasePositionY);
        else if (key == "ChaseCursol")
            ReadBool(reader, "ChaseCursol", r.ChaseCursol);
        else if (key == "ZoomCharactor")
            ReadEnum(reader, "ZoomCharactor", r.ZoomCharactor);
        else if (key == "ZoomLevel")
            ReadInt(reader, "ZoomLevel", r.ZoomLevel);
        else if (key == "TargetCharactor")
            ReadEnum(reader, "TargetCharactor", r.TargetCharactor);
        else if (key == "TargetingETypes")
            ReadEnumList(reader, "TargetingETypes", r.TargetingETypes);
        else
            reader.Skip();  // a member this version does not know
    }
    // On failure the partly filled record is dropped, so a caller gets a whole record or nothing.
    if (!EndRecord(reader, "page record", error)) return std::nullopt;
    return r;
}

PagePtr PageSerializer::CreatePage(std::string_view json, std::string* error) {
    std::optional<PageSerializer> record = FromJson(json, error);
    return record ? record->CreatePage() : nullptr;
}
