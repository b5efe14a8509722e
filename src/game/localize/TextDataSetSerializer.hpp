#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TextDataSet;

// The stored record of the string table: each entry as the compact JSON text of
// its TextData, nested in {"ListString":[...]}.
class TextDataSetSerializer {
public:
    std::vector<std::string> ListString;

    TextDataSetSerializer() = default;
    explicit TextDataSetSerializer(const TextDataSet& set);

    std::string ToJson() const;
    // Nothing (with the reason in *error) unless the text is a record whose
    // ListString is a list of texts.
    static std::optional<TextDataSetSerializer> FromJson(std::string_view json, std::string* error = nullptr);
};
