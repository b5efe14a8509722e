#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/resources/Resources.hpp"
#include "game/core/CommonBase.hpp"
#include "game/talk/TalkDataSet.hpp"

// Holds the talk set of the current language and answers every request for a
// talk by identifier with a fresh copy the caller may change.
class TalkDataManager : public CommonBase {
public:
    // Talk sets per language, attached when the scene is assembled.
    std::shared_ptr<const tp::TextAsset> JPJson;
    std::shared_ptr<const tp::TextAsset> EnJson;
    // Held but never chosen: every language but English reads the Japanese set.
    std::shared_ptr<const tp::TextAsset> CN_Simplified_Json;
    std::shared_ptr<const tp::TextAsset> CN_Traditional_Json;

    std::map<std::string, TalkDataPtr, std::less<>> DicTalkData;  // the loaded talks by ID; never handed out

    // English reads EnJson; every other platform language JPJson.
    bool LoadTalkData(int language);
    // Replaces the set and the map. A resource that is missing or not a talk set
    // is logged as an error and leaves the previous set in use (false).
    bool LoadTalkData(const tp::TextAsset* resource);
    // The same from a text (the resource's content).
    bool LoadTalkDataText(std::string_view text, std::string_view name);

    // A copy of the talk with stored line breaks made real; no talk (silently)
    // for an empty or unknown ID.
    TalkDataPtr GetTalkData(std::string_view id) const;
    // The same with every "[val]" of every page replaced by `replace`.
    TalkDataPtr GetTalkData(std::string_view id, std::string_view replace) const;

    const TalkDataSet& LoadedSet() const { return _TalkDataSet; }

private:
    TalkDataSet _TalkDataSet;
};
