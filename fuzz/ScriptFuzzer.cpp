// Play scripts (--script FILE), read whole before a run starts.
#include <string>
#include <variant>

#include "FuzzSupport.hpp"
#include "app/Script.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto result = ParseScript(fuzz::AsText(data, size), "fuzz.txt");
    // ParseScript yields either an error or a script, and each side has its own promise to check.
    if (const auto* error = std::get_if<ScriptError>(&result)) {
        FUZZ_CHECK(error->line >= 1, "a refused script names the line");
        // The text is dropped; the call only makes the formatting of the message run on refused
        // input too.
        error->Message();
        return 0;
    }
    for (const ScriptCommand& command : std::get<Script>(result).commands)
        FUZZ_CHECK(command.line >= 1, "every command knows its line");
    return 0;
}
