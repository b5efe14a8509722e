#include <cstdio>
#include <string_view>
#include <vector>

#include "app/App.hpp"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
#if defined(__GLIBC__)
    // Pictures and text lines come and go as textures of a few hundred kB each. With its
    // threshold left to adapt, glibc moves such blocks from mmap into the heap after the
    // first is freed, where their holes keep the resident size growing for days.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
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
