// The string table as the game loads it (assets/Localize/<Language>/<Language>.json).
#include <string>

#include "FuzzSupport.hpp"
#include "RoundTrip.hpp"
#include "game/localize/TextDataSet.hpp"
#include "game/localize/TextLoader.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    // The loader is one instance for the whole process, so it carries over from one input to the
    // next.
    TextLoader& loader = TextLoader::Instance();
    if (loader.LoadText(text) && loader.DicText) {
        for (const auto& [key, value] : *loader.DicText) {
            loader.GetString(key);
            loader.ReplaceString(key, "1", "2");
        }
    }
    // Parsed separately from the loader, and also when the loader refused the text, because the
    // round trip needs the set itself.
    const auto set = TextDataSet::FromJson(text);
    if (!set) return 0;
    fuzz::CheckStringTableRoundTrip(*set);
    return 0;
}
