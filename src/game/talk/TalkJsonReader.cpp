/*
 * Walks a JSON text from front to back on request, without building a tree. A caller peeks at the
 * kind of the next value and then calls the matching read, or Skip; objects and arrays are opened
 * with a Begin call and stepped through until NextMember or NextElement returns false. All calls
 * share one position, a stack with an entry per open container, and the first error. Once that
 * error is set the later reads fail, so a caller may run a whole loop and check ok() at the end.
 */
#include "game/talk/TalkJsonReader.hpp"

#include <cstdint>

#include "engine/sys/Utf8.hpp"

namespace {

// Bounds the recursion of SkipValue. Depth starts at 0 and 64 still passes, so 65 nested arrays
// can be skipped and the 66th is refused.
constexpr int kMaxDepth = 64;

// Length of the well-formed UTF-8 sequence at s (lead byte >= 0x80), or 0.
size_t Utf8Length(std::string_view s) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    // The bounds test makes a sequence cut off by the end of the text count as malformed. The
    // limits narrow the second byte for those leads where the full range would admit forbidden
    // code points.
    auto cont = [&](size_t i, unsigned lo = 0x80, unsigned hi = 0xBF) {
        return i < s.size() && at(i) >= lo && at(i) <= hi;
    };
    const unsigned lead = at(0);
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII characters.
    if (lead >= 0xC2 && lead <= 0xDF) return cont(1) ? 2 : 0;
    // A second byte below 0xA0 would be an overlong form of a code point under U+0800.
    if (lead == 0xE0) return cont(1, 0xA0) && cont(2) ? 3 : 0;
    if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return cont(1) && cont(2) ? 3 : 0;
    // A second byte above 0x9F would encode a surrogate, U+D800 to U+DFFF.
    if (lead == 0xED) return cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
    // A second byte below 0x90 would be an overlong form of a code point under U+10000.
    if (lead == 0xF0) return cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
    if (lead >= 0xF1 && lead <= 0xF3) return cont(1) && cont(2) && cont(3) ? 4 : 0;
    // A second byte above 0x8F would go past U+10FFFF, the last code point.
    if (lead == 0xF4) return cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
    return 0;
}

bool Hex4(std::string_view s, std::uint32_t& out) {
    if (s.size() < 4) return false;
    out = 0;
    for (size_t i = 0; i < 4; ++i) {
        const char c = s[i];
        // Makes room for the next four bits, first digit highest: "00e9" ends as 0xE9.
        out <<= 4;
        if (c >= '0' && c <= '9')
            out |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            out |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            out |= static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return false;
    }
    return true;
}

}  // namespace

bool TalkJsonReader::Fail(std::string_view message) {
    // Only the first error is kept, with its byte offset counted from zero; later failures usually
    // follow from it and would hide the cause.
    if (_error.empty()) _error = std::string(message) + " at offset " + std::to_string(_pos);
    return false;
}

bool TalkJsonReader::Mismatch(std::string_view message) {
    // Must come before Fail, which fills _error. The test keeps an earlier syntax error from being
    // relabelled as a mismatch.
    if (_error.empty()) _mismatch = true;
    return Fail(message);
}

void TalkJsonReader::SkipSpace() {
    while (_pos < _text.size()) {
        const char c = _text[_pos];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') break;
        ++_pos;
    }
}

bool TalkJsonReader::Expect(char c) {
    if (!ok()) return false;
    SkipSpace();
    if (_pos >= _text.size() || _text[_pos] != c) return Fail(std::string("expected '") + c + "'");
    ++_pos;
    return true;
}

// Judges by the first character and moves past white space only. "nope" therefore peeks as Null
// and fails later in ReadNull. Invalid covers an earlier error, the end of the text and an unknown
// character, and records nothing itself.
TalkJsonReader::Kind TalkJsonReader::Peek() {
    if (!ok()) return Kind::Invalid;
    SkipSpace();
    if (_pos >= _text.size()) return Kind::Invalid;
    switch (_text[_pos]) {
        case '{':
            return Kind::Object;
        case '[':
            return Kind::Array;
        case '"':
            return Kind::String;
        case 't':
        case 'f':
            return Kind::Bool;
        case 'n':
            return Kind::Null;
        default: {
            const char c = _text[_pos];
            return c == '-' || (c >= '0' && c <= '9') ? Kind::Number : Kind::Invalid;
        }
    }
}

bool TalkJsonReader::BeginObject() {
    if (!Expect('{')) return false;
    // True means nothing has been read at this level yet, so no comma is due before the next
    // member.
    _first.push_back(true);
    return true;
}

// On true the position is just after the colon, and the caller must consume the value before
// calling again. False means the object has closed or an error occurred.
bool TalkJsonReader::NextMember(std::string& key) {
    if (!ok() || _first.empty()) return false;
    SkipSpace();
    if (_pos < _text.size() && _text[_pos] == '}') {
        ++_pos;
        _first.pop_back();
        return false;
    }
    if (!_first.back() && !Expect(',')) return false;
    _first.back() = false;
    SkipSpace();
    // Also refuses a trailing comma: in {"a":1,} the comma has been consumed and a brace stands
    // where the name should be.
    if (_pos >= _text.size() || _text[_pos] != '"') return Fail("expected a member name");
    return ReadString(key) && Expect(':');
}

bool TalkJsonReader::BeginArray() {
    if (!Expect('[')) return false;
    _first.push_back(true);
    return true;
}

bool TalkJsonReader::NextElement() {
    if (!ok() || _first.empty()) return false;
    SkipSpace();
    if (_pos < _text.size() && _text[_pos] == ']') {
        ++_pos;
        _first.pop_back();
        return false;
    }
    // A trailing comma as in [1,] passes here, and the read of the element then fails on the
    // bracket.
    if (!_first.back() && !Expect(',')) return false;
    _first.back() = false;
    return true;
}

