/*
 * Checks how localisation rows are read from and written to CSV and JSON, and how a row yields the
 * string for a language. Split cuts a record into cells, and FromCSV turns the cells into a row;
 * ToCSV goes the other way. TextData then takes the key and one string from a row. Many
 * expectations fix exact quirks of quoting, so a change to the parser shows up here first.
 */
#include "game/localize/LocalizeData.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/localize/TextData.hpp"

namespace {

namespace Lang = tp::SystemLanguage;

using Cells = std::vector<std::string>;

struct SplitCase {
    const char* line;
    Cells cells;
};
// Prints the input line in a failure message in place of the struct's bytes.
void PrintTo(const SplitCase& c, std::ostream* os) {
    *os << c.line;
}

class LocalizeSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(LocalizeSplit, ReadsTheCellsOfOneRecord) {
    EXPECT_EQ(LocalizeData::Split(GetParam().line), GetParam().cells);
}

// Raw strings keep the quotes readable; their outer parentheses are not part of the input. In
// "a"bc,d the quote after a closes the cell, b is dropped, and c is added to the same cell, giving
// ac. An empty line and a single empty quoted cell both give no cells, while two empty quoted
// cells give two.
INSTANTIATE_TEST_SUITE_P(
    Lines, LocalizeSplit,
    ::testing::Values(SplitCase{"a,,b", {"a", "", "b"}}, SplitCase{R"("x""y",z)", {"x\"y", "z"}},
                      SplitCase{"a,", {"a"}},                // no empty cell after an unquoted one
                      SplitCase{R"("a",)", {"a", ""}},       // but one after a quoted one
                      SplitCase{R"("a"b,c)", {"a", "c"}},    // the b after the closing quote is dropped
                      SplitCase{R"("a"bc,d)", {"ac", "d"}},  // only the first: the cell stays open
                      SplitCase{"", {}}, SplitCase{R"("")", {}}, SplitCase{R"("","")", {"", ""}},
                      SplitCase{"one\ntwo,three", {"one"}},  // an unquoted line feed ends the record
                      SplitCase{"\"multi\nline, text\",next", {"multi\nline, text", "next"}},
                      // A line feed right after a closing quote is dropped like any character: no new record.
                      SplitCase{"\"a\"\n\"b\"", {"ab"}},
                      SplitCase{"\"unterminated,cell", {"unterminated,cell"}},
                      SplitCase{R"("水","Water ""W""")", {"水", "Water \"W\""}}));

// The cells come out as ID, Japanese, English, Turkish, Spanish and description. Quotes are
// doubled in the English, Turkish and Spanish cells; in the other three they are written as they
// stand.
TEST(LocalizeData, ToCsvEscapesOnlyTheThreeLanguageCells) {
    LocalizeData row;
    row.ID = "K\"ey";
    row.JpStr = "「水」\"";
    row.EnStr = "say \"hi\"";
    row.TuStr = "t\"";
    row.EsStr = "e\"";
    row.Desc = "d\"";
    EXPECT_EQ(row.ToCSV(), R"("K"ey","「水」"","say ""hi""","t""","e""","d"")");
}

TEST(LocalizeData, ACsvLineWrittenByToCsvReadsBack) {
    LocalizeData row;
    row.ID = "I_WaterName";
    row.JpStr = "水";
    // The doubled backslash makes a backslash and an n, two characters that must come back
    // unchanged. The quotes and the comma test the escaping.
    row.EnStr = "Water \"clean\", cold\\nbottle";
    row.TuStr = "Su";
    row.EsStr = "Agua";
    row.Desc = "Item name";
    tp::LogCapture log;
    const LocalizeData read = LocalizeData::FromCSV(row.ToCSV());
    EXPECT_EQ(read.ID, row.ID);
    EXPECT_EQ(read.JpStr, row.JpStr);
    EXPECT_EQ(read.EnStr, row.EnStr);
    EXPECT_EQ(read.TuStr, row.TuStr);
    EXPECT_EQ(read.EsStr, "");  // the Spanish and description cells are not read
    EXPECT_EQ(read.Desc, "");
    EXPECT_TRUE(log.Lines().empty());
}

TEST(LocalizeData, FromCsvOfTooFewCellsLogsAndLeavesTheRestEmpty) {
    tp::LogCapture log;
    const LocalizeData read = LocalizeData::FromCSV(R"("K","jp")");
    EXPECT_EQ(read.ID, "K");
    EXPECT_EQ(read.JpStr, "jp");
    EXPECT_EQ(read.EnStr, "");
    // The error lists the cells that were found, written as a JSON array.
    EXPECT_EQ(log.Count(tp::LogLevel::Error, R"(["K","jp"])"), 1);
}

TEST(LocalizeData, DoubledQuotesTurnIntoLineFeedsWhenUndone) {
    // Each pair of quotes becomes one line feed, so four in a row give two, and the single quote
    // at the end stays. Escaping doubles each quote, so undoing it does not restore the original
    // text.
    EXPECT_EQ(LocalizeData::DQuoteEscapeUndo(R"(a""b""""c")"), "a\nb\n\nc\"");
    EXPECT_EQ(LocalizeData::DQuoteEscape(R"(a"b"")"), R"(a""b"""")");
    // A Split cell has single quotes already, so only quotes that stood doubled in the text become breaks.
    EXPECT_EQ(LocalizeData::FromCSV(R"("k","j","a""""b","t")").EnStr, "a\nb");
}

TEST(LocalizeData, ThreeColumnLinesGiveANameAndADescriptionRow) {
    tp::LogCapture log;
    // The first cell gets the suffix Name for one row and Desc for the other, and the second and
    // third cells become their Japanese strings. The comma inside the quotes does not split the
    // description.
    const auto rows = LocalizeData::FromCSV3Conumn(R"(I_Water,水,"きれいな水, 冷たい")");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].ID, "I_WaterName");
    EXPECT_EQ(rows[0].JpStr, "水");
    EXPECT_EQ(rows[1].ID, "I_WaterDesc");
    EXPECT_EQ(rows[1].JpStr, "きれいな水, 冷たい");
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(LocalizeData::FromCSV3Conumn("a,b,c,d").size(), 2u);  // extra cells ignored, with an error
    EXPECT_EQ(log.Count(tp::LogLevel::Error), 1);
    EXPECT_TRUE(LocalizeData::FromCSV3Conumn("a,b").empty());
    // Must stop the test on failure, because the next line takes the last entry of the log.
    ASSERT_EQ(log.Count(tp::LogLevel::Error), 2);
    EXPECT_EQ(log.Lines().back().message, "");
}

TEST(LocalizeData, DataCloneAndJson) {
    LocalizeData row;
    row.ID = "ON";
    row.Desc = "toggle";
    row.EnStr = "On";
    row.JpStr = "オン";
    row.TuStr = "Açık";
    row.EsStr = "Sí";
    EXPECT_EQ(row.Data(Lang::English), "On");
    // The row has Turkish and Spanish strings, yet these languages get the Japanese one, as does
    // an unknown value such as -1. Of the languages tried, English alone has its own string.
    for (int language :
         {Lang::Japanese, Lang::Chinese, Lang::Spanish, Lang::Turkish, Lang::ChineseSimplified, -1})
        EXPECT_EQ(row.Data(language), "オン") << language;

    // The clone carries four of the six fields; the Turkish and Spanish strings stay empty
    // although the source has them.
    const LocalizeData clone = row.Clone();
    EXPECT_EQ(clone.ID, "ON");
    EXPECT_EQ(clone.Desc, "toggle");
    EXPECT_EQ(clone.EnStr, "On");
    EXPECT_EQ(clone.JpStr, "オン");
    EXPECT_EQ(clone.TuStr, "");
    EXPECT_EQ(clone.EsStr, "");

    EXPECT_EQ(row.ToJson(),
              R"({"ID":"ON","Desc":"toggle","EnStr":"On","JpStr":"オン","TuStr":"Açık","EsStr":"Sí"})");
    const auto back = LocalizeData::FromJson(row.ToJson());
    ASSERT_TRUE(back.has_value());
    // Comparing the JSON texts covers all six fields at once. Input that is valid JSON but an
    // array gives no row.
    EXPECT_EQ(back->ToJson(), row.ToJson());
    EXPECT_FALSE(LocalizeData::FromJson("[1]").has_value());
}

TEST(TextData, TakesTheRowsKeyAndTheStringOfTheLanguage) {
    LocalizeData row;
    row.ID = "ON";
    row.EnStr = "On";
    row.JpStr = "オン";
    EXPECT_EQ(TextData(&row, Lang::English).String, "On");
    EXPECT_EQ(TextData(&row, Lang::Japanese).String, "オン");
    EXPECT_EQ(TextData(&row, Lang::Japanese).ID, "ON");

    tp::LogCapture log;
    // A null row is allowed: it is logged as an error and leaves the key empty.
    const TextData none(nullptr, 10);
    EXPECT_EQ(none.ID, "");
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "data is null"), 1);
}

}  // namespace
