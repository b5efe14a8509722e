#pragma once

#include <optional>
#include <string>
#include <vector>

#include "authoring/TalkSourceReader.hpp"
#include "game/talk/TalkDataSet.hpp"

// Builds a language's shipped talk set from authoring sources:
//   1. the named talks of the sources, in order, IDs kept;
//   2. the fixed random pool Random0..Random101: for Japanese the built-in talks
//      (91 and 101 are the fallback); for English the sources' own Random0..Random100
//      and RandomFallback, which stands in for 91 and 101;
//   3. the pool source's talks numbered from Random102 on, their own IDs dropped.
// An ID that occurs twice in the result is an error naming both places.
enum class TalkLanguage { Japanese, English };

struct TalkBuildInput {
    std::string name;  // file name, for messages
    std::string text;
};

struct TalkBuildRequest {
    TalkLanguage language = TalkLanguage::Japanese;
    std::vector<TalkBuildInput> sources;
    std::optional<TalkBuildInput> pool;
};

std::optional<TalkDataSet> BuildTalkSet(const TalkBuildRequest& request, TalkSourceError* error = nullptr);

// The fallback of the fixed pool in the English sources.
inline constexpr std::string_view kRandomFallbackId = "RandomFallback";
