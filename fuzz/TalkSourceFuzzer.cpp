// The talk authoring sources (assets/Talk/src/*/*.csv) through the author tool's build:
// the text as a source and as the pool of the English set. (The Japanese build adds
// the hundred built-in talks to every set, which would be most of each run, and
// refuses every pool identifier a source may hold before it gets there.)
#include <string>

#include "FuzzSupport.hpp"
#include "authoring/TalkSetBuilder.hpp"
#include "authoring/TalkSourceReader.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(fuzz::AsText(data, size));
    TalkSourceError error;
    const auto talks = ReadTalkSource(text, "fuzz.csv", &error);
    if (!talks) {
        FUZZ_CHECK(!error.message.empty(), "a refused source says why");
        return 0;
    }
    for (bool asPool : {false, true}) {
        TalkBuildRequest request;
        request.language = TalkLanguage::English;
        if (asPool)
            request.pool = TalkBuildInput{"pool.csv", text};
        else
            request.sources.push_back(TalkBuildInput{"fuzz.csv", text});
        BuildTalkSet(request, &error);
    }
    return 0;
}
