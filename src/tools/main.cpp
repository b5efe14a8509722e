// timeparcel-author: builds and checks the game's talk sets and string tables.
#include <exception>
#include <string_view>
#include <vector>

#include "engine/sys/Log.hpp"
#include "tools/StringsCommands.hpp"
#include "tools/TalkCommands.hpp"
#include "tools/ToolCommon.hpp"

namespace {

constexpr std::string_view kUsage =
    "usage: timeparcel-author talk|strings COMMAND ...\n"
    "\n"
    "  talk fmt|sort|from-csv|build|check ...   talk sets (assets/Talk/*.json)\n"
    "  strings fmt|build|check ...              string tables (assets/Localize/*/*.json)\n"
    "\n"
    "Every command takes --help. Exit status: 0 success, 1 bad input or findings,\n"
    "2 wrong command line. Outputs are replaced only by a complete result.\n";

int Run(author::Args args) {
    if (args.empty()) return author::PrintUsage(kUsage, true);
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") return author::PrintUsage(kUsage, false);
    if (args[0] == "talk") return author::RunTalkCommand(args.subspan(1));
    if (args[0] == "strings") return author::RunStringsCommand(args.subspan(1));
    author::PrintError("unknown command '" + std::string(args[0]) + "'");
    return author::PrintUsage(kUsage, true);
}

}  // namespace

int main(int argc, char** argv) {
    // Information lines of the game code would drown the tool's own messages.
    tp::Log::SetMinimumLevel(tp::LogLevel::Warning);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    try {
        return Run(args);
    } catch (const std::exception& e) {
        // A bad input must never crash the tool; this is the last line of defence.
        author::PrintError(std::string("internal error: ") + e.what());
        return author::kExitFailed;
    }
}
