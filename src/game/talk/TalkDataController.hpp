#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Resources.hpp"
#include "game/core/CommonBase.hpp"
#include "game/talk/TalkData.hpp"
#include "game/talk/TalkPageMap.hpp"

// Where a talk CSV text was rejected (line counted from 1).
struct TalkCsvError {
    int line = 0;
    std::string message;
};

// The talk import tools: talk CSV to pages and talks, page maps merged, the IDs
// of a table, and the built-in talks. The authoring tool drives these; the game
// never calls them while it plays.
//
// Talk CSV: one page per line, `ID,Text,Event`, split at every comma (no quoting),
// exactly three cells; consecutive lines with one ID form one talk. The text is
// taken as it stands; the event is the page's one pre-event.
class TalkDataController : public CommonBase {
public:
    enum class Status : std::int32_t {
        Stat_Nothing = 0,
        Checking,
        Performing,
        Complete_Updated,
        Complete_Nothing,
        Complete_Error
    };
    // The cell positions of a talk CSV line; Count is the number of cells.
    enum class DataType : std::int32_t { ID = 0, Data, Event, Count };

    std::vector<std::shared_ptr<const tp::TextAsset>> TextAssets;  // sources of GetFromTextAsset, in order
    Status _Status = Status::Stat_Nothing;                         // declared; no operation changes it
    std::vector<std::string> _ListNewFileName;                     // declared; unused
    std::vector<std::string> _ListNewFileData;                     // declared; unused
    static inline TalkDataController* _myInstance = nullptr;       // declared; unused
    std::map<std::string, PageList> _DicGrobalTalkData;            // declared; unused

    // Pages by talk ID; nothing when the text is rejected (whole text, with an error
    // log; *error says where). Besides a line without three cells, a text is
    // rejected for an empty ID, an event that is not a decimal integer, and an ID
    // that starts a second run of lines (a map cannot hold it twice).
    std::shared_ptr<TalkPageMap> ConvertCsvToTalkData(std::string_view Data,
                                                      TalkCsvError* error = nullptr) const;
    // The IDs in the order their talks start (one per run of lines); rejected like above.
    std::optional<std::vector<std::string>> ConvertCsvToTalkIDList(std::string_view data,
                                                                   TalkCsvError* error = nullptr) const;
    // Adds B's entries that A lacks to A (A's entry wins) and returns A.
    std::shared_ptr<TalkPageMap> MergeTalkData(std::shared_ptr<TalkPageMap> DicA,
                                               const std::shared_ptr<TalkPageMap>& DicB) const;
    // Talks of every source, named "Random102", "Random103", ... across the sources.
    std::vector<TalkDataPtr> GetFromTextAsset() const;
    // New pages of built-in talk `index` (0 to 100); 91 and every other index give the fallback talk.
    PageList GetLocalTalkData(int index) const;

    // The talks of the map as "Random<counter>", counting up, each page with a new
    // empty targeting list; appended to `out`.
    static void NumberTalks(const TalkPageMap& map, int& counter, std::vector<TalkDataPtr>& out);

    static constexpr int FirstImportedNumber = 102;
    static constexpr int BuiltinTalkLast = 100;
    static constexpr int BuiltinMissingIndex = 91;  // never written; the fallback stands in
    // The texts of built-in talk `index` (with real line feeds); the fallback's for 91 and out of range.
    static std::span<const std::string_view> BuiltinTexts(int index);
};
