#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/talk/Page.hpp"

// Talk ID -> pages, enumerated in the order the talks were added (talk import
// numbers talks in that order).
class TalkPageMap {
public:
    using Entry = std::pair<std::string, PageList>;

    bool ContainsKey(std::string_view id) const { return _index.find(std::string(id)) != _index.end(); }
    // The pages of the ID; nullptr when absent.
    const PageList* Find(std::string_view id) const {
        auto it = _index.find(std::string(id));
        return it != _index.end() ? &_entries[it->second].second : nullptr;
    }
    // Adds the entry (the list object itself); false, and nothing changed, when the ID is present.
    bool Add(std::string id, PageList pages) {
        if (!_index.emplace(id, _entries.size()).second) return false;
        _entries.emplace_back(std::move(id), std::move(pages));
        return true;
    }
    const std::vector<Entry>& Entries() const { return _entries; }
    size_t Count() const { return _entries.size(); }

private:
    std::vector<Entry> _entries;
    std::unordered_map<std::string, size_t> _index;
};
