/*
 * Makes a table entry from a spreadsheet row or from JSON, and writes it back as JSON. ToJson and
 * FromJson must agree on the member names.
 */
#include "game/localize/TextData.hpp"

#include "engine/json/Json.hpp"
#include "engine/sys/Log.hpp"
#include "game/localize/LocalizeData.hpp"

TextData::TextData(const LocalizeData* row, int language) {
    if (row == nullptr) {
        tp::Log::Error("data is null");
        return;
    }
    ID = row->ID;
    // Data answers Japanese for every language but English, so that is what the entry then holds.
    String = row->Data(language);
}

std::string TextData::ToJson() const {
    tp::Json j = tp::Json::object();
    j["ID"] = ID;
    j["String"] = String;
    return tp::JsonDump(j);
}

std::optional<TextData> TextData::FromJson(std::string_view json, std::string* error) {
    std::string parseError;
    auto parsed = tp::JsonParse(json, &parseError);
    // Shared failure exit: stores the reason if the caller asked for one and returns nothing.
    auto fail = [error](std::string message) -> std::optional<TextData> {
        if (error != nullptr) *error = std::move(message);
        return std::nullopt;
    };
    if (!parsed) return fail("entry is not JSON: " + parseError);
    if (!parsed->is_object()) return fail("entry is not a record");
    TextData entry;
    // Pairs each member name with the field it fills. A missing member leaves its field empty, a
    // non-text one rejects the entry, and other members are ignored.
    for (auto [member, field] : {std::pair{"ID", &entry.ID}, std::pair{"String", &entry.String}}) {
        auto it = parsed->find(member);
        if (it == parsed->end()) continue;
        if (!it->is_string()) return fail(std::string("entry member ") + member + " is not a text");
        *field = it->get<std::string>();
    }
    return entry;
}
