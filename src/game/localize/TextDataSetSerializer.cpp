/*
 * Reads and writes the outer layer of the string table, in which each entry is itself a JSON text.
 * The elements are checked here only for being texts; TextDataSet parses what is in them.
 */
#include "game/localize/TextDataSetSerializer.hpp"

#include "engine/json/Json.hpp"
#include "game/localize/TextDataSet.hpp"

TextDataSetSerializer::TextDataSetSerializer(const TextDataSet& set) {
    ListString.reserve(set.DataSet.size());
    for (const TextData& entry : set.DataSet) ListString.push_back(entry.ToJson());
}

std::string TextDataSetSerializer::ToJson() const {
    tp::Json j = tp::Json::object();
    // The entries are stored as strings, not as nested objects, so their quotes are escaped in the
    // output: {"ListString":["{\"ID\":...}"]}.
    j["ListString"] = ListString;
    return tp::JsonDump(j);
}

std::optional<TextDataSetSerializer> TextDataSetSerializer::FromJson(std::string_view json,
                                                                     std::string* error) {
    auto fail = [error](std::string message) -> std::optional<TextDataSetSerializer> {
        if (error != nullptr) *error = std::move(message);
        return std::nullopt;
    };
    // Some editors start a UTF-8 file with a byte-order mark; it is no part of the JSON.
    if (json.starts_with("\xEF\xBB\xBF")) json.remove_prefix(3);
    std::string parseError;
    auto parsed = tp::JsonParse(json, &parseError);
    if (!parsed) return fail("not JSON: " + parseError);
    if (!parsed->is_object()) return fail("not a record");
    auto it = parsed->find("ListString");
    // A missing list is a failure, but an empty one is accepted and gives a record without
    // entries.
    if (it == parsed->end() || !it->is_array()) return fail("no ListString list");
    TextDataSetSerializer record;
    record.ListString.reserve(it->size());
    for (const auto& element : *it) {
        // One element of another type rejects the whole record, and what was collected so far is
        // discarded.
        if (!element.is_string()) return fail("a ListString element is not a text");
        record.ListString.push_back(element.get<std::string>());
    }
    return record;
}
