/*
 * Reads, writes and sorts a whole set of talks, stored as one object whose single known member is
 * a list of JSON strings. Reading goes level by level: the outer record yields the strings, and
 * each string is then parsed as a talk with its own pages. The first fault at any level abandons
 * the whole set, so a caller gets a complete set or none.
 */
#include "game/talk/TalkDataSet.hpp"

#include <map>

#include "game/talk/TalkDataSerializer.hpp"
#include "game/talk/TalkJsonFields.hpp"

// The map does both the ordering and the duplicate check: IDs b, a, b give the list a, b, and the
// second b is renamed. The result is a new list object, so other holders of the old list keep its
// order but see the renamed talks. Null entries are dropped.
void TalkDataSet::Sort() {
    if (!ListTalkDatas) return;
    std::map<std::string, TalkDataPtr> byId;
    for (const TalkDataPtr& talk : *ListTalkDatas) {
        if (!talk) continue;
        if (!byId.emplace(talk->ID, talk).second) talk->ID = "ERROR!";
    }
    TalkList sorted = std::make_shared<std::vector<TalkDataPtr>>();
    sorted->reserve(byId.size());
    for (auto& entry : byId) sorted->push_back(std::move(entry.second));
    ListTalkDatas = std::move(sorted);
}

std::string TalkDataSet::ToJson() const {
    return TalkDataSetSerializer(*this).ToJson();
}

std::optional<TalkDataSet> TalkDataSet::CreateFromJson(std::string_view json, std::string* error) {
    return TalkDataSetSerializer::CreateFromJson(json, error);
}

TalkDataSetSerializer::TalkDataSetSerializer(const TalkDataSet& set) {
    if (!set.ListTalkDatas) return;
    ListTalkDatasString.reserve(set.ListTalkDatas->size());
    for (const TalkDataPtr& talk : *set.ListTalkDatas)
        if (talk) ListTalkDatasString.push_back(talk->ToJson());
}

std::string TalkDataSetSerializer::ToJson() const {
    tp::Json record = tp::Json::object();
    record["ListTalkDatasString"] = ListTalkDatasString;
    return tp::JsonDump(record);
}

std::optional<TalkDataSet> TalkDataSetSerializer::CreateTalkDataSet(std::string* error) const {
    TalkDataSet set;
    // Created even when there are no strings, so a set that was read has an empty list rather than
    // an absent one.
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>();
    set.ListTalkDatas->reserve(ListTalkDatasString.size());
    for (size_t n = 0; n < ListTalkDatasString.size(); ++n) {
        std::string talkError;
        TalkDataPtr talk = TalkDataSerializer::CreateTalkData(ListTalkDatasString[n], &talkError);
        if (!talk) {
            // Wraps the inner message, which may already name the ID and page: "talk 3: talk 'A':
            // page 2: ...".
            if (error != nullptr) *error = "talk " + std::to_string(n + 1) + ": " + talkError;
            return std::nullopt;
        }
        set.ListTalkDatas->push_back(std::move(talk));
    }
    return set;
}

std::optional<TalkDataSetSerializer> TalkDataSetSerializer::FromJson(std::string_view json,
                                                                     std::string* error) {
    using namespace talkjson;
    TalkJsonReader reader(json);
    if (!BeginRecord(reader, "talk set", error)) return std::nullopt;
    TalkDataSetSerializer r;
    bool found = false;
    std::string key;
    while (reader.NextMember(key)) {
        if (key == "ListTalkDatasString") {
            // Set on the member's presence, whatever its value: a null list is accepted and gives
            // an empty set, while a missing member is refused below.
            found = true;
            ReadStringList(reader, "ListTalkDatasString", r.ListTalkDatasString);
        } else {
            reader.Skip();
        }
    }
    if (!EndRecord(reader, "talk set", error)) return std::nullopt;
    // A set without its one member is some other file, not an empty set.
    if (!found) {
        if (error != nullptr) *error = "talk set: member 'ListTalkDatasString' is missing";
        return std::nullopt;
    }
    return r;
}

std::optional<TalkDataSet> TalkDataSetSerializer::CreateFromJson(std::string_view json, std::string* error) {
    std::optional<TalkDataSetSerializer> record = FromJson(json, error);
    if (!record) return std::nullopt;
    return record->CreateTalkDataSet(error);
}
