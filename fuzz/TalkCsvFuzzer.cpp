// The talk CSV import (timeparcel-author talk from-csv).
#include <string>

#include "FuzzSupport.hpp"
#include "game/talk/TalkDataController.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const TalkDataController controller;
    TalkCsvError error;
    const auto map = controller.ConvertCsvToTalkData(text, &error);
    const auto ids = controller.ConvertCsvToTalkIDList(text);
    // Both read the same lines, so they must agree on whether the text is talk CSV.
    FUZZ_CHECK((map != nullptr) == ids.has_value(), "the page map and the ID list agree");
    if (map) FUZZ_CHECK(map->Count() == ids->size(), "one talk per ID");
    return 0;
}
