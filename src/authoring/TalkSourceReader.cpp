/*
 * Turns authoring text into talks in a single pass, one line at a time. Each line is checked for
 * quoting before it is split, then its cells become a page that joins the current talk or opens a
 * new one. The helpers hand back a bare message, and the reader adds the file name and line
 * number. The first fault drops everything read so far, so a caller gets a whole source or
 * nothing.
 */
#include "authoring/TalkSourceReader.hpp"

#include <map>

#include "game/localize/LocalizeData.hpp"
#include "game/talk/TalkText.hpp"

std::string TalkSourceError::ToString() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

// The range is tested before the cast, and the name lookup then rejects gaps inside the range,
// such as 11.
bool IsPageEvent(int value) {
    return value >= 0 && value < ToInt(FukidashiEventType::EV_Count) &&
           !EnumName(static_cast<FukidashiEventType>(value)).empty();
}

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Sets out only on success; on failure message holds the reason without file or line, which the
// caller supplies.
bool ReadEvent(std::string_view cell, FukidashiEventType& out, std::string& message) {
    int value = 0;
    if (!ParseDecimalInt(cell, value)) {
        message = "event '" + std::string(cell) + "' is not a decimal integer";
        return false;
    }
    if (!IsPageEvent(value)) {
        message = "event " + std::to_string(value) + " is not a page event";
        return false;
    }
    out = static_cast<FukidashiEventType>(value);
    return true;
}

// The runtime splitter forgives stray quotes by dropping characters, so a source
// must be well quoted: a quote opens only a cell's first character, and a closing
// quote is followed by a comma or the end of the line.
bool CheckQuoting(std::string_view line, std::string& message) {
    // atCellStart is true at the start of the line and right after a comma outside quotes, the two
    // places where a quote may open a cell.
    bool quoted = false;
    bool atCellStart = true;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') continue;
            // A pair of quotes inside a quoted cell is content, so both are stepped over: in
            // "a""b" the cell closes at the last quote, not the second.
            if (i + 1 < line.size() && line[i + 1] == '"') {
                ++i;
                continue;
            }
            quoted = false;
            // Columns count from 1 and the fault is the character after this quote, hence i + 2:
            // in "a"b the quote is at index 2 and the b is column 4. A carriage return may follow,
            // as it belongs to the line ending.
            if (i + 1 < line.size() && line[i + 1] != ',' && line[i + 1] != '\r') {
                message = "text after a closing quote (column " + std::to_string(i + 2) + ")";
                return false;
            }
        } else if (c == '"') {
            if (!atCellStart) {
                message = "a quote inside an unquoted cell (column " + std::to_string(i + 1) + ")";
                return false;
            }
            quoted = true;
        }
        atCellStart = !quoted && c == ',';
    }
    if (quoted) {
        message = "a quoted cell is not closed";
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<SourceTalk>> ReadTalkSource(std::string_view text, std::string_view fileName,
                                                      TalkSourceError* error) {
    // Left in place, the mark would become part of the first ID or hide a leading # from the
    // comment test.
    if (text.substr(0, kBom.size()) == kBom) text.remove_prefix(kBom.size());
    std::vector<SourceTalk> talks;
    std::map<std::string, int, std::less<>> started;  // ID -> line of its run
    int lineNumber = 0;
    // Captures lineNumber by reference, so each failure reports the line being read at that
    // moment.
    auto fail = [&](std::string message) -> std::optional<std::vector<SourceTalk>> {
        if (error != nullptr) *error = TalkSourceError{std::string(fileName), lineNumber, std::move(message)};
        return std::nullopt;
    };
    for (std::string_view line : SplitLines(text)) {
        // Counted before the skip below, so comments and blank lines keep the numbers in step with
        // an editor's.
        ++lineNumber;
        if (line.empty() || line.front() == '#' || line.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        std::string quoting;
        if (!CheckQuoting(line, quoting)) return fail(quoting);
        std::vector<std::string> cells = LocalizeData::Split(line);
        if (cells.size() < 3 || cells.size() > 5)
            return fail("expected ID,Text,Event[,Shape[,AfterEvents]], found " +
                        std::to_string(cells.size()) + " cells");
        const std::string& id = cells[0];
        if (id.empty()) return fail("the talk ID is empty");
        std::string message;
        FukidashiEventType event{};
        if (!ReadEvent(cells[2], event, message)) return fail(message);
        auto page = std::make_shared<Page>(cells[1], event);
        if (cells.size() >= 4) {
            int shape = 0;
            if (!ParseDecimalInt(cells[3], shape) || shape < 0 || shape > ToInt(FukidashiShapeType::MokuMoku))
                return fail("shape '" + cells[3] + "' is not 0, 1 or 2");
            page->FukidashiShape = static_cast<FukidashiShapeType>(shape);
        }
        if (cells.size() == 5) {
            std::string_view rest = cells[4];
            // Takes one number per round and tolerates repeated spaces: "3  7" gives 3, leaves "
            // 7", then gives 7. An empty cell adds no events.
            while (!rest.empty()) {
                const size_t start = rest.find_first_not_of(' ');
                if (start == std::string_view::npos) break;
                rest.remove_prefix(start);
                const size_t end = rest.find(' ');
                FukidashiEventType after{};
                // The prefix joins the helper's wording, as in "after-event 11 is not a page
                // event".
                if (!ReadEvent(rest.substr(0, end), after, message)) return fail("after-" + message);
                page->ListAfterETypes->push_back(after);
                rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
            }
        }
        if (talks.empty() || talks.back().id != id) {
            auto [it, added] = started.emplace(id, lineNumber);
            if (!added)
                return fail("talk '" + id + "' starts again; its first run is at line " +
                            std::to_string(it->second));
            talks.push_back(SourceTalk{id, lineNumber, NewPageList()});
        }
        talks.back().pages->push_back(std::move(page));
    }
    return talks;
}
