#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

// Member readers shared by the three record levels of the talk format. A missing
// member keeps the record's default; a member of another type fails the read
// with a message naming it.
namespace talkjson {

bool ReadString(const tp::Json& object, const char* member, std::string& out, std::string* error);
bool ReadBool(const tp::Json& object, const char* member, bool& out, std::string* error);
bool ReadInt(const tp::Json& object, const char* member, int& out, std::string* error);
bool ReadFloat(const tp::Json& object, const char* member, float& out, std::string* error);
bool ReadIntList(const tp::Json& object, const char* member, std::vector<int>& out, bool& present,
                 std::string* error);
bool ReadStringList(const tp::Json& object, const char* member, std::vector<std::string>& out,
                    std::string* error);

// Parses a record; nothing (with a message) when the text is not a JSON object.
bool ParseObject(std::string_view text, const char* what, tp::Json& out, std::string* error);

// The float as the shortest decimal that reads back as the same 32-bit float.
tp::Json FloatValue(float value);

template <class E>
bool ReadEnum(const tp::Json& object, const char* member, E& out, std::string* error) {
    int value = static_cast<int>(out);
    if (!ReadInt(object, member, value, error)) return false;
    out = static_cast<E>(value);
    return true;
}

// A present member becomes a new list; an absent one leaves `out` as it was.
template <class E>
bool ReadEnumList(const tp::Json& object, const char* member, std::shared_ptr<std::vector<E>>& out,
                  std::string* error) {
    std::vector<int> values;
    bool present = false;
    if (!ReadIntList(object, member, values, present, error)) return false;
    if (!present) return true;
    auto list = std::make_shared<std::vector<E>>();
    list->reserve(values.size());
    for (int v : values) list->push_back(static_cast<E>(v));
    out = std::move(list);
    return true;
}

template <class E>
tp::Json EnumArray(const std::shared_ptr<std::vector<E>>& list) {
    tp::Json array = tp::Json::array();
    if (list)
        for (E e : *list) array.push_back(static_cast<int>(e));
    return array;
}

}  // namespace talkjson
