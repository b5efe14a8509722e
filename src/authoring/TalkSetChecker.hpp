#pragma once

#include <string>
#include <vector>

#include "game/talk/TalkDataSet.hpp"

// What a talk set lacks or holds wrongly, measured against the identifiers the
// game asks for (RequiredTalkIds).
struct TalkCheckReport {
    std::vector<std::string> missing;     // IDs the game can ask for that the set lacks
    std::vector<std::string> duplicates;  // "ID (n talks)": the loader keeps only the first
    std::vector<std::string> badEvents;   // "talk 'ID' page n: pre-event 11"
    std::vector<std::string> badTexts;    // "talk 'ID' page n: a doubled quote mark"

    bool Ok() const { return missing.empty() && duplicates.empty() && badEvents.empty() && badTexts.empty(); }
    // One finding per line, prefixed "missing: ", "duplicate: ", "bad event: ", "bad text: ".
    std::string ToText() const;
};

TalkCheckReport CheckTalkSet(const TalkDataSet& set);
