/*
 * Tests the author tool's "strings" commands from outside: each test writes an input file, runs
 * build, fmt or check, and looks at the exit status, the output and the file written. TextDataSet
 * reads and writes tables on the test's side, so the build results are compared as entries and not
 * as text. The last test calls RequiredStringKeys directly and starts no program.
 */
#include <gtest/gtest.h>

#include "game/localize/StringKeys.hpp"
#include "game/localize/TextDataSet.hpp"
#include "support/Platform.hpp"
#include "tools/AuthorRunner.hpp"

namespace {

using authortest::RunAuthor;
using authortest::TempDir;

// The fallback is no JSON, so a missing file shows up as a failed comparison or parse.
std::string Read(const std::string& path) {
    return tp::ReadWholeFile(path).value_or("<missing>");
}

// One line of six quoted cells: key, Japanese, English, two empty ones and a note. Nothing is
// escaped here, so a caller that wants a quote mark inside a cell must double it.
std::string Row(const std::string& id, const std::string& ja, const std::string& en) {
    return "\"" + id + "\",\"" + ja + "\",\"" + en + "\",\"\",\"\",\"note\"\n";
}

TEST(StringsTool, BuildsOneLanguageFromTheSpreadsheet) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    // The sheet tries three things at once: a blank line between rows, a comma inside a quoted
    // cell, and doubled quotes that stand for one. The \n sits in a raw string, so the cell holds
    // a backslash and an n.
    const std::string sheet =
        dir.Write("sheet.csv", Row("ON", "オン", "On") + "\n" +
                                   Row("Quote", "「はい」", R"(He said ""yes"", twice\nthen left)"));
    for (auto [lang, first, second] : {std::tuple{"ja", "オン", "「はい」"},
                                       std::tuple{"en", "On", "He said \"yes\", twice\\nthen left"}}) {
        const std::string out = dir / (std::string(lang) + ".json");
        auto result = RunAuthor({"strings", "build", "--lang", lang, "--out", out, sheet});
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::optional<TextDataSet> set = TextDataSet::FromJson(Read(out));
        ASSERT_TRUE(set) << lang;
        // The blank line adds no entry.
        ASSERT_EQ(set->DataSet.size(), 2u);
        EXPECT_EQ(set->DataSet[0].ID, "ON");
        EXPECT_EQ(set->DataSet[0].String, first);
        EXPECT_EQ(set->DataSet[1].ID, "Quote");
        EXPECT_EQ(set->DataSet[1].String, second);  // stored breaks stay two characters
    }
}

TEST(StringsTool, SpreadsheetErrorsNameTheLine) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    struct Case {
        const char* what;
        std::string text;
        const char* lang;
        const char* mentions;
    };
    const std::string ok = Row("A", "あ", "a");
    const Case cases[] = {
        {"five cells", ok + "\"B\",\"い\",\"b\",\"\",\"\"\n", "ja", ":2: expected 6 cells, found 5"},
        {"unclosed quote", ok + "\"B\",\"い,\"b\",\"\",\"\",\"n\"\n", "ja",
         ":2: a quoted cell is not closed"},
        {"empty key", ok + Row("", "い", "b"), "ja", ":2: the key is empty"},
        {"repeated key", ok + "\n" + Row("A", "い", "b"), "ja", ":3: key 'A' is already on line 1"},
        {"no English", ok + Row("B", "い", ""), "en", ":2: key 'B' has no English string"},
        {"no Japanese", Row("B", "", "b"), "ja", ":1: key 'B' has no Japanese string"},
    };
    for (const Case& c : cases) {
        const std::string sheet = dir.Write("sheet.csv", c.text);
        const std::string out = dir / "out.json";
        auto result = RunAuthor({"strings", "build", "--lang", c.lang, "--out", out, sheet});
        EXPECT_EQ(result.exitCode, 1) << c.what;
        EXPECT_NE(result.err.find(sheet + c.mentions), std::string::npos) << c.what << "\n" << result.err;
        // A failed build must leave no output. The cases share one output name, so a file left by
        // one would fail the later ones as well.
        EXPECT_FALSE(authortest::fs::exists(out)) << c.what;
    }
    // A row without its English string is fine for the Japanese table.
    const std::string sheet = dir.Write("ja-only.csv", ok + Row("B", "い", ""));
    // The same row failed above when the language was "en".
    EXPECT_EQ(RunAuthor({"strings", "build", "--lang", "ja", "--out", dir / "ja.json", sheet}).exitCode, 0);
}

