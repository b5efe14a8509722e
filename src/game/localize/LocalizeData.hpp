#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One source row of the localisation spreadsheet: a key, a note for translators
// and the string in each language.
class LocalizeData {
public:
    std::string ID;
    std::string Desc;
    std::string EnStr;
    std::string JpStr;
    std::string TuStr;
    std::string EsStr;

    // English for English, Japanese for every other language.
    const std::string& Data(int language) const;
    // A copy without the Turkish and Spanish strings.
    LocalizeData Clone() const;

    // One line of six quoted cells: ID, JpStr, EnStr, TuStr, EsStr, Desc. Only the
    // three middle language cells double their quotes; no line terminator.
    std::string ToCSV() const;
    static std::string DQuoteEscape(std::string_view text);
    // Every pair of double quotes becomes a line feed (the spreadsheet's line breaks).
    static std::string DQuoteEscapeUndo(std::string_view text);

    // The cells of the first record of `line`: quoted cells may hold commas, line
    // feeds and doubled quotes; an unquoted line feed ends the record.
    static std::vector<std::string> Split(std::string_view line);
    // A row from the first four cells (ID, JpStr, EnStr, TuStr); lines written by
    // ToCSV read back. A line of fewer cells is logged and its missing cells read empty.
    static LocalizeData FromCSV(std::string_view line);
    // The name and description rows ("<key>Name", "<key>Desc") of a key, name,
    // description line. Logs a line of another cell count; no rows from two cells or fewer.
    static std::vector<LocalizeData> FromCSV3Conumn(std::string_view line);

    std::string ToJson() const;
    // Nothing when the text is not a JSON record; missing members read empty.
    static std::optional<LocalizeData> FromJson(std::string_view json);
};
