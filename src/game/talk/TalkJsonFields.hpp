#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/talk/TalkJsonReader.hpp"

// Member readers and writers shared by the three record levels of the talk
// format. A reader takes the value at the reader's position; a value of another
// kind fails the read with a message naming the member. A missing member keeps
// the record's default (the callers start from one).
namespace talkjson {

// Opens the record (an object); false, with *error, when the text is not one.
bool BeginRecord(TalkJsonReader& reader, const char* what, std::string* error);
// Checks that nothing follows the record; fills *error for any fault of the read.
bool EndRecord(TalkJsonReader& reader, const char* what, std::string* error);

bool ReadString(TalkJsonReader& reader, const char* member, std::string& out);  // null reads as empty
bool ReadBool(TalkJsonReader& reader, const char* member, bool& out);
bool ReadInt(TalkJsonReader& reader, const char* member, int& out);
bool ReadFloat(TalkJsonReader& reader, const char* member, float& out);
// null leaves `present` false.
bool ReadIntList(TalkJsonReader& reader, const char* member, std::vector<int>& out, bool& present);
bool ReadStringList(TalkJsonReader& reader, const char* member, std::vector<std::string>& out);

// The float as the shortest decimal that reads back as the same 32-bit float.
tp::Json FloatValue(float value);

template <class E>
bool ReadEnum(TalkJsonReader& reader, const char* member, E& out) {
    int value = 0;
    if (!ReadInt(reader, member, value)) return false;
    out = static_cast<E>(value);
    return true;
}

// A present list becomes a new list object; null leaves `out` as it was.
template <class E>
bool ReadEnumList(TalkJsonReader& reader, const char* member, std::shared_ptr<std::vector<E>>& out) {
    std::vector<int> values;
    bool present = false;
    if (!ReadIntList(reader, member, values, present)) return false;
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
