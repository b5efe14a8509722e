#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/localize/LocalizeData.hpp"

// The localisation spreadsheet (assets/Localize/src/localize.csv) as the author tool
// reads it: one row per line, six quoted cells ID, Japanese, English, Turkish, Spanish,
// Note; blank lines skipped. A row with another cell count, an unclosed quote, an
// empty or repeated key, or no string in `language` is refused.
struct SpreadsheetError {
    int line = 0;
    std::string message;
};

// The rows in file order; nothing (and *error) on the first bad line.
std::optional<std::vector<LocalizeData>> ReadStringSpreadsheet(std::string_view text, int language,
                                                               SpreadsheetError* error = nullptr);
