#include "game/talk/TalkJsonFields.hpp"

#include <charconv>
#include <cstdint>
#include <limits>

namespace talkjson {
namespace {

bool Fail(std::string* error, const char* member, const char* expected) {
    if (error != nullptr) *error = std::string("member '") + member + "' is not " + expected;
    return false;
}

bool IsInt32(const tp::Json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
    }
    return false;
}

}  // namespace

bool ReadString(const tp::Json& object, const char* member, std::string& out, std::string* error) {
    auto it = object.find(member);
    if (it == object.end()) return true;
    if (it->is_null()) {
        out.clear();  // an absent text
        return true;
    }
    if (!it->is_string()) return Fail(error, member, "a string");
    out = it->get<std::string>();
    return true;
}

bool ReadBool(const tp::Json& object, const char* member, bool& out, std::string* error) {
    auto it = object.find(member);
    if (it == object.end()) return true;
    if (!it->is_boolean()) return Fail(error, member, "a boolean");
    out = it->get<bool>();
    return true;
}

bool ReadInt(const tp::Json& object, const char* member, int& out, std::string* error) {
    auto it = object.find(member);
    if (it == object.end()) return true;
    if (!IsInt32(*it)) return Fail(error, member, "a 32-bit integer");
    out = it->get<int>();
    return true;
}

bool ReadFloat(const tp::Json& object, const char* member, float& out, std::string* error) {
    auto it = object.find(member);
    if (it == object.end()) return true;
    if (!it->is_number()) return Fail(error, member, "a number");
    out = it->get<float>();
    return true;
}

bool ReadIntList(const tp::Json& object, const char* member, std::vector<int>& out, bool& present,
                 std::string* error) {
    present = false;
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_array()) return Fail(error, member, "an array of integers");
    out.clear();
    out.reserve(it->size());
    for (const tp::Json& element : *it) {
        if (!IsInt32(element)) return Fail(error, member, "an array of integers");
        out.push_back(element.get<int>());
    }
    present = true;
    return true;
}

bool ReadStringList(const tp::Json& object, const char* member, std::vector<std::string>& out,
                    std::string* error) {
    auto it = object.find(member);
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_array()) return Fail(error, member, "an array of strings");
    out.clear();
    out.reserve(it->size());
    for (const tp::Json& element : *it) {
        if (!element.is_string()) return Fail(error, member, "an array of strings");
        out.push_back(element.get<std::string>());
    }
    return true;
}

bool ParseObject(std::string_view text, const char* what, tp::Json& out, std::string* error) {
    std::string parseError;
    std::optional<tp::Json> parsed = tp::JsonParse(text, &parseError);
    if (!parsed) {
        if (error != nullptr) *error = std::string(what) + " is not JSON: " + parseError;
        return false;
    }
    if (!parsed->is_object()) {
        if (error != nullptr) *error = std::string(what) + " is not a JSON object";
        return false;
    }
    out = std::move(*parsed);
    return true;
}

tp::Json FloatValue(float value) {
    char buffer[64];
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    double shortest = static_cast<double>(value);
    if (written.ec == std::errc()) std::from_chars(buffer, written.ptr, shortest);
    return tp::Json(shortest);
}

}  // namespace talkjson
