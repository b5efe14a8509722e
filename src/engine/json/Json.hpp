#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

// Records keep their members in declared (insertion) order.
using Json = nlohmann::ordered_json;

// Compact text: no spaces or line breaks between tokens; non-ASCII stays UTF-8,
// and invalid UTF-8 is replaced rather than thrown on.
std::string JsonDump(const Json& value);

// Parses the text; on failure gives nothing and puts a message in *error.
std::optional<Json> JsonParse(std::string_view text, std::string* error = nullptr);

// Typed member access for readers that tolerate missing or mistyped members:
// the fallback is returned when the member is absent or of another type.
std::string JsonString(const Json& object, const char* member, std::string fallback = {});
int JsonInt(const Json& object, const char* member, int fallback = 0);
bool JsonBool(const Json& object, const char* member, bool fallback = false);
float JsonFloat(const Json& object, const char* member, float fallback = 0.0f);

}  // namespace tp
