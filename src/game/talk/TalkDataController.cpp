/*
 * Turns talk CSV text into pages, ID lists and numbered talks, merges page maps, and makes pages
 * from the built-in texts. ReadCsvRuns does the parsing for both converters: it splits lines into
 * cells, groups them into runs by ID, and gives up on the whole text at the first bad line.
 * GetFromTextAsset converts its sources in order and passes each resulting map to NumberTalks,
 * with one counter carried across them. A rejected source is logged and skipped without stopping
 * the rest.
 */
#include "game/talk/TalkDataController.hpp"

#include <set>

#include "engine/sys/Log.hpp"
#include "game/talk/TalkIds.hpp"
#include "game/talk/TalkText.hpp"

namespace {

// The cells are views into the input text; the page owns a copy, so the runs can outlive that
// text.
struct CsvPage {
    std::string text;
    FukidashiEventType event;
};
// A run is pushed just before its first page is added, so a finished run has at least one page.
struct CsvRun {
    std::string id;
    std::vector<CsvPage> pages;
};

// Reads the runs of lines of a talk CSV text; nothing (logged, *error filled) when rejected.
std::optional<std::vector<CsvRun>> ReadCsvRuns(std::string_view data, TalkCsvError* error) {
    // A wrong cell count is logged with a fixed message, while *error gets the detailed one in
    // both cases. The move has to come after the logging, which still reads `message`.
    auto reject = [&](int line, std::string message, bool cellCount) -> std::optional<std::vector<CsvRun>> {
        if (cellCount)
            tp::Log::Error("不正なCSVデータです");
        else
            tp::Log::Error("Talk CSV rejected at line " + std::to_string(line) + ": " + message);
        if (error != nullptr) *error = TalkCsvError{line, std::move(message)};
        return std::nullopt;
    };
    std::vector<CsvRun> runs;
    std::set<std::string, std::less<>> started;  // IDs that have had a run, to refuse a second one
    int lineNumber = 0;
    for (std::string_view line : SplitLines(data)) {
        ++lineNumber;
        std::vector<std::string_view> cells;
        size_t start = 0;
        // The part after the last comma is kept even when empty, so "T1,Hi," gives "T1", "Hi" and
        // "". A comma inside the text adds a cell: "T1,Hi, you,0" gives four and is rejected.
        for (;;) {
            size_t comma = line.find(',', start);
            cells.push_back(
                line.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        constexpr size_t kCells = static_cast<size_t>(TalkDataController::DataType::Count);
        if (cells.size() != kCells)
            return reject(lineNumber,
                          "expected " + std::to_string(kCells) + " cells separated by commas, found " +
                              std::to_string(cells.size()),
                          true);
        const std::string_view id = cells[static_cast<size_t>(TalkDataController::DataType::ID)];
        const std::string_view text = cells[static_cast<size_t>(TalkDataController::DataType::Data)];
        const std::string_view eventCell = cells[static_cast<size_t>(TalkDataController::DataType::Event)];
        if (id.empty()) return reject(lineNumber, "the talk ID is empty", false);
        int event = 0;
        if (!ParseDecimalInt(eventCell, event))
            return reject(lineNumber, "the event '" + std::string(eventCell) + "' is not a decimal integer",
                          false);
        // A change of ID starts a new run, and the set refuses an ID that already had one. Lines
        // with the IDs A, A, B, A give the runs A and B, then fail at the fourth line.
        if (runs.empty() || runs.back().id != id) {
            if (!started.emplace(id).second)
                return reject(lineNumber, "talk '" + std::string(id) + "' starts again after other talks",
                              false);
            runs.push_back(CsvRun{std::string(id), {}});
        }
        runs.back().pages.push_back(CsvPage{std::string(text), static_cast<FukidashiEventType>(event)});
    }
    return runs;
}

}  // namespace

std::shared_ptr<TalkPageMap> TalkDataController::ConvertCsvToTalkData(std::string_view Data,
                                                                      TalkCsvError* error) const {
    std::optional<std::vector<CsvRun>> runs = ReadCsvRuns(Data, error);
    if (!runs) return nullptr;
    auto map = std::make_shared<TalkPageMap>();
    for (CsvRun& run : *runs) {
        PageList pages = NewPageList();
        pages->reserve(run.pages.size());
        for (CsvPage& page : run.pages)
            pages->push_back(std::make_shared<Page>(std::move(page.text), page.event));
        // The result of Add needs no check, because ReadCsvRuns has already refused an ID with two
        // runs.
        map->Add(std::move(run.id), std::move(pages));
    }
    return map;
}

std::optional<std::vector<std::string>> TalkDataController::ConvertCsvToTalkIDList(
    std::string_view data, TalkCsvError* error) const {
    std::optional<std::vector<CsvRun>> runs = ReadCsvRuns(data, error);
    if (!runs) return std::nullopt;
    std::vector<std::string> ids;
    ids.reserve(runs->size());
    for (CsvRun& run : *runs) ids.push_back(std::move(run.id));
    return ids;
}

std::shared_ptr<TalkPageMap> TalkDataController::MergeTalkData(
    std::shared_ptr<TalkPageMap> DicA, const std::shared_ptr<TalkPageMap>& DicB) const {
    // With either map missing, A comes back as it was, so a null A gives null even when B has
    // entries. Otherwise A itself is extended and no new map is made.
    if (!DicA || !DicB) {
        tp::Log::Info("MergeTalkData Dic is Null.");
        return DicA;
    }
    for (const TalkPageMap::Entry& entry : DicB->Entries()) {
        if (!DicA->Add(entry.first, entry.second)) tp::Log::Info("DicA already has key = " + entry.first);
    }
    return DicA;
}

// The map's own IDs are not carried over. The talks take the map's page lists themselves, so map
// and talks share pages afterwards, and the new targeting lists show in both. `counter` is left at
// the next free number.
void TalkDataController::NumberTalks(const TalkPageMap& map, int& counter, std::vector<TalkDataPtr>& out) {
    for (const TalkPageMap::Entry& entry : map.Entries()) {
        const std::string id = RandomPoolId(counter++);
        if (entry.second)
            for (const PagePtr& page : *entry.second) page->TargetingETypes = NewEventList();
        // An entry without a page list still uses up a number; the TalkData constructor gives its
        // talk an empty list.
        out.push_back(TalkData::Builder::Instance().SetID(id).SetListPages(entry.second).BuildTalkData());
    }
}

std::vector<TalkDataPtr> TalkDataController::GetFromTextAsset() const {
    std::vector<TalkDataPtr> talks;
    // A rejected source uses no numbers: after a first source with 2 talks and a rejected second,
    // the third starts at "Random104".
    int counter = FirstImportedNumber;
    for (const auto& asset : TextAssets) {
        if (!asset) continue;
        TalkCsvError error;
        std::shared_ptr<TalkPageMap> map = ConvertCsvToTalkData(asset->text, &error);
        if (!map) {
            tp::Log::Error("Talk CSV '" + asset->name + "' line " + std::to_string(error.line) + ": " +
                           error.message + "; its talks are left out.");
            continue;
        }
        NumberTalks(*map, counter, talks);
    }
    return talks;
}

PageList TalkDataController::GetLocalTalkData(int index) const {
    PageList pages = NewPageList();
    // The text is copied into new pages on each call, so changing a returned page leaves the
    // built-in texts alone.
    for (std::string_view text : BuiltinTexts(index))
        pages->push_back(std::make_shared<Page>(std::string(text), FukidashiEventType::EV_Nothing));
    return pages;
}
