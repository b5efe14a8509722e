/*
 * Turns the spreadsheet's text into rows, checking each line in full before its row is kept. The
 * first refused line ends the read, so a caller gets all the rows or none. The fail lambda sees
 * lineNumber by reference, which is how an error gets the line being read.
 */
#include "authoring/StringSpreadsheetReader.hpp"

#include <algorithm>
#include <map>

#include "engine/sys/SystemLanguage.hpp"
#include "game/talk/TalkText.hpp"

namespace {
constexpr size_t kSpreadsheetCells = 6;
}

std::optional<std::vector<LocalizeData>> ReadStringSpreadsheet(std::string_view text, int language,
                                                               SpreadsheetError* error) {
    std::vector<LocalizeData> rows;
    std::map<std::string, int, std::less<>> lineOfKey;
    int lineNumber = 0;
    auto fail = [&](std::string message) -> std::optional<std::vector<LocalizeData>> {
        if (error != nullptr) *error = SpreadsheetError{lineNumber, std::move(message)};
        return std::nullopt;
    };
    for (std::string_view line : SplitLines(text)) {
        // Counted before blank lines are skipped, so errors give the line's place in the file.
        ++lineNumber;
        if (line.find_first_not_of(" \t") == std::string_view::npos) continue;
        // One row per line: a quote left open would swallow the rest of the row.
        if (std::count(line.begin(), line.end(), '"') % 2 != 0) return fail("a quoted cell is not closed");
        const std::vector<std::string> cells = LocalizeData::Split(line);
        if (cells.size() != kSpreadsheetCells)
            return fail("expected " + std::to_string(kSpreadsheetCells) + " cells, found " +
                        std::to_string(cells.size()));
        LocalizeData row = LocalizeData::FromCSV(line);
        // The cell count check above guarantees that cells 4 and 5 exist.
        row.EsStr = cells[4];
        row.Desc = cells[5];
        if (row.ID.empty()) return fail("the key is empty");
        auto [it, added] = lineOfKey.emplace(row.ID, lineNumber);
        if (!added) return fail("key '" + row.ID + "' is already on line " + std::to_string(it->second));
        if (row.Data(language).empty())
            return fail("key '" + row.ID + "' has no " + tp::SystemLanguage::Name(language) + " string");
        rows.push_back(std::move(row));
    }
    return rows;
}
