// The localisation spreadsheet (assets/Localize/src/localize.csv) through the author
// tool's string table build, and the row readers of the spreadsheet's other forms.
#include <string>

#include "FuzzSupport.hpp"
#include "authoring/StringSpreadsheetReader.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/localize/LocalizeData.hpp"
#include "game/localize/TextDataSet.hpp"
#include "game/talk/TalkText.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    for (int language : {tp::SystemLanguage::Japanese, tp::SystemLanguage::English}) {
        SpreadsheetError error;
        const auto rows = ReadStringSpreadsheet(text, language, &error);
        if (!rows) {
            FUZZ_CHECK(error.line >= 1 && !error.message.empty(), "a refused spreadsheet names the line");
            continue;
        }
        // What strings build writes, the game must read. Writing and reading JSON is most of
        // a run, and the languages differ only in which cell goes in: one of them is enough.
        if (language != tp::SystemLanguage::English) continue;
        TextDataSet set;
        for (const LocalizeData& row : *rows) set.DataSet.emplace_back(&row, language);
        const auto read = TextDataSet::FromJson(set.ToJson());
        FUZZ_CHECK(read && read->DataSet.size() == set.DataSet.size(), "a built string table reads");
    }
    for (std::string_view line : SplitLines(text)) {
        LocalizeData::FromCSV3Conumn(line);
        LocalizeData::DQuoteEscapeUndo(line);
    }
    return 0;
}
