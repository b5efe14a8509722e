#pragma once

#include <string>
#include <string_view>

// Joins the parts of a message in one buffer.
template <class... Parts>
std::string Concat(const Parts&... parts) {
    std::string out;
    (out.append(std::string_view(parts)), ...);
    return out;
}
