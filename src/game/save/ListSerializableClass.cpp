/*
 * Turns lists of texts or integers into a small JSON object and back. Reading is tolerant: input
 * of the wrong shape gives an instance without a list instead of an error.
 */
#include "game/save/ListSerializableClass.hpp"

#include "engine/json/Json.hpp"

std::string ListSerializableClassString::ToJson() const {
    tp::Json j = tp::Json::object();
    // No list and an empty list are both written as [], so an instance without a list comes back
    // with an empty one.
    j["_ListString"] = _ListString ? tp::Json(*_ListString) : tp::Json::array();
    return tp::JsonDump(j);
}

ListSerializableClassString ListSerializableClassString::FromJson(const std::string& json) {
    ListSerializableClassString out;
    auto parsed = tp::JsonParse(json);
    if (!parsed || !parsed->is_object()) return out;
    auto it = parsed->find("_ListString");
    if (it == parsed->end() || !it->is_array()) return out;
    // The list is created before any element is seen, so an empty array still gives a list.
    auto& list = out.list();
    // Elements of another type are dropped: ["a",5,"b"] gives "a" and "b".
    for (const auto& element : *it)
        if (element.is_string()) list.push_back(element.get<std::string>());
    return out;
}

std::string ListSerializableClassInt::ToJson() const {
    tp::Json j = tp::Json::object();
    j["_ListInt"] = _ListInt ? tp::Json(*_ListInt) : tp::Json::array();
    return tp::JsonDump(j);
}

ListSerializableClassInt ListSerializableClassInt::FromJson(const std::string& json) {
    ListSerializableClassInt out;
    auto parsed = tp::JsonParse(json);
    if (!parsed || !parsed->is_object()) return out;
    auto it = parsed->find("_ListInt");
    if (it == parsed->end() || !it->is_array()) return out;
    auto& list = out.list();
    for (const auto& element : *it)
        if (element.is_number_integer()) list.push_back(element.get<int>());
    return out;
}
