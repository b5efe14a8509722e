#pragma once

#include <string_view>

namespace tp {

// Floating-point text without std::from_chars / std::to_chars for floats, which
// the browser toolchain's libc++ lacks. Same rules as from_chars: no leading
// space or '+', a decimal number (or inf / nan), and `end` points past what was read.
struct NumberParse {
    bool ok = false;
    const char* end = nullptr;
};
NumberParse ParseDouble(std::string_view text, double& out);
NumberParse ParseFloat(std::string_view text, float& out);

// The double nearest to the shortest decimal text that reads back as `value`
// (0.1f becomes 0.1, not 0.100000001490116).
double ShortestDouble(float value);

}  // namespace tp
