#pragma once

#include <optional>
#include <string>
#include <vector>

// The stored form of a list of texts: {"_ListString":["first","second"]}.
struct ListSerializableClassString {
    std::optional<std::vector<std::string>> _ListString;  // a new instance has no list

    std::vector<std::string>& list() { return _ListString ? *_ListString : _ListString.emplace(); }
    void set_list(std::vector<std::string> value) { _ListString = std::move(value); }

    std::string ToJson() const;
    // An object without the member (or text that is not JSON) reads as an instance with no list.
    static ListSerializableClassString FromJson(const std::string& json);
};

// The same for integers ({"_ListInt":[1,2]}); no key stores one.
struct ListSerializableClassInt {
    std::optional<std::vector<int>> _ListInt;

    std::vector<int>& list() { return _ListInt ? *_ListInt : _ListInt.emplace(); }
    void set_list(std::vector<int> value) { _ListInt = std::move(value); }

    std::string ToJson() const;
    static ListSerializableClassInt FromJson(const std::string& json);
};
