/*
 * Reads single members of the talk records and turns reader failures into messages that name the
 * member or record. A member reader peeks at the kind of the value, then consumes it or records a
 * mismatch. BeginRecord and EndRecord frame the member loop, and EndRecord is where an error made
 * inside that loop reaches the caller. Faults stay in the reader until then, so the first one is
 * the one reported.
 */
#include "game/talk/TalkJsonFields.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/sys/NumberText.hpp"

namespace talkjson {
namespace {

using Kind = TalkJsonReader::Kind;

// Consumes nothing when the kind fits. Otherwise it returns false in three ways: an earlier error
// is kept, unreadable text goes through Skip so that the reader records a syntax error, and a
// readable value of another kind becomes a mismatch.
bool Expecting(TalkJsonReader& reader, Kind kind, const char* member, const char* expected) {
    if (reader.Peek() == kind) return true;
    if (!reader.ok()) return false;
    if (reader.Peek() == Kind::Invalid) return reader.Skip();  // reports the syntax error
    return reader.Mismatch(std::string("member '") + member + "' is not " + expected);
}

}  // namespace

bool BeginRecord(TalkJsonReader& reader, const char* what, std::string* error) {
    const Kind kind = reader.Peek();
    if (kind == Kind::Object) return reader.BeginObject();
    // Peek records no error, so Skip is called to make reader.error() hold one for the message
    // below.
    if (kind == Kind::Invalid) reader.Skip();
    if (error != nullptr)
        *error = kind == Kind::Invalid ? std::string(what) + " is not JSON: " + reader.error()
                                       : std::string(what) + " is not a JSON object";
    return false;
}

bool EndRecord(TalkJsonReader& reader, const char* what, std::string* error) {
    // Finish runs only if the members were read without error. A mismatch then reads "talk record:
    // member ...", a syntax error "talk record is not JSON: ...".
    if (reader.ok() && reader.Finish()) return true;
    if (error != nullptr)
        *error = std::string(what) + (reader.IsMismatch() ? ": " : " is not JSON: ") + reader.error();
    return false;
}

bool ReadString(TalkJsonReader& reader, const char* member, std::string& out) {
    if (reader.Peek() == Kind::Null) {
        out.clear();  // an absent text
        return reader.ReadNull();
    }
    return Expecting(reader, Kind::String, member, "a string") && reader.ReadString(out);
}

bool ReadBool(TalkJsonReader& reader, const char* member, bool& out) {
    return Expecting(reader, Kind::Bool, member, "a boolean") && reader.ReadBool(out);
}

bool ReadInt(TalkJsonReader& reader, const char* member, int& out) {
    std::string_view token;
    bool integer = false;
    if (!Expecting(reader, Kind::Number, member, "a 32-bit integer") || !reader.ReadNumber(token, integer))
        return false;
    std::int64_t value = 0;
    auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Parsing into 64 bits lets the range test see values just outside 32 bits: 2147483648 parses
    // but is refused. 1.0 and 1e3 are refused too, because the reader marks them as not integer.
    if (!integer || ec != std::errc() || end != token.data() + token.size() ||
        value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return reader.Mismatch(std::string("member '") + member + "' is not a 32-bit integer");
    out = static_cast<int>(value);
    return true;
}

bool ReadFloat(TalkJsonReader& reader, const char* member, float& out) {
    std::string_view token;
    bool integer = false;
    if (!Expecting(reader, Kind::Number, member, "a number") || !reader.ReadNumber(token, integer))
        return false;
    double value = 0;
    const tp::NumberParse read = tp::ParseDouble(token, value);
    // The test is made after narrowing: 1e39 is finite as a double but becomes infinite as a float
    // and is refused.
    if (!read.ok || read.end != token.data() + token.size() || !std::isfinite(static_cast<float>(value)))
        return reader.Mismatch(std::string("member '") + member + "' is not a number that fits a float");
    out = static_cast<float>(value);
    return true;
}

bool ReadIntList(TalkJsonReader& reader, const char* member, std::vector<int>& out, bool& present) {
    // Tells null from an empty array: null returns true with `present` false and `out` untouched,
    // [] returns true with `present` true and `out` empty.
    present = false;
    if (reader.Peek() == Kind::Null) return reader.ReadNull();
    if (!Expecting(reader, Kind::Array, member, "an array of integers") || !reader.BeginArray()) return false;
    out.clear();
    while (reader.NextElement()) {
        int value = 0;
        if (!ReadInt(reader, member, value)) return false;
        out.push_back(value);
    }
    // NextElement returns false at the closing bracket and on an error alike; ok() tells the two
    // apart.
    present = reader.ok();
    return reader.ok();
}

bool ReadStringList(TalkJsonReader& reader, const char* member, std::vector<std::string>& out) {
    // Null keeps what `out` already held, unlike ReadString, which clears it.
    if (reader.Peek() == Kind::Null) return reader.ReadNull();
    if (!Expecting(reader, Kind::Array, member, "an array of strings") || !reader.BeginArray()) return false;
    out.clear();
    while (reader.NextElement()) {
        if (!Expecting(reader, Kind::String, member, "an array of strings")) return false;
        out.emplace_back();
        if (!reader.ReadString(out.back())) return false;
    }
    return reader.ok();
}

tp::Json FloatValue(float value) {
    // Widening 0.1f directly would store a double near 0.10000000149 instead of 0.1.
    return tp::Json(tp::ShortestDouble(value));
}

}  // namespace talkjson
