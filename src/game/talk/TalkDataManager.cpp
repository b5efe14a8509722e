/*
 * Parses a talk resource into a set and an ID map, then answers lookups from the map with clones.
 * Loading fills both in locals and installs them only after the whole text has parsed, so a failed
 * load changes neither. Lookups edit page text on the clone alone and so rely on Clone giving the
 * copy its own pages.
 */
#include "game/talk/TalkDataManager.hpp"

#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/talk/TalkText.hpp"

bool TalkDataManager::LoadTalkData(int language) {
    return LoadTalkData(language == tp::SystemLanguage::English ? EnJson.get() : JPJson.get());
}

bool TalkDataManager::LoadTalkData(const tp::TextAsset* resource) {
    if (resource == nullptr) {
        tp::Log::Error("Talk data is not attached; the previous talk set stays in use.");
        return false;
    }
    return LoadTalkDataText(resource->text, resource->name);
}

bool TalkDataManager::LoadTalkDataText(std::string_view text, std::string_view name) {
    std::string error;
    std::optional<TalkDataSet> set = TalkDataSet::CreateFromJson(text, &error);
    if (!set) {
        tp::Log::Error("Talk data '" + std::string(name) + "' cannot be read (" + error +
                       "); the previous talk set stays in use.");
        return false;
    }
    std::map<std::string, TalkDataPtr, std::less<>> map;
    if (set->ListTalkDatas) {
        for (const TalkDataPtr& talk : *set->ListTalkDatas) {
            // emplace keeps the entry already present: of two talks with one ID the first in
            // stored order answers lookups, and the later one remains only in the set's list.
            if (!map.emplace(talk->ID, talk).second) tp::Log::Warning("ID already exist. " + talk->ID);
        }
    }
    _TalkDataSet = std::move(*set);
    DicTalkData = std::move(map);
    return true;
}

TalkDataPtr TalkDataManager::GetTalkData(std::string_view id) const {
    if (id.empty()) return nullptr;
    auto it = DicTalkData.find(id);
    if (it == DicTalkData.end()) return nullptr;
    TalkDataPtr copy = it->second->Clone();
    for (const PagePtr& page : *copy->ListPages) ConvertStoredLineBreaks(page->Text);
    return copy;
}

TalkDataPtr TalkDataManager::GetTalkData(std::string_view id, std::string_view replace) const {
    TalkDataPtr copy = GetTalkData(id);
    if (!copy) return nullptr;
    // Runs after the line breaks were converted, so a stored break marker inside `replace` stays
    // as it is.
    for (const PagePtr& page : *copy->ListPages) ReplaceAll(page->Text, "[val]", replace);
    return copy;
}
