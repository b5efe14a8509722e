#pragma once

#include <string>
#include <string_view>
#include <vector>

// Stored texts write a line break as these two characters; readers turn them into '\n'.
inline constexpr std::string_view kStoredLineBreak = "\\n";

// Replaces every occurrence of `from` (not empty) with `to`, left to right, never
// rescanning what was put in.
inline void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty()) return;
    std::string::size_type at = text.find(from);
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(text.size());
    std::string::size_type start = 0;
    for (; at != std::string::npos; at = text.find(from, start)) {
        out.append(text, start, at - start);
        out.append(to);
        start = at + from.size();
    }
    out.append(text, start, std::string::npos);
    text = std::move(out);
}

inline void ConvertStoredLineBreaks(std::string& text) {
    ReplaceAll(text, kStoredLineBreak, "\n");
}

// The lines of a text: a line ends at "\n", "\r" or "\r\n"; a final terminator
// does not make an extra empty line.
inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
    }
    return lines;
}

// A decimal 32-bit integer with an optional sign and nothing else; false otherwise.
bool ParseDecimalInt(std::string_view text, int& out);
