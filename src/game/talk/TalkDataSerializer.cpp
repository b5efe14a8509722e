/*
 * Converts a talk to and from its stored record, in which the pages are nested as JSON strings
 * rather than as objects. Writing turns the pages into text in the constructor and dumps the
 * record afterwards. Reading takes the record's members first and parses the page texts only when
 * the talk is built. A message gains context on its way out: the list conversion adds the page
 * number, the static CreateTalkData the talk's ID.
 */
#include "game/talk/TalkDataSerializer.hpp"

#include "game/talk/PageSerializer.hpp"
#include "game/talk/TalkJsonFields.hpp"

TalkDataSerializer::TalkDataSerializer(TalkData& talk)
    : ID(talk.ID),
      ListFlagType(NewFlagList(talk.ListFlagType ? *talk.ListFlagType : std::vector<FlagType>{})),
      ListPagesString(ConvertList(talk.ListPages)),
      AutoClose(talk.AutoClose) {}

std::vector<std::string> TalkDataSerializer::ConvertList(const PageList& pages) {
    std::vector<std::string> texts;
    if (!pages) return texts;
    texts.reserve(pages->size());
    // Null pages are left out, so the record can hold fewer pages than the list.
    for (const PagePtr& page : *pages)
        if (page) texts.push_back(page->ToJson());
    return texts;
}

std::optional<std::vector<PagePtr>> TalkDataSerializer::ConvertList(const std::vector<std::string>& texts,
                                                                    std::string* error) {
    std::vector<PagePtr> pages;
    pages.reserve(texts.size());
    for (size_t n = 0; n < texts.size(); ++n) {
        std::string pageError;
        PagePtr page = PageSerializer::CreatePage(texts[n], &pageError);
        if (!page) {
            // Numbered from one: a bad texts[0] is reported as "page 1".
            if (error != nullptr) *error = "page " + std::to_string(n + 1) + ": " + pageError;
            return std::nullopt;
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

tp::Json TalkDataSerializer::ToJsonValue() const {
    tp::Json record = tp::Json::object();
    record["ID"] = ID;
    record["ListFlagType"] = talkjson::EnumArray(ListFlagType);
    record["ListPagesString"] = ListPagesString;
    record["AutoClose"] = AutoClose;
    record["QAInfoSerialized"] = "";
    return record;
}

std::string TalkDataSerializer::ToJson() const {
    return tp::JsonDump(ToJsonValue());
}

TalkDataPtr TalkDataSerializer::CreateTalkData(std::string* error) const {
    // The pages are parsed before the builder is touched, so a bad page leaves no half-built talk
    // behind.
    std::optional<std::vector<PagePtr>> pages = ConvertList(ListPagesString, error);
    if (!pages) return nullptr;
    return TalkData::Builder::Instance()
        .SetID(ID)
        .SetListFlagType(ListFlagType)
        .SetListPages(NewPageList(std::move(*pages)))
        .SetAutoClose(AutoClose)
        .BuildTalkData();
}

std::optional<TalkDataSerializer> TalkDataSerializer::FromJson(std::string_view json, std::string* error) {
    using namespace talkjson;
    TalkJsonReader reader(json);
    if (!BeginRecord(reader, "talk record", error)) return std::nullopt;
    TalkDataSerializer r;
    std::string key;
    // The results of the read calls can be ignored here: the reader keeps its first error,
    // NextMember then returns false, and EndRecord turns the error into the failure of the whole
    // record.
    while (reader.NextMember(key)) {
        if (key == "ID")
            ReadString(reader, "ID", r.ID);
        else if (key == "ListFlagType")
            ReadEnumList(reader, "ListFlagType", r.ListFlagType);
        else if (key == "ListPagesString")
            ReadStringList(reader, "ListPagesString", r.ListPagesString);
        else if (key == "AutoClose")
            ReadBool(reader, "AutoClose", r.AutoClose);
        else
            reader.Skip();  // QAInfoSerialized is ignored, like any member this version does not know
    }
    if (!EndRecord(reader, "talk record", error)) return std::nullopt;
    return r;
}

TalkDataPtr TalkDataSerializer::CreateTalkData(std::string_view json, std::string* error) {
    std::string recordError;
    std::optional<TalkDataSerializer> record = FromJson(json, &recordError);
    TalkDataPtr talk = record ? record->CreateTalkData(&recordError) : nullptr;
    // The ID can be named only if the record itself was read and has one. A fault in the second
    // page of talk "A" then gives "talk 'A': page 2: ...".
    if (!talk && error != nullptr) {
        *error = record && !record->ID.empty() ? "talk '" + record->ID + "': " + recordError : recordError;
    }
    return talk;
}
