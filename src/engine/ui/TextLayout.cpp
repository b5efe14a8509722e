/*
 * Turns a string into measured lines of coloured runs. LayoutText removes carriage returns and
 * markup, splits the plain text at line feeds and passes each paragraph to ParagraphBreaker when
 * wrapping is on. The breaker decodes the paragraph into code points, groups them into segments
 * that may not be split, and fills lines with them greedily. Its output is byte ranges into the
 * plain text, which LayoutText then cuts by the colour spans and measures.
 */
#include "engine/ui/TextLayout.hpp"

#include <algorithm>
#include <string_view>

#include "engine/render/RenderDevice.hpp"
#include "engine/ui/RichText.hpp"

namespace tp {
namespace {

// Fits are compared with a little slack so that a line exactly as wide as the
// field is not broken by rounding.
constexpr float kFitSlack = 0.01f;

constexpr std::u32string_view kNoLineStart =
    U"、。，．・：；？！゛゜ヽヾゝゞ々ー～〜…‥）］｝〕〉》」』】〙〗〟’”"
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
    U"!),.:;?]}";
constexpr std::u32string_view kNoLineEnd = U"（［｛〔〈《「『【〘〖〝‘“([{";

struct CodePoint {
    char32_t c;
    std::size_t byte;  // where it starts in the text
};

// A lenient UTF-8 decoder: a byte that starts no valid sequence stands for itself.
std::vector<CodePoint> Decode(std::string_view s, std::size_t begin, std::size_t end) {
    std::vector<CodePoint> out;
    std::size_t i = begin;
    while (i < end) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        std::size_t length = 1;
        char32_t c = b0;
        if (b0 >= 0xC0 && b0 < 0xE0)
            length = 2, c = b0 & 0x1F;
        else if (b0 >= 0xE0 && b0 < 0xF0)
            length = 3, c = b0 & 0x0F;
        else if (b0 >= 0xF0 && b0 < 0xF8)
            length = 4, c = b0 & 0x07;
        // A sequence cut off by the end of the range counts as invalid, so no byte past it is
        // read.
        bool valid = length == 1 || i + length <= end;
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80)
                valid = false;
            else
                c = (c << 6) | (b & 0x3F);
        }
        // Only the first byte is consumed, so decoding picks up again at the very next one.
        if (!valid) length = 1, c = b0;
        out.push_back({c, i});
        i += length;
    }
    return out;
}

bool IsBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// Holds references to the text, settings, metrics and output list, which must all outlive it. One
// breaker serves all paragraphs of a text, as Break resets the line state each time. Positions
// inside are code point indexes; Emit turns them into byte offsets.
class ParagraphBreaker {
public:
    ParagraphBreaker(const std::string& plain, const TextLayoutSettings& settings, TextMetrics& metrics,
                     std::vector<std::pair<std::size_t, std::size_t>>& lines)
        : _plain(plain), _settings(settings), _metrics(metrics), _lines(lines) {}

    void Break(std::size_t begin, std::size_t end) {
        _cps = Decode(_plain, begin, end);
        _end = end;
        _lineStart = 0;
        _lastContentEnd = 0;
        _width = 0.0f;
        _lineEmpty = true;
        const std::size_t n = _cps.size();
        if (n == 0) {
            // An empty paragraph still makes a line, so blank lines keep their height.
            _lines.emplace_back(begin, begin);
            return;
        }
        std::size_t segmentStart = 0;
        // A segment ends at each allowed break, and i == n closes the last one without asking
        // CanBreakBefore, which reads _cps[i].
        for (std::size_t i = 1; i <= n; ++i) {
            if (i < n && !CanBreakBefore(i)) continue;
            AddSegment(segmentStart, i);
            segmentStart = i;
        }
        // AddSegment leaves the line it is filling open, so the last one is written here.
        Emit(_lineStart, _lastContentEnd);
    }

private:
    // The index one past the last code point maps to the paragraph's end, so ranges can end there.
    std::size_t Byte(std::size_t cp) const { return cp < _cps.size() ? _cps[cp].byte : _end; }

    float Measure(std::size_t a, std::size_t b) {
        if (b <= a) return 0.0f;
        const std::size_t from = Byte(a);
        return _metrics.MeasureWidth(std::string_view(_plain).substr(from, Byte(b) - from), _settings.font,
                                     _settings.pixelSize);
    }

    bool CanBreakBefore(std::size_t i) const {
        const char32_t cur = _cps[i].c;
        const char32_t prev = _cps[i - 1].c;
        // Spaces stay with the segment before them, where AddSegment can leave them out at a
        // line's end.
        if (IsBreakSpace(cur) || IsNoLineStart(cur)) return false;
        if (IsBreakSpace(prev)) {
            std::size_t j = i - 1;
            while (j > 0 && IsBreakSpace(_cps[j].c)) --j;
            // Leading spaces stay joined to the first word and so keep its indent.
            if (IsBreakSpace(_cps[j].c)) return false;  // only spaces before: nothing to end a line with
            return !IsNoLineEnd(_cps[j].c);
        }
        if (IsNoLineEnd(prev)) return false;
        return IsCjkCharacter(prev) || IsCjkCharacter(cur);
    }

    void Emit(std::size_t a, std::size_t b) { _lines.emplace_back(Byte(a), Byte(std::max(a, b))); }

