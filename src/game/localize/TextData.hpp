#pragma once

#include <optional>
#include <string>
#include <string_view>

class LocalizeData;

// One entry of the string table: a key and its string in one language.
class TextData {
public:
    std::string ID;
    std::string String;

    TextData() = default;
    TextData(std::string id, std::string string) : ID(std::move(id)), String(std::move(string)) {}
    // The row's key and its string in `language`; with no row, logs "data is null" and stays empty.
    TextData(const LocalizeData* row, int language);

    // The compact record {"ID":...,"String":...}.
    std::string ToJson() const;
    // Nothing (with the reason in *error) unless the text is a JSON record whose
    // members, where present, are texts; a missing member reads empty.
    static std::optional<TextData> FromJson(std::string_view json, std::string* error = nullptr);
};
