#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/talk/TalkData.hpp"

// The stored record of a talk: each page is kept as the JSON text of its own record.
class TalkDataSerializer {
public:
    std::string ID;
    FlagList ListFlagType;
    std::vector<std::string> ListPagesString;
    bool AutoClose = false;
    std::string QAInfoSerialized;  // always written empty; ignored on reading

    TalkDataSerializer() = default;
    // Writing a page may give it an empty targeting list, so the talk is not const.
    explicit TalkDataSerializer(TalkData& talk);

    // Page records of the pages, in order (absent list: none).
    static std::vector<std::string> ConvertList(const PageList& pages);
    // Pages read from their records; nothing (with a message naming the page) on the first bad one.
    static std::optional<std::vector<PagePtr>> ConvertList(const std::vector<std::string>& texts,
                                                           std::string* error = nullptr);

    std::string ToJson() const;
    tp::Json ToJsonValue() const;
    TalkDataPtr CreateTalkData(std::string* error = nullptr) const;

    static std::optional<TalkDataSerializer> FromJson(std::string_view json, std::string* error = nullptr);
    static TalkDataPtr CreateTalkData(std::string_view json, std::string* error = nullptr);
};
