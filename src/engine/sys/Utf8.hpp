#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

// Small UTF-8 helpers for code that counts or cuts texts by character. They are
// lenient: a stray byte counts as one character of its own.

// Bytes of the character that starts with this byte (1 for a stray continuation byte).
constexpr std::size_t Utf8CharLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

constexpr bool IsUtf8Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Characters (code points) in the text.
inline std::size_t Utf8CountChars(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += IsUtf8Continuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

// The first `count` characters of the text (all of it when it is shorter).
inline std::string_view Utf8Prefix(std::string_view text, std::size_t count) {
    std::size_t i = 0;
    for (std::size_t seen = 0; i < text.size(); ++i)
        if (!IsUtf8Continuation(static_cast<unsigned char>(text[i])) && seen++ == count) break;
    return text.substr(0, i);
}

// The offset of the first byte that does not belong to well-formed UTF-8 (a stray or
// missing continuation byte, an overlong form, a surrogate, a code point past
// U+10FFFF); empty when the whole text is well-formed.
inline std::optional<std::size_t> FindInvalidUtf8(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;   // overlong
            if (lead == 0xED) high = 0x9F;  // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;   // overlong
            if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
        } else {
            return i;
        }
        if (i + length > text.size()) return i;
        if (byte(i + 1) < low || byte(i + 1) > high) return i;
        for (std::size_t k = 2; k < length; ++k)
            if (!IsUtf8Continuation(byte(i + k))) return i;
        i += length;
    }
    return std::nullopt;
}

// Appends the code point in UTF-8.
inline void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace tp
