/*
 * Follows a string table from JSON text through TextDataSet into the dictionary of TextLoader,
 * where GetString and ReplaceString look texts up. The loader is one shared instance, so tests
 * that expect no table yet depend on the TextLoaderReset in the fixture. The scene fixture adds a
 * TextAssetReferer with one table per language, from which LoadData picks the one to parse.
 */
#include "game/localize/TextLoader.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/localize/InGameFilePath.hpp"
#include "game/localize/TextAssetReferer.hpp"
#include "game/localize/TextDataSet.hpp"
#include "game/localize/TextDataSetSerializer.hpp"
#include "support/GameFixture.hpp"

namespace {

using game_test::TextLoaderReset;

namespace Lang = tp::SystemLanguage;

// Each element of ListString is itself a JSON object stored as a string, which is why the inner
// quotes are escaped. This one maps the key ON to the text Sample.
constexpr const char* kSample = R"({"ListString":["{\"ID\":\"ON\",\"String\":\"Sample\"}"]})";

std::shared_ptr<const tp::TextAsset> Asset(std::string text) {
    return std::make_shared<const tp::TextAsset>(tp::TextAsset{"Localize/test", std::move(text)});
}

// A one-entry table whose only key is `id`.
std::string Table(const std::string& id, const std::string& string) {
    // ToJson escapes on both levels, so callers can pass plain text.
    TextDataSet set;
    set.DataSet.push_back(TextData(id, string));
    return set.ToJson();
}

TEST(TextDataSet, TheStoredTableReadsAndWritesBackByteForByte) {
    const auto set = TextDataSet::FromJson(kSample);
    ASSERT_TRUE(set.has_value());
    ASSERT_EQ(set->DataSet.size(), 1u);
    EXPECT_EQ(set->DataSet[0].ID, "ON");
    EXPECT_EQ(set->DataSet[0].String, "Sample");
    // Equal bytes also pin down the member order, ID before String, and the lack of spaces between
    // tokens.
    EXPECT_EQ(set->ToJson(), kSample);

    // Stored line breaks, quotes, backslashes and Japanese survive the two levels of nesting.
    TextDataSet rich;
    // The literal holds a backslash followed by the letter n, not a line feed. The table keeps
    // that pair as it is; turning it into a line break is left to the lookup in TextLoader.
    rich.DataSet.push_back(TextData("K", "行1\\n\"引用\" \\ end"));
    rich.DataSet.push_back(TextData("", ""));
    const std::string json = rich.ToJson();
    const auto back = TextDataSet::FromJson(json);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->DataSet[0].String, "行1\\n\"引用\" \\ end");
    EXPECT_EQ(back->ToJson(), json);
    // With one level of nesting undone, the element is the inner object's text, where quotes and
    // backslashes are escaped once.
    EXPECT_EQ(TextDataSetSerializer(rich).ListString[0], R"({"ID":"K","String":"行1\\n\"引用\" \\ end"})");
}

TEST(TextDataSet, TextsThatAreNotAStringTableAreRefusedWithAReason) {
    // The cases go from the outside in: text that is no JSON object, a missing or mistyped
    // ListString, then elements that do not parse, are no object, or hold a member that is not a
    // string. A null String is refused, unlike a missing one.
    for (const char* text :
         {"", "not json", "[]", R"({"ListStrings":[]})", R"({"ListString":"x"})", R"({"ListString":[1]})",
          R"({"ListString":["not json"]})", R"({"ListString":["[1]"]})", R"({"ListString":["{\"ID\":3}"]})",
          R"({"ListString":["{\"ID\":\"a\",\"String\":null}"]})"}) {
        // Fresh for each text, so a reason left by the previous case cannot pass for a new one.
        std::string error;
        EXPECT_FALSE(TextDataSet::FromJson(text, &error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // A missing member reads as the empty text, as the stored format allows.
    const auto partial = TextDataSet::FromJson(R"({"ListString":["{\"ID\":\"a\"}"]})");
    ASSERT_TRUE(partial.has_value());
    EXPECT_EQ(partial->DataSet[0].String, "");
}

