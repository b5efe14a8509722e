#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/math/Vector.hpp"

// The options of `timeparcel`.
struct AppOptions {
    std::optional<std::filesystem::path> dataDir;  // else the user's data folder
    std::optional<std::filesystem::path> assets;   // else $TIMEPARCEL_ASSETS or the built-in folder
    std::optional<int> language;                   // platform language number (--lang ja|en)
    bool headless = false;
    std::optional<double> fixedDt;  // seconds of game time per frame
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> script;
    std::filesystem::path screenshotDir = "screenshots";
    std::optional<tp::Vec2> size;  // window points, or headless pixels
    std::optional<std::string> previewTalk;
    bool demoAds = false;              // --ads demo: the demo advertising service
    std::filesystem::path frameTrace;  // empty: none
    bool help = false;
};

// The options, or why the command line cannot be used.
std::variant<AppOptions, std::string> ParseCommandLine(const std::vector<std::string_view>& args);
std::string UsageText();
