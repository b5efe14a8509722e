#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/talk/TalkData.hpp"

using TalkList = std::shared_ptr<std::vector<TalkDataPtr>>;

// The talks of one language, in stored order.
class TalkDataSet {
public:
    TalkList ListTalkDatas;  // a new set has none; treated as empty

    // Orders the set by ID (byte order). Of several talks with one ID the first
    // stays; the others are renamed "ERROR!" and leave the set.
    void Sort();

    std::string ToJson() const;
    // The whole set, or nothing (with a message naming the talk and page) when any
    // level is not a record of the expected shape.
    static std::optional<TalkDataSet> CreateFromJson(std::string_view json, std::string* error = nullptr);
};

// The stored record of a set: each talk is kept as the JSON text of its own record.
class TalkDataSetSerializer {
public:
    std::vector<std::string> ListTalkDatasString;

    TalkDataSetSerializer() = default;
    explicit TalkDataSetSerializer(const TalkDataSet& set);

    std::string ToJson() const;
    std::optional<TalkDataSet> CreateTalkDataSet(std::string* error = nullptr) const;

    static std::optional<TalkDataSetSerializer> FromJson(std::string_view json, std::string* error = nullptr);
    static std::optional<TalkDataSet> CreateFromJson(std::string_view json, std::string* error = nullptr);
};