class TextLoaderTest : public ::testing::Test {
protected:
    // Built anew for each test, before the test body touches the shared loader.
    TextLoaderReset reset;
    TextLoader& loader = TextLoader::Instance();
};

TEST_F(TextLoaderTest, LookupsConvertLineBreaksAndReplacePlaceholders) {
    TextDataSet set;
    set.DataSet = {TextData("Lines", "A\\nB\\n"), TextData("Twice", "[val] and [val]"),
                   TextData("Pair", "[val01]/[val02]"), TextData("Empty", "")};
    ASSERT_TRUE(loader.LoadText(set.ToJson()));
    // Starts after the load, so it holds only what the lookups log.
    tp::LogCapture log;
    EXPECT_EQ(loader.GetString("Lines"), "A\nB\n");
    EXPECT_EQ(loader.ReplaceString("Twice", "7"), "7 and 7");
    EXPECT_EQ(loader.ReplaceString("Pair", "x", "y"), "x/y");
    // A [val02] brought in by the first value is replaced as well.
    EXPECT_EQ(loader.ReplaceString("Pair", "[val02]", "y"), "y/y");
    // An empty text under a known key is not a missing key, so it brings no warning.
    EXPECT_EQ(loader.ReplaceString("Empty", "7"), "");
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(loader.ReplaceString("Missing", "7"), "");
    EXPECT_EQ(loader.ReplaceString("Missing", "7", "8"), "");
    // Two lookups give two warnings: a missing ID is reported each time, not once per key.
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "ID not exist 'Missing'"), 2);
}

TEST_F(TextLoaderTest, BeforeTheFirstLoadEveryTextIsEmptyWithoutAWord) {
    // With no dictionary at all a lookup is silent, whereas a key missing from a loaded table is
    // logged.
    tp::LogCapture log;
    EXPECT_EQ(loader.GetString("ON"), "");
    EXPECT_EQ(loader.ReplaceString("ON", "1"), "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextLoaderTest, TheFirstOfTwoEntriesWithOneKeyWins) {
    TextDataSet set;
    set.DataSet = {TextData("K", "first"), TextData("Other", "o"), TextData("K", "second")};
    tp::LogCapture log;
    ASSERT_TRUE(loader.LoadText(set.ToJson()));
    EXPECT_EQ(loader.GetString("K"), "first");
    // The duplicate is reported but does not fail the load. Of the three entries two remain, K and
    // Other.
    EXPECT_EQ(log.Count(tp::LogLevel::Error), 1);
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "ID already exists K"), 1);
    EXPECT_EQ(loader.DicText->size(), 2u);
}

TEST_F(TextLoaderTest, ATableSavedWithAByteOrderMarkLoads) {
    tp::LogCapture log;
    // These three bytes are the mark in UTF-8. LoadText has to get past them before the JSON
    // begins.
    ASSERT_TRUE(loader.LoadText(std::string("\xEF\xBB\xBF") + kSample));
    EXPECT_EQ(loader.GetString("ON"), "Sample");
    EXPECT_EQ(log.Count(tp::LogLevel::Error), 0);
}