bool TalkJsonReader::ReadEscape(std::string& out) {
    // _pos is just after the backslash.
    if (_pos >= _text.size()) return Fail("unterminated string");
    const char c = _text[_pos++];
    switch (c) {
        case '"':
            out += '"';
            return true;
        case '\\':
            out += '\\';
            return true;
        case '/':
            out += '/';
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return Fail("invalid escape in a string");
    }
    std::uint32_t cp = 0;
    if (!Hex4(_text.substr(_pos), cp)) return Fail("invalid \\u escape");
    _pos += 4;
    if (cp >= 0xDC00 && cp <= 0xDFFF) return Fail("lone low surrogate");
    if (cp >= 0xD800 && cp <= 0xDBFF) {
        std::uint32_t low = 0;
        if (_text.substr(_pos, 2) != "\\u" || !Hex4(_text.substr(_pos + 2), low) || low < 0xDC00 ||
            low > 0xDFFF)
            return Fail("lone high surrogate");
        _pos += 6;
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
    }
    tp::AppendUtf8(out, static_cast<char32_t>(cp));
    return true;
}

bool TalkJsonReader::ReadString(std::string& out) {
    if (!Expect('"')) return false;
    out.clear();
    // Start of the run not yet copied. Plain characters are only stepped over and are appended in
    // one piece at the next escape or at the closing quote.
    size_t start = _pos;
    while (_pos < _text.size()) {
        const auto c = static_cast<unsigned char>(_text[_pos]);
        if (c == '"') {
            out.append(_text, start, _pos - start);
            ++_pos;
            return true;
        }
        if (c == '\\') {
            out.append(_text, start, _pos - start);
            ++_pos;
            if (!ReadEscape(out)) return false;
            start = _pos;
        } else if (c < 0x20) {
            // A line break inside a string has to be written as an escape; a raw one ends the read
            // here.
            return Fail("control character in a string");
        } else if (c >= 0x80) {
            const size_t length = Utf8Length(_text.substr(_pos));
            if (length == 0) return Fail("invalid UTF-8 in a string");
            _pos += length;
        } else {
            ++_pos;
        }
    }
    return Fail("unterminated string");
}

bool TalkJsonReader::ReadNumber(std::string_view& token, bool& integer) {
    if (!ok()) return false;
    SkipSpace();
    const size_t start = _pos;
    auto digits = [&] {
        const size_t from = _pos;
        while (_pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') ++_pos;
        return _pos - from;
    };
    integer = true;
    if (_pos < _text.size() && _text[_pos] == '-') ++_pos;
    // A leading zero stands alone: 012 yields the token 0 and leaves "12", which fails where a
    // comma or closing bracket is expected.
    if (_pos < _text.size() && _text[_pos] == '0')
        ++_pos;
    else if (digits() == 0)
        return Fail("expected a number");
    if (_pos < _text.size() && _text[_pos] == '.') {
        ++_pos;
        // Goes by the notation, not the value: 1.0 does not count as an integer.
        integer = false;
        if (digits() == 0) return Fail("expected digits after the decimal point");
    }
    if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
        ++_pos;
        integer = false;
        if (_pos < _text.size() && (_text[_pos] == '+' || _text[_pos] == '-')) ++_pos;
        if (digits() == 0) return Fail("expected digits in the exponent");
    }
    token = _text.substr(start, _pos - start);
    return true;
}

bool TalkJsonReader::ReadBool(bool& out) {
    if (!ok()) return false;
    SkipSpace();
    // What follows the word is not looked at; in "truex" the x is caught by the next call that
    // expects a comma, a bracket or the end.
    if (_text.substr(_pos, 4) == "true") {
        _pos += 4;
        out = true;
        return true;
    }
    if (_text.substr(_pos, 5) == "false") {
        _pos += 5;
        out = false;
        return true;
    }
    return Fail("expected true or false");
}

bool TalkJsonReader::ReadNull() {
    if (!ok()) return false;
    SkipSpace();
    if (_text.substr(_pos, 4) != "null") return Fail("expected null");
    _pos += 4;
    return true;
}

// Skips by reading, so syntax errors inside an ignored member still fail the record.
bool TalkJsonReader::SkipValue(int depth) {
    if (depth > kMaxDepth) return Fail("nested too deeply");
    std::string scratch;
    switch (Peek()) {
        case Kind::Object:
            BeginObject();
            while (NextMember(scratch))
                if (!SkipValue(depth + 1)) return false;
            // The loop also ends on an error, so the result must come from ok().
            return ok();
        case Kind::Array:
            BeginArray();
            while (NextElement())
                if (!SkipValue(depth + 1)) return false;
            return ok();
        case Kind::String:
            return ReadString(scratch);
        case Kind::Number: {
            std::string_view token;
            bool integer = false;
            return ReadNumber(token, integer);
        }
        case Kind::Bool: {
            bool b = false;
            return ReadBool(b);
        }
        case Kind::Null:
            return ReadNull();
        case Kind::Invalid:
            break;
    }
    return Fail(_pos >= _text.size() ? "unexpected end of the text" : "unexpected character");
}

bool TalkJsonReader::Skip() {
    // Depth counts from the skipped value, not from the start of the text.
    return SkipValue(0);
}

bool TalkJsonReader::Finish() {
    if (!ok()) return false;
    SkipSpace();
    // White space after the value is allowed, anything else is an error.
    if (_pos != _text.size()) return Fail("unexpected text after the value");
    return true;
}
