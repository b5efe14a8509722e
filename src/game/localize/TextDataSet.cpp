/*
 * Turns the stored record, a list of JSON texts, into entries and back. The constructor skips
 * entries that do not read, while FromJson gives up at the first one, so choose by whether a
 * partial table is acceptable.
 */
#include "game/localize/TextDataSet.hpp"

#include "engine/sys/Log.hpp"
#include "game/localize/TextDataSetSerializer.hpp"

TextDataSet::TextDataSet(const TextDataSetSerializer& record) {
    DataSet.reserve(record.ListString.size());
    for (const std::string& element : record.ListString) {
        std::string error;
        if (auto entry = TextData::FromJson(element, &error))
            DataSet.push_back(std::move(*entry));
        else
            tp::Log::Error("String table " + error + ": " + element);
    }
}

std::optional<TextDataSet> TextDataSet::FromJson(std::string_view json, std::string* error) {
    // The outer record is read first and fills *error itself; the entries inside it are parsed
    // separately below.
    auto record = TextDataSetSerializer::FromJson(json, error);
    if (!record) return std::nullopt;
    TextDataSet set;
    set.DataSet.reserve(record->ListString.size());
    for (size_t i = 0; i < record->ListString.size(); ++i) {
        std::string entryError;
        auto entry = TextData::FromJson(record->ListString[i], &entryError);
        if (!entry) {
            // The index counts from 0, so a bad third entry is reported as "element 2: ...".
            if (error != nullptr) *error = "element " + std::to_string(i) + ": " + entryError;
            return std::nullopt;
        }
        set.DataSet.push_back(std::move(*entry));
    }
    return set;
}

std::string TextDataSet::ToJson() const {
    return TextDataSetSerializer(*this).ToJson();
}
