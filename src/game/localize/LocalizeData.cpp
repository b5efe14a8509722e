/*
 * Converts localisation rows between the in-memory record, a quoted CSV line and a JSON record.
 * CSV input first goes through Split, which cuts the line into cells; FromCSV and FromCSV3Conumn
 * then assign cells to fields by position. ToCSV writes its first four cells in the order FromCSV
 * reads them, so the two must change together. The same holds for the member names in ToJson and
 * FromJson.
 */
#include "game/localize/LocalizeData.hpp"

#include "engine/json/Json.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"

namespace {

// Copies the stretch before each match, then the replacement, and searches on behind the match.
// Inserted text is therefore not searched again, which lets a quote be replaced by two quotes
// without looping. `from` must not be empty, or the search would never advance.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start));
        out.append(to);
        start = at + from.size();
    }
    out.append(text.substr(start));
    return out;
}

// Formats the cells as a JSON array for the log, so commas and line feeds inside a cell can be
// told from the cell borders.
std::string CellsText(const std::vector<std::string>& cells) {
    tp::Json list = tp::Json::array();
    for (const std::string& cell : cells) list.push_back(cell);
    return tp::JsonDump(list);
}

std::string Cell(const std::vector<std::string>& cells, size_t index) {
    return index < cells.size() ? cells[index] : std::string();
}

}  // namespace

// The reference points into this row, so it must not be used after the row is gone.
const std::string& LocalizeData::Data(int language) const {
    return language == tp::SystemLanguage::English ? EnStr : JpStr;
}

// Copies field by field: a field added to the class stays empty in clones until it is listed here.
LocalizeData LocalizeData::Clone() const {
    LocalizeData copy;
    copy.ID = ID;
    copy.EnStr = EnStr;
    copy.JpStr = JpStr;
    copy.Desc = Desc;
    return copy;
}

std::string LocalizeData::ToCSV() const {
    std::string line;
    for (const std::string& cell :
         {ID, JpStr, DQuoteEscape(EnStr), DQuoteEscape(TuStr), DQuoteEscape(EsStr), Desc}) {
        // Even an empty first cell has put two quotes into the line, so the comma is left out
        // before the first cell only.
        if (!line.empty()) line += ',';
        line += '"';
        line += cell;
        line += '"';
    }
    return line;
}

std::string LocalizeData::DQuoteEscape(std::string_view text) {
    return ReplaceAll(text, "\"", "\"\"");
}

// FromCSV calls this after Split has already reduced doubled quotes to single ones, so a pair
// found here was four quotes in a row in the file.
std::string LocalizeData::DQuoteEscapeUndo(std::string_view text) {
    return ReplaceAll(text, "\"\"", "\n");
}

// Walks the line once with three flags. Inside a quoted cell a quote is first only noted in
// quotePending, because the next character decides its meaning: another quote is a literal one, a
// comma ends the cell. So "a""b",c gives the cells a"b and c.
std::vector<std::string> LocalizeData::Split(std::string_view line) {
    std::vector<std::string> cells;
    std::string cell;
    bool inQuotes = false;
    bool quotePending = false;
    bool closedByQuote = false;
    for (char c : line) {
        if (!inQuotes) {
            if (c == '"') {
                inQuotes = true;
            } else if (c == ',') {
                cells.push_back(std::move(cell));
                // A moved-from string has no specified content, so it is cleared before the next
                // cell is collected.
                cell.clear();
                closedByQuote = false;
            } else if (c == '\n') {
                break;
            } else {
                cell += c;
            }
        } else if (!quotePending) {
            if (c == '"')
                quotePending = true;
            else
                cell += c;
        } else if (c == '"') {
            cell += '"';
            quotePending = false;
        } else if (c == ',') {
            cells.push_back(std::move(cell));
            cell.clear();
            inQuotes = false;
            quotePending = false;
            closedByQuote = true;
        } else {
            // A character right after a closing quote is dropped; the cell stays open.
            inQuotes = false;
            quotePending = false;
            closedByQuote = true;
        }
    }
    // closedByQuote keeps an empty last cell that follows a quoted one: "a", gives two cells,
    // while a, without quotes gives one. A ToCSV line with an empty Desc keeps its sixth cell this
    // way.
    if (closedByQuote || !cell.empty()) cells.push_back(std::move(cell));
    return cells;
}

LocalizeData LocalizeData::FromCSV(std::string_view line) {
    const std::vector<std::string> cells = Split(line);
    // A short line is only logged; Cell below answers an empty text for an index past the end, so
    // a row is still returned.
    if (cells.size() < 4)
        tp::Log::Error("Localize line has " + std::to_string(cells.size()) +
                       " cells, 4 expected: " + CellsText(cells));
    LocalizeData row;
    row.ID = Cell(cells, 0);
    row.JpStr = Cell(cells, 1);
    // Only the English and Turkish cells get their line breaks back. Cells after the fourth are
    // not read, so EsStr and Desc stay empty.
    row.EnStr = DQuoteEscapeUndo(Cell(cells, 2));
    row.TuStr = DQuoteEscapeUndo(Cell(cells, 3));
    return row;
}

std::vector<LocalizeData> LocalizeData::FromCSV3Conumn(std::string_view line) {
    const std::vector<std::string> cells = Split(line);
    // This return also guards the direct indexing below, which needs three cells.
    if (cells.size() <= 2) {
        tp::Log::Error("");
        return {};
    }
    if (cells.size() > 3)
        tp::Log::Error("Localize line has " + std::to_string(cells.size()) +
                       " cells, 3 expected: " + CellsText(cells));
    LocalizeData name;
    // The suffixes match those of ItemNameKey and ItemDescKey: a first cell "I_Water" gives the
    // rows "I_WaterName" and "I_WaterDesc".
    name.ID = cells[0] + "Name";
    name.JpStr = cells[1];
    LocalizeData desc;
    desc.ID = cells[0] + "Desc";
    desc.JpStr = cells[2];
    return {name, desc};
}

std::string LocalizeData::ToJson() const {
    tp::Json j = tp::Json::object();
    j["ID"] = ID;
    j["Desc"] = Desc;
    j["EnStr"] = EnStr;
    j["JpStr"] = JpStr;
    j["TuStr"] = TuStr;
    j["EsStr"] = EsStr;
    return tp::JsonDump(j);
}

std::optional<LocalizeData> LocalizeData::FromJson(std::string_view json) {
    auto parsed = tp::JsonParse(json);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    LocalizeData row;
    row.ID = tp::JsonString(*parsed, "ID");
    row.Desc = tp::JsonString(*parsed, "Desc");
    row.EnStr = tp::JsonString(*parsed, "EnStr");
    row.JpStr = tp::JsonString(*parsed, "JpStr");
    row.TuStr = tp::JsonString(*parsed, "TuStr");
    row.EsStr = tp::JsonString(*parsed, "EsStr");
    return row;
}
