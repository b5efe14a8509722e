/*
 * Tests how strictly talk JSON is read: single strings straight through TalkJsonReader, records
 * through PageSerializer and whole sets through TalkDataSet. Text from the JSON writer must come
 * back unchanged, while malformed text must give no value and, for damaged sets, a message. The
 * random tests use fixed seeds, so a failing round comes up again on the next run.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/json/Json.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Utf8.hpp"
#include "game/talk/PageSerializer.hpp"
#include "game/talk/TalkDataSet.hpp"
#include "game/talk/TalkJsonReader.hpp"

namespace {

// A string counts as read only if Finish succeeds as well, which is what turns down text after the
// value; spaces around it are accepted. The error is filled in on failure only.
std::optional<std::string> ReadOneString(std::string_view json, std::string* error = nullptr) {
    TalkJsonReader reader(json);
    std::string out;
    if (reader.ReadString(out) && reader.Finish()) return out;
    if (error != nullptr) *error = reader.error();
    return std::nullopt;
}

// Whatever the writer escapes, the reader gives back: texts of every kind of
// character (controls, quotes, backslashes, CJK, emoji), written by the JSON
// writer, nested once and twice as the talk format nests them.
TEST(TalkJsonReader, ReadsBackWhatTheWriterWrites) {
    std::mt19937 rng(20240101);
    const char32_t pool[] = {0x00,   0x01,   0x08,   0x09,    0x0A,     0x0D,  0x1F, '"',
                             '\\',   '/',    'a',    'Z',     ' ',      0x7F,  0xE9, 0x3042,
                             0x30A2, 0x4E00, 0xFF01, 0x1F600, 0x10FFFF, 0xFFFD};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = static_cast<int>(rng() % 24);
        for (int n = 0; n < length; ++n) tp::AppendUtf8(text, pool[rng() % std::size(pool)]);
        // For a line feed, the first dump holds a backslash and an n in quotes; the second doubles
        // that backslash and escapes the inner quotes. One read must give back the first dump byte
        // for byte, and another read the original text.
        const std::string once = tp::JsonDump(tp::Json(text));
        const std::string twice = tp::JsonDump(tp::Json(once));
        std::string error;
        std::optional<std::string> inner = ReadOneString(twice, &error);
        ASSERT_TRUE(inner) << twice << ": " << error;
        EXPECT_EQ(*inner, once);
        EXPECT_EQ(ReadOneString(*inner), text);
    }
}

TEST(TalkJsonReader, Escapes) {
    struct Case {
        const char* json;
        std::string text;
    };
    // The pair d83d de00 stands for one character: 0x10000 + (0x3D << 10) + 0x200 is U+1F600, four
    // bytes in UTF-8. The text with a zero character is given its length, 2, because a string made
    // from the bare literal would end at the zero.
    const Case cases[] = {
        {R"("\u00e9")", "\xC3\xA9"},
        {R"("\u3042\u0041")",
         "\xE3\x81\x82"
         "A"},
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
        {R"("\/\b\f\n\r\t\"\\")", "/\b\f\n\r\t\"\\"},
        {R"("\u0000x")", std::string("\0x", 2)},
        {"  \"spaced\"  ", "spaced"},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadOneString(c.json), c.text) << c.json;
}

TEST(TalkJsonReader, RejectsWhatIsNotJson) {
    // The escape of a high surrogate must be followed directly by that of a low one, so a single x
    // between the halves is enough to refuse the string.
    const std::string cases[] = {
        R"("\ud83d")",  // lone high surrogate
        R"("\ude00")",  // lone low surrogate
        R"("\ud83dx\ude00")",
        R"("\x41")",  // no such escape
        R"("\u12")",
        "\"line\nbreak\"",   // raw control character
        "\"\xC0\x80\"",      // overlong encoding
        "\"\xED\xA0\x80\"",  // encoded surrogate
        "\"\xE3\x81\"",      // cut short
        "\"\xFF\"",
        R"("unterminated)",
        R"("a" "b")",  // text after the value
        "",
    };
    for (const std::string& json : cases) EXPECT_FALSE(ReadOneString(json)) << json;
}

TEST(TalkJsonReader, RecordsAreReadStrictly) {
    struct Case {
        const char* json;
        bool ok;
    };
    // -2147483648 is the smallest 32-bit integer and passes; 2147483648 is one above the largest
    // and fails. 1.0 is no integer here although its value is whole, and 1e400 is beyond even a
    // double. An unknown member is skipped with all it contains, and null is accepted for a list
    // and for a text.
    const Case cases[] = {
        {R"({"ZoomLevel":-2147483648})", true},
        {R"({"ZoomLevel":2147483648})", false},
        {R"({"ZoomLevel":1.0})", false},
        {R"({"ZoomLevel":01})", false},
        {R"({"ZoomLevel":-})", false},
        {R"({"ChasePositionY":1e2})", true},
        {R"({"ChasePositionY":-0.5E-3})", true},
        {R"({"ChasePositionY":1e400})", false},
        {R"({"ChasePositionY":.5})", false},
        {R"({"ChasePositionY":1.})", false},
        {R"({"Text":"a",})", false},
        {R"({"ListPreETypes":[1,]})", false},
        {R"({"ListPreETypes":[,1]})", false},
        {R"({"ListPreETypes":[1 2]})", false},
        {R"({"Text" "a"})", false},
        {R"({"Text":"a"} x)", false},
        {R"({"Unknown":{"deep":[1,{"x":null}],"b":true},"Text":"kept"})", true},
        {R"({"ListPreETypes":null,"Text":null})", true},
        {R"({"ChaseCursol":tru})", false},
        {"{\"Text\":\"a\"\n}\n", true},
    };
    for (const Case& c : cases) {
        std::string error;
        const bool read = PageSerializer::FromJson(c.json, &error).has_value();
        EXPECT_EQ(read, c.ok) << c.json << ": " << error;
    }
}

TEST(TalkJsonReader, DeepNestingIsAnErrorNotACrash) {
    std::string deep = R"({"Unknown":)";
    // The brackets are balanced, so the depth alone is the ground for refusal. A reader that
    // called itself once per level without a limit could run out of stack here.
    for (int n = 0; n < 100000; ++n) deep += '[';
    for (int n = 0; n < 100000; ++n) deep += ']';
    deep += '}';
    std::string error;
    EXPECT_FALSE(PageSerializer::FromJson(deep, &error));
    EXPECT_NE(error.find("nested too deeply"), std::string::npos) << error;

    // The two depths only bracket the reader's limit, which can move between them without a change
    // to this test.
    std::string fine = R"({"Unknown":)" + std::string(30, '[') + std::string(30, ']') + "}";
    EXPECT_TRUE(PageSerializer::FromJson(fine));
}

}  // namespace

namespace {

// Damaged talk sets (bytes changed, cut short) are refused with a message, never
// read half or crashed on. The sanitizer build makes any overrun show.
TEST(TalkJsonReader, DamagedSetsAreRefusedCleanly) {
    const std::string original =
        tp::ReadWholeFile(TP_SOURCE_DIR "/tests/game/talk/data/worked-example-set.json").value_or("");
    // Also keeps the remainders below defined, since they divide by the size.
    ASSERT_FALSE(original.empty());
    std::mt19937 rng(7);
    // Most of these have a meaning in JSON, so a hit tends to break the structure. The bytes \x80
    // and \xFF can't begin a character in UTF-8.
    const char replacements[] = {'"', '\\', '{', '}',    '[',    ']', ',', ':',
                                 'n', 'u',  '0', '\x80', '\xFF', ' ', '\0'};
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::string damaged = original;
        // Every third round cuts the text short, possibly to nothing. The others overwrite one to
        // four bytes, and the same place may be hit twice.
        if (round % 3 == 0) {
            damaged.resize(rng() % damaged.size());
        } else {
            for (int n = 0; n < 1 + round % 4; ++n)
                damaged[rng() % damaged.size()] = replacements[rng() % std::size(replacements)];
        }
        std::string error;
        std::optional<TalkDataSet> set = TalkDataSet::CreateFromJson(damaged, &error);
        if (!set) {
            ++refused;
            EXPECT_FALSE(error.empty());
        }
    }
    // Some damage leaves a valid set: a byte can be replaced by itself, or a letter in a text by
    // another character. So more than 2000 of the 3000 rounds are asked for, not all.
    EXPECT_GT(refused, 2000);
}

}  // namespace
