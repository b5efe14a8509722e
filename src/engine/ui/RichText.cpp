/*
 * Separates colour markup from text, giving the plain string and the byte ranges that each colour
 * covers. The parser scans forward for '<' and keeps the open colours on a stack whose top is the
 * current one. Whenever it accepts a tag it first passes the text before it to the builder, under
 * the colours as they were, and only then pushes or pops. An opening tag counts only if its value
 * parses as a colour; otherwise its characters remain ordinary text.
 */
#include "engine/ui/RichText.hpp"

#include <array>
#include <cctype>
#include <cstdint>
#include <utility>

namespace tp {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Red is in the highest byte and alpha in the lowest, like the eight digit form. Keep the array
// size equal to the number of entries: a spare slot would have an empty name, which matches an
// empty value.
constexpr std::array<NamedColor, 22> kNamedColors{{
    {"aqua", 0x00ffffff},    {"black", 0x000000ff},    {"blue", 0x0000ffff},      {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},    {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},   {"green", 0x008000ff},
    {"grey", 0x808080ff},    {"gray", 0x808080ff},     {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff}, {"maroon", 0x800000ff},   {"navy", 0x000080ff},      {"olive", 0x808000ff},
    {"orange", 0xffa500ff},  {"purple", 0x800080ff},   {"red", 0xff0000ff},       {"silver", 0xc0c0c0ff},
    {"white", 0xffffffff},   {"yellow", 0xffff00ff},
}};

// The casts matter because tolower is undefined for negative char values, such as UTF-8 bytes
// where char is signed.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

class Builder {
public:
    // Neighbouring pieces of the same colour share one span. In "a<color=red></color>b" the empty
    // piece is dropped and "b" extends the span of "a" to 0..2.
    void Append(std::string_view bytes, const std::vector<Color>& stack) {
        if (bytes.empty()) return;
        const bool has = !stack.empty();
        const Color c = has ? stack.back() : Color{};
        if (_out.spans.empty() || _out.spans.back().hasColor != has ||
            (has && !(_out.spans.back().color == c)))
            _out.spans.push_back({_out.plain.size(), _out.plain.size(), has, c});
        _out.plain.append(bytes);
        _out.spans.back().end = _out.plain.size();
    }
    RichText Take() { return std::move(_out); }

private:
    RichText _out;
};

}  // namespace

std::optional<Color> ParseColorValue(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // The length check also keeps the shifts below in range, since eight digits fill the 32
        // bits exactly.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        std::uint32_t v = 0;
        for (char c : hex) {
            const int d = HexDigit(c);
            if (d < 0) return std::nullopt;
            v = (v << 4) | static_cast<std::uint32_t>(d);
        }
        return Color::FromHex(v, hex.size() == 8);
    }
    for (const NamedColor& named : kNamedColors)
        if (EqualsIgnoreCase(named.name, value)) return Color::FromHex(named.rgba, true);
    return std::nullopt;
}

RichText PlainText(std::string_view text) {
    RichText out;
    out.plain = std::string(text);
    if (!text.empty()) out.spans.push_back({0, text.size(), false, {}});
    return out;
}

// For example, "a<color=red>b</color>c" gives "abc" with the spans 0..1 uncoloured, 1..2 red and
// 2..3 uncoloured.
RichText ParseRichText(std::string_view markup) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    Builder builder;
    std::vector<Color> stack;
    // Start of the text not yet handed to the builder. Only an accepted tag moves it, so a
    // rejected '<' stays in the pending piece.
    std::size_t literalStart = 0;
    std::size_t i = 0;
    while (i < markup.size()) {
        if (markup[i] != '<') {
            ++i;
            continue;
        }
        const std::string_view rest = markup.substr(i);
        std::size_t tagLength = 0;
        if (rest.size() >= kClose.size() && EqualsIgnoreCase(rest.substr(0, kClose.size()), kClose)) {
            if (!stack.empty()) {
                builder.Append(markup.substr(literalStart, i - literalStart), stack);
                stack.pop_back();
                tagLength = kClose.size();
            }
        } else if (rest.size() > kOpen.size() && EqualsIgnoreCase(rest.substr(0, kOpen.size()), kOpen)) {
            const std::size_t close = rest.find('>');
            const std::size_t nextOpen = rest.find('<', 1);
            // The '>' has to come before any further '<', so an unfinished tag cannot swallow the
            // one after it.
            if (close != std::string_view::npos && (nextOpen == std::string_view::npos || close < nextOpen)) {
                std::string_view value = rest.substr(kOpen.size(), close - kOpen.size());
                // The quotes must be the same kind, and the length check stops a lone quote from
                // counting as both ends.
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
                if (auto color = ParseColorValue(value)) {
                    builder.Append(markup.substr(literalStart, i - literalStart), stack);
                    stack.push_back(*color);
                    tagLength = close + 1;
                }
            }
        }
        if (tagLength == 0) {
            ++i;  // not a tag we read: the '<' stays as text
            continue;
        }
        i += tagLength;
        literalStart = i;
    }
    // Flushes the tail, under the last open colour if one was left open; after a final tag the
    // tail is empty and adds nothing.
    builder.Append(markup.substr(literalStart), stack);
    return builder.Take();
}

}  // namespace tp