TEST_F(TextLoaderTest, ABrokenTableReportsTheErrorAndLeavesEveryTextEmpty) {
    // A good table comes first, so that the failed load has old texts to clear.
    ASSERT_TRUE(loader.LoadText(kSample));
    ASSERT_EQ(loader.GetString("ON"), "Sample");

    tp::LogCapture log;
    std::string error;
    // The text breaks off inside the inner object, so neither level of JSON is complete.
    EXPECT_FALSE(loader.LoadText(R"({"ListString":["{\"ID\":\"ON\",)", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "String table cannot be read"), 1);
    // A failed load leaves an empty dictionary rather than none, so DicText can be read without a
    // further check.
    ASSERT_TRUE(loader.DicText.has_value());
    EXPECT_TRUE(loader.DicText->empty());
    EXPECT_EQ(loader.GetString("ON"), "");
}

// A scene with the holder of the string tables, one table per language.
class TextLoaderScene : public TextLoaderTest {
protected:
    tp::Scene scene;
    // Points to a component the scene owns, so it must not be used once a test has destroyed the
    // object.
    TextAssetReferer* holder = nullptr;

    void SetUp() override {
        holder = &scene.CreateObject("TextAssetReferer").AddComponent<TextAssetReferer>();
        holder->TextAsset_EN = Asset(Table("Lang", "English"));
        holder->TextAsset_JP = Asset(Table("Lang", "日本語"));
        holder->TextAsset_CN_Simplified = Asset(Table("Lang", "简体"));
        holder->TextAsset_CN_Traditional = Asset(Table("Lang", "繁體"));
        // LoadData and GetJson take only a language; they reach the holder through the scene set
        // here.
        loader.set_Scene(&scene);
    }
};

TEST_F(TextLoaderScene, LoadsTheTableOfTheLanguageAndEnglishForOthers) {
    struct Case {
        int language;
        const char* expected;
        // True when the language has no table of its own, so that English is used and an Info line
        // is logged.
        bool unknown;
    };
    // Chinese without a script counts as unknown, because only the Simplified and Traditional
    // values have tables. A number such as 99 takes the same way to English.
    for (const Case& c : {Case{Lang::English, "English", false}, Case{Lang::Japanese, "日本語", false},
                          Case{Lang::ChineseSimplified, "简体", false},
                          Case{Lang::ChineseTraditional, "繁體", false}, Case{Lang::Spanish, "English", true},
                          Case{Lang::Chinese, "English", true}, Case{99, "English", true}}) {
        tp::LogCapture log;
        EXPECT_TRUE(loader.LoadData(c.language));
        EXPECT_EQ(loader.GetString("Lang"), c.expected) << c.language;
        EXPECT_EQ(log.Count(tp::LogLevel::Info, "Unknown Language "), c.unknown ? 1 : 0) << c.language;
    }
    tp::LogCapture log;
    // GetJson alone logs the fallback, so the message comes from choosing the table and not from
    // parsing it.
    loader.GetJson(Lang::Spanish);
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "Unknown Language Spanish"), 1);
}

TEST_F(TextLoaderScene, WithoutAHolderOrATableTheLoadFailsAndEveryTextIsEmpty) {
    // Japanese is a known language, so its missing table fails the load instead of falling back to
    // English.
    holder->TextAsset_JP = nullptr;
    tp::LogCapture log;
    EXPECT_FALSE(loader.LoadData(Lang::Japanese));
    EXPECT_TRUE(loader.DicText->empty());

    scene.DestroyImmediate(*scene.Find("TextAssetReferer"));
    EXPECT_EQ(loader.GetJson(Lang::English), "");
    EXPECT_FALSE(loader.LoadData(Lang::English));
    EXPECT_EQ(loader.GetString("Lang"), "");
    // One error for each of the two failed LoadData calls. The direct GetJson call gives the empty
    // text without adding a third.
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "String table cannot be read"), 2);
}

TEST(InGameFilePath, NamesTheTableOfALanguage) {
    EXPECT_EQ(InGameFilePath::FileName(Lang::English), "English.json");
    EXPECT_EQ(InGameFilePath::FileName(Lang::Japanese), "Japanese.json");
    EXPECT_EQ(InGameFilePath::FileName(Lang::ChineseSimplified), "ChineseSimplified.json");
    EXPECT_EQ(InGameFilePath::DirectoryPath(Lang::ChineseTraditional, "/data"),
              "/data/Localize/ChineseTraditional");
}

}  // namespace
