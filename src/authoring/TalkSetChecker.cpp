/*
 * Walks a talk set once, counting how often each ID occurs and testing the events and text of each
 * page, then compares the counts with the required IDs. Findings collect as ready-made text in one
 * report, and a bad page does not stop the walk. Events are judged by the test the source reader
 * also applies, so both agree on what a page event is.
 */
#include "authoring/TalkSetChecker.hpp"

#include <map>
#include <set>

#include "authoring/TalkSourceReader.hpp"
#include "game/talk/TalkIds.hpp"

namespace {

// Adds one finding per bad event, so a list holding 11 twice is reported twice; an absent list
// adds nothing.
void CheckEvents(const TalkData& talk, size_t pageNumber, const char* kind, const EventList& list,
                 std::vector<std::string>& out) {
    if (!list) return;
    for (FukidashiEventType event : *list)
        if (!IsPageEvent(ToInt(event)))
            out.push_back("talk '" + talk.ID + "' page " + std::to_string(pageNumber) + ": " + kind + " " +
                          std::to_string(ToInt(event)));
}

}  // namespace

TalkCheckReport CheckTalkSet(const TalkDataSet& set) {
    TalkCheckReport report;
    std::map<std::string, int> counts;
    std::vector<std::string> order;
    if (set.ListTalkDatas) {
        for (const TalkDataPtr& talk : *set.ListTalkDatas) {
            if (!talk) continue;
            // The map sorts its IDs, so order keeps their first sightings: B, A, B, A reports B
            // before A. A talk without pages still counts as present.
            if (counts[talk->ID]++ == 0) order.push_back(talk->ID);
            if (!talk->ListPages) continue;
            for (size_t n = 0; n < talk->ListPages->size(); ++n) {
                const Page& page = *(*talk->ListPages)[n];
                CheckEvents(*talk, n + 1, "pre-event", page.ListPreETypes, report.badEvents);
                CheckEvents(*talk, n + 1, "after-event", page.ListAfterETypes, report.badEvents);
                CheckEvents(*talk, n + 1, "targeting event", page.TargetingETypes, report.badEvents);
                // A doubled quote on screen is a source escape that was never undone.
                if (page.Text.find("\"\"") != std::string::npos)
                    report.badTexts.push_back("talk '" + talk->ID + "' page " + std::to_string(n + 1) +
                                              ": a doubled quote mark");
            }
        }
    }
    for (const std::string& id : order)
        if (counts[id] > 1) report.duplicates.push_back(id + " (" + std::to_string(counts[id]) + " talks)");
    // The lookups above add no keys, since order holds only counted IDs, so contains still tells
    // whether the set has the talk.
    for (const std::string& id : RequiredTalkIds())
        if (!counts.contains(id)) report.missing.push_back(id);
    return report;
}

// Gives an empty string exactly when Ok() is true.
std::string TalkCheckReport::ToText() const {
    std::string text;
    for (const std::string& id : missing) text += "missing: " + id + "\n";
    for (const std::string& id : duplicates) text += "duplicate: " + id + "\n";
    for (const std::string& line : badEvents) text += "bad event: " + line + "\n";
    for (const std::string& line : badTexts) text += "bad text: " + line + "\n";
    return text;
}
