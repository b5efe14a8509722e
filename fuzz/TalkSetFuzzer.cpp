// The talk set as the game loads it (assets/Talk/*.json, or any file put in its place),
// then every talk handed out as a send or a visit would ask for it.
#include <string>

#include "FuzzSupport.hpp"
#include "RoundTrip.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/talk/TalkDataSet.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    TalkDataManager manager;
    if (!manager.LoadTalkDataText(text, "fuzz")) return 0;
    for (const auto& [id, talk] : manager.DicTalkData) {
        // An empty ID is never asked for; every other loaded talk is handed out.
        FUZZ_CHECK(id.empty() || manager.GetTalkData(id) != nullptr, "a loaded talk is handed out");
        manager.GetTalkData(id, "[val]");
    }
    fuzz::CheckTalkSetRoundTrip(manager.LoadedSet());
    return 0;
}
