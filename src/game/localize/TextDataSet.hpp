#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localize/TextData.hpp"

class TextDataSetSerializer;

// The string table in loaded form: its entries in stored order.
class TextDataSet {
public:
    std::vector<TextData> DataSet;

    TextDataSet() = default;
    // One entry per element of the record, in order; an element that does not read
    // is logged and left out.
    explicit TextDataSet(const TextDataSetSerializer& record);

    // Nothing (with the reason in *error) when the text, or any entry in it, is not
    // a string table.
    static std::optional<TextDataSet> FromJson(std::string_view json, std::string* error = nullptr);
    std::string ToJson() const;
};
