#pragma once

#include <string>

#include "FuzzSupport.hpp"
#include "game/localize/TextDataSet.hpp"
#include "game/talk/TalkDataSet.hpp"

namespace fuzz {

// What the game and the author tool write must read back, talk for talk. The first
// reading may normalise (stored line breaks become line feeds, invalid UTF-8 becomes
// U+FFFD); from then on writing and reading again must change nothing.
inline void CheckTalkSetRoundTrip(const TalkDataSet& set) {
    const size_t talks = set.ListTalkDatas ? set.ListTalkDatas->size() : 0;
    const auto read = TalkDataSet::CreateFromJson(set.ToJson());
    FUZZ_CHECK(read.has_value(), "a written talk set reads back");
    FUZZ_CHECK((read->ListTalkDatas ? read->ListTalkDatas->size() : 0) == talks, "every talk reads back");
    const std::string twice = read->ToJson();
    const auto again = TalkDataSet::CreateFromJson(twice);
    FUZZ_CHECK(again.has_value() && again->ToJson() == twice, "a talk set read once survives a round trip");
}

inline void CheckStringTableRoundTrip(const TextDataSet& set) {
    const auto read = TextDataSet::FromJson(set.ToJson());
    FUZZ_CHECK(read.has_value(), "a written string table reads back");
    FUZZ_CHECK(read->DataSet.size() == set.DataSet.size(), "every entry reads back");
    const std::string twice = read->ToJson();
    const auto again = TextDataSet::FromJson(twice);
    FUZZ_CHECK(again.has_value() && again->ToJson() == twice,
               "a string table read once survives a round trip");
}

}  // namespace fuzz