    // Fit is tested without the segment's trailing spaces, but they are added to _width for
    // whatever follows. With a wrap width of 100, a line at 50 takes a segment of 50 plus a 10
    // wide space, since 50 + 50 fits; _width becomes 110, and the next word starts a new line.
    void AddSegment(std::size_t a, std::size_t b) {
        std::size_t c = b;
        while (c > a && IsBreakSpace(_cps[c - 1].c)) --c;
        const float contentWidth = Measure(a, c);
        const float fullWidth = c == b ? contentWidth : Measure(a, b);
        const float limit = _settings.wrapWidth + kFitSlack;
        if (!_lineEmpty && _width + contentWidth > limit) {
            // The line ends at _lastContentEnd, which drops the spaces before the break.
            Emit(_lineStart, _lastContentEnd);
            _lineStart = a;
            _width = 0.0f;
            _lineEmpty = true;
        }
        if (_lineEmpty && contentWidth > limit) {
            CutWord(a, c, b, limit);
            return;
        }
        if (_lineEmpty) _lineStart = a;
        _width += fullWidth;
        _lineEmpty = false;
        _lastContentEnd = c;
    }

    // A word wider than the whole line: as many characters as fit on each line, at least one.
    void CutWord(std::size_t a, std::size_t c, std::size_t b, float limit) {
        // The caller has found the content wider than a positive limit, so c > a and the loop
        // runs. With 10 pixel characters and a wrap width of 30, a word of 7 is cut into 3, 3 and
        // 1; the first two are emitted and the last stays open.
        std::size_t k = a;
        while (k < c) {
            const std::size_t start = k;
            float w = 0.0f;
            while (k < c) {
                const float cw = Measure(k, k + 1);
                // The first character is taken whatever its width; otherwise a very narrow field
                // would loop for ever.
                if (k > start && w + cw > limit) break;
                w += cw;
                ++k;
            }
            if (k < c) {
                // Closing punctuation hangs past the edge rather than start the next line,
                // and an opening one moves down with what it opens.
                while (k < c && IsNoLineStart(_cps[k].c)) ++k;
                // The k - 1 > start test keeps at least one character on this line.
                if (k < c && k - 1 > start && IsNoLineEnd(_cps[k - 1].c)) --k;
            }
            if (k < c) {
                Emit(start, k);
                continue;
            }
            // The last piece becomes the current line, trailing spaces counted, so following
            // segments can still join it.
            _lineStart = start;
            _width = Measure(start, b);
            _lineEmpty = false;
            _lastContentEnd = c;
        }
    }

    const std::string& _plain;
    const TextLayoutSettings& _settings;
    TextMetrics& _metrics;
    std::vector<std::pair<std::size_t, std::size_t>>& _lines;
    std::vector<CodePoint> _cps;
    std::size_t _end = 0;
    std::size_t _lineStart = 0;
    std::size_t _lastContentEnd = 0;
    float _width = 0.0f;
    bool _lineEmpty = true;
};

}  // namespace

// Counting the two dot leaders at the end as CJK allows a break after them, while IsNoLineStart
// still forbids one before.
bool IsCjkCharacter(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x3FFFF) || c == 0x2025 || c == 0x2026;
}

bool IsNoLineStart(char32_t c) {
    return kNoLineStart.find(c) != std::u32string_view::npos;
}
bool IsNoLineEnd(char32_t c) {
    return kNoLineEnd.find(c) != std::u32string_view::npos;
}

TextLayout LayoutText(std::string_view text, const TextLayoutSettings& settings, TextMetrics& metrics) {
    std::string cleaned;
    if (text.find('\r') != std::string_view::npos) {
        cleaned.reserve(text.size());
        for (char ch : text)
            if (ch != '\r') cleaned.push_back(ch);
        // The view now points into cleaned, which is declared outside this block so that it lives
        // as long as the view.
        text = cleaned;
    }
    RichText rich = settings.richText ? ParseRichText(text) : PlainText(text);
    // One byte replaces one byte, so the span offsets stay right.
    std::replace(rich.plain.begin(), rich.plain.end(), '\t', ' ');

    TextLayout layout;
    layout.lineHeight = metrics.LineHeight(settings.font, settings.pixelSize);
    // Empty text has no lines but still reports a line height. Text that is only markup gets past
    // this test and yields one empty line.
    if (text.empty()) return layout;

    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    ParagraphBreaker breaker(rich.plain, settings, metrics, ranges);
    std::size_t start = 0;
    while (true) {
        const std::size_t feed = rich.plain.find('\n', start);
        const std::size_t end = feed == std::string::npos ? rich.plain.size() : feed;
        if (settings.wrapWidth > 0.0f)
            breaker.Break(start, end);
        else
            ranges.emplace_back(start, end);
        if (feed == std::string::npos) break;
        // After a final line feed, start equals the size and the next pass adds an empty line:
        // "a\n" gives two lines.
        start = feed + 1;
    }

    const std::string_view plain = rich.plain;
    layout.lines.reserve(ranges.size());
    for (const auto& [begin, end] : ranges) {
        TextLine line;
        line.text = std::string(plain.substr(begin, end - begin));
        for (const ColorSpan& span : rich.spans) {
            // Clips the span to the line: a line over bytes 4 to 10 and a span over 6 to 20 give a
            // run over 6 to 10. A span crossing a break thus gives a run on each line.
            const std::size_t a = std::max(begin, span.begin);
            const std::size_t b = std::min(end, span.end);
            if (a >= b) continue;
            TextRun run;
            run.text = std::string(plain.substr(a, b - a));
            run.hasColor = span.hasColor;
            run.color = span.color;
            // Each run starts where the widths so far end, so runs follow the order of the spans.
            run.x = line.width;
            run.width = metrics.MeasureWidth(run.text, settings.font, settings.pixelSize);
            line.width += run.width;
            line.runs.push_back(std::move(run));
        }
        layout.maxWidth = std::max(layout.maxWidth, line.width);
        layout.lines.push_back(std::move(line));
    }
    return layout;
}

}  // namespace tp
