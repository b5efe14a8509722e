#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A strict pull reader of one JSON text, for the talk format's records. The
// format nests JSON in JSON strings three levels deep, so a talk set is mostly
// string scanning; reading records straight into their fields, without a
// document tree, keeps loading the shipped sets within a frame or two.
//
// Every call returns false once anything was wrong, and error() says what and
// where. Texts must be UTF-8 (invalid bytes, control characters and lone
// surrogates are errors, as JSON requires).
class TalkJsonReader {
public:
    enum class Kind { Object, Array, String, Number, Bool, Null, Invalid };

    // A UTF-8 byte-order mark before the value (some editors write one) is skipped;
    // offsets in errors still count from the start of the text.
    explicit TalkJsonReader(std::string_view text)
        : _text(text), _pos(text.starts_with("\xEF\xBB\xBF") ? 3 : 0) {}

    // The kind of the next value (Invalid at the end or on a stray character).
    Kind Peek();
    // Enters an object; then NextMember gives each key until it returns false at '}'.
    bool BeginObject();
    bool NextMember(std::string& key);
    // Enters an array; NextElement is true while an element follows, false at ']'.
    bool BeginArray();
    bool NextElement();

    bool ReadString(std::string& out);
    // The text of a number; `integer` when it has neither fraction nor exponent.
    bool ReadNumber(std::string_view& token, bool& integer);
    bool ReadBool(bool& out);
    bool ReadNull();
    // Skips one value of any kind (nesting is limited, so hostile input cannot exhaust the stack).
    bool Skip();
    // True when only white space is left after the value read.
    bool Finish();

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }
    // True when the text is JSON but a value has the wrong kind (see Mismatch).
    bool IsMismatch() const { return _mismatch; }
    // Sets the error unless there is one already; always false.
    bool Fail(std::string_view message);
    // The same for a well-formed value of the wrong kind.
    bool Mismatch(std::string_view message);

private:
    void SkipSpace();
    bool Expect(char c);
    bool ReadEscape(std::string& out);
    bool SkipValue(int depth);

    std::string_view _text;
    size_t _pos = 0;
    std::vector<bool> _first;  // per open container: no element read yet
    std::string _error;
    bool _mismatch = false;
};