TEST(StringsTool, FmtWritesTheStoredForm) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    // Each list entry is JSON stored inside a JSON string, so escapes are doubled twice: four
    // backslashes here become two in the inner text and one in the value, which is s, backslash,
    // n, t. The spaces and the String-before-ID order are there for fmt to change.
    const std::string in =
        dir.Write("in.json", R"({ "ListString" : [ "{\"String\":\"s\\\\nt\",\"ID\":\"k\"}" ] })");
    auto result = RunAuthor({"strings", "fmt", in, dir / "out.json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // The spaces are gone and ID comes first, while the value keeps its escapes.
    EXPECT_EQ(Read(dir / "out.json"), R"({"ListString":["{\"ID\":\"k\",\"String\":\"s\\\\nt\"}"]})");

    // The outer list is well formed, but the entry's ID is a number and it has no String.
    const std::string bad = dir.Write("bad.json", R"({"ListString":["{\"ID\":1}"]})");
    result = RunAuthor({"strings", "fmt", bad, dir / "bad-out.json"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find("bad.json: not a string table"), std::string::npos) << result.err;
    EXPECT_FALSE(authortest::fs::exists(dir / "bad-out.json"));
}

TEST(StringsTool, CheckListsTheKeysTheGameAsksFor) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    TextDataSet set;
    // Leaves out two required keys; the extra ON after the loop makes that key appear twice.
    for (const std::string& key : RequiredStringKeys())
        if (key != "mosgreen" && key != "I_varlDesc") set.DataSet.emplace_back(key, "x");
    set.DataSet.emplace_back("ON", "again");
    const std::string file = dir.Write("table.json", set.ToJson());
    auto result = RunAuthor({"strings", "check", file});
    EXPECT_EQ(result.exitCode, 1);
    // The whole text is compared, so the order counts too: missing keys first, then duplicates.
    // The report goes to standard output, unlike the error messages of build and fmt.
    EXPECT_EQ(result.out, "missing: I_varlDesc\nmissing: mosgreen\nduplicate: ON (2 entries)\n");

    // Takes off the second ON, which was added last; the two missing keys then complete the table.
    set.DataSet.pop_back();
    set.DataSet.emplace_back("mosgreen", "x");
    set.DataSet.emplace_back("I_varlDesc", "x");
    const std::string complete = dir.Write("complete.json", set.ToJson());
    result = RunAuthor({"strings", "check", complete});
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// Samples the key list from both sides: names that must be in it and names that must not. It needs
// no program, so it also runs in a browser build.
TEST(StringsTool, RequiredKeysCoverEveryKind) {
    const std::vector<std::string> keys = RequiredStringKeys();
    auto has = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    for (const char* key : {"I_WaterName", "I_ZippoDesc", "F_FoodComplete", "Nothing", "ED_GameOver",
                            "ED_ChangeTheWorld", "Weapon_High", "GameOvered", "ON", "OFF", "ChangeColor",
                            "blue", "brown", "mosgreen", "magenta", "purple"})
        EXPECT_TRUE(has(key)) << key;
    // The names with Count must stay out, and so must the empty key. "Brawn" is refused although
    // "brown" is required above, so the spelling matters.
    for (const char* key : {"I_CountName", "F_Count", "ED_Count", "Brawn", "Count", ""})
        EXPECT_FALSE(has(key)) << key;
}

}  // namespace
