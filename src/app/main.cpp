#include <cstdio>
#include <string_view>
#include <vector>

#include "app/App.hpp"

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    auto parsed = ParseCommandLine(args);
    if (auto* error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "timeparcel: %s\n\n%s", error->c_str(), UsageText().c_str());
        return kExitUsage;
    }
    const AppOptions& options = std::get<AppOptions>(parsed);
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return kExitOk;
    }
    return RunApp(options, started);
}
