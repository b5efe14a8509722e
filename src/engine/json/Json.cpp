/*
 * Wraps the JSON library so that bad input reaches callers as a return value, not as an exception.
 * Parse errors become an empty optional, and the typed readers check for an object, then the
 * member, then its kind before they convert.
 */
#include "engine/json/Json.hpp"

namespace tp {

std::string JsonDump(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> JsonParse(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // Written on failure only; after a success the caller's string keeps its old content.
        if (error != nullptr) *error = e.what();
        return std::nullopt;
    }
}

std::string JsonString(const Json& object, const char* member, std::string fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(member);
    return it != object.end() && it->is_string() ? it->get<std::string>() : fallback;
}

int JsonInt(const Json& object, const char* member, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(member);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool JsonBool(const Json& object, const char* member, bool fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(member);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

float JsonFloat(const Json& object, const char* member, float fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(member);
    // Whole numbers pass too: 3 reads as 3.0f, while JsonInt answers 3.0 with its fallback.
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace tp
