#include "game/talk/PageSerializer.hpp"

#include "game/talk/TalkJsonFields.hpp"
#include "game/talk/TalkText.hpp"

namespace {

EventList CopyOf(const EventList& list) {
    return NewEventList(list ? *list : std::vector<FukidashiEventType>{});
}

}  // namespace

PageSerializer::PageSerializer(Page& page) {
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
    tp::Json object;
    if (!ParseObject(json, "page record", object, error)) return std::nullopt;
    PageSerializer r;
    std::string fieldError;
    const bool ok = ReadString(object, "Text", r.Text, &fieldError) &&
                    ReadEnumList(object, "ListPreETypes", r.ListPreETypes, &fieldError) &&
                    ReadEnumList(object, "ListAfterETypes", r.ListAfterETypes, &fieldError) &&
                    ReadEnum(object, "Speaker", r.Speaker, &fieldError) &&
                    ReadEnum(object, "FukidashiShape", r.FukidashiShape, &fieldError) &&
                    ReadBool(object, "ChasePosition", r.ChasePosition, &fieldError) &&
                    ReadFloat(object, "ChasePositionY", r.ChasePositionY, &fieldError) &&
                    ReadBool(object, "ChaseCursol", r.ChaseCursol, &fieldError) &&
                    ReadEnum(object, "ZoomCharactor", r.ZoomCharactor, &fieldError) &&
                    ReadInt(object, "ZoomLevel", r.ZoomLevel, &fieldError) &&
                    ReadEnum(object, "TargetCharactor", r.TargetCharactor, &fieldError) &&
                    ReadEnumList(object, "TargetingETypes", r.TargetingETypes, &fieldError);
    if (!ok) {
        if (error != nullptr) *error = "page record: " + fieldError;
        return std::nullopt;
    }
    return r;
}

PagePtr PageSerializer::CreatePage(std::string_view json, std::string* error) {
    std::optional<PageSerializer> record = FromJson(json, error);
    return record ? record->CreatePage() : nullptr;
}
