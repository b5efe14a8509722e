/*
 * Checks how talk CSV text becomes pages and how the built-in talks are served. The first half
 * converts small texts into a map from ID to page list, merges two such maps, and turns text
 * assets into numbered talks; bad input must give a null result, a line number and one logged
 * error. The second half reads the built-in talks by index, counts their pages and compares them
 * with the CSV they are generated from. The controller is built anew in each test, so no state
 * passes between them.
 */
#include <gtest/gtest.h>

#include <map>

#include "authoring/TalkSourceReader.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "game/talk/TalkDataController.hpp"
#include "game/talk/TalkText.hpp"

namespace {

using enum FukidashiEventType;
using Events = std::vector<FukidashiEventType>;

// Copies the page texts out in order, so a whole talk can be compared in one expectation. The list
// must not be null.
std::vector<std::string> Texts(const PageList& pages) {
    std::vector<std::string> texts;
    for (const PagePtr& page : *pages) texts.push_back(page->Text);
    return texts;
}

TEST(TalkCsv, ConsecutiveLinesFormTalks) {
    TalkDataController controller;
    // A line holds an ID, a text and a number. Neighbouring lines with the same ID become pages of
    // one talk, so these three lines give two entries, A with two pages and B with one.
    std::shared_ptr<TalkPageMap> map = controller.ConvertCsvToTalkData("A,x,0\nA,y\\nz,0\nB,z,4");
    ASSERT_TRUE(map);
    ASSERT_EQ(map->Count(), 2u);
    EXPECT_EQ(map->Entries()[0].first, "A");
    EXPECT_EQ(Texts(*map->Find("A")), (std::vector<std::string>{"x", "y\\nz"}));  // text taken as it stands
    const PagePtr b = (*map->Find("B"))->front();
    // The third cell, 4, comes back as the event that runs before the page; the list of events
    // after it exists but is empty.
    EXPECT_EQ(*b->ListPreETypes, Events{EV_InvisibleDetailView});
    EXPECT_TRUE(b->ListAfterETypes->empty());
    EXPECT_EQ(controller.ConvertCsvToTalkIDList("A,x,0\nA,y,0\nB,z,4"), (std::vector<std::string>{"A", "B"}));
}

TEST(TalkCsv, LineTerminators) {
    TalkDataController controller;
    // Covers a line feed, a carriage return with line feed, and a lone carriage return. A count of
    // 2 also shows that a final terminator does not open a third, empty line.
    for (const char* text : {"A,x,0\nB,y,0", "A,x,0\r\nB,y,0\r\n", "A,x,0\rB,y,0\r", "A,x,0\nB,y,0\n"}) {
        std::shared_ptr<TalkPageMap> map = controller.ConvertCsvToTalkData(text);
        ASSERT_TRUE(map) << text;
        EXPECT_EQ(map->Count(), 2u) << text;
    }
}

TEST(TalkCsv, RejectedTexts) {
    struct Case {
        const char* text;
        int line;
        bool cellCount;  // logged with the import's own message
    };
    // Line numbers start at 1, so the blank line in the first case is reported as 2. The number
    // cell is read strictly: a leading space is refused, and so is 99999999999, which does not fit
    // in 32 bits.
    const Case cases[] = {
        {"A,x,0\n\nB,y,0", 2, true},  // an empty line inside
        {"A,x,0\nA,x,0,,", 2, true},  // two commas too many
        {"A,x", 1, true},
        {"A,x,0,1", 1, true},
        {"A,x,0\n\n", 2, true},  // only one final terminator is free
        {",x,0", 1, false},      // empty ID
        {"A,x,zero", 1, false},  // not an integer
        {"A,x,", 1, false},
        {"A,x, 1", 1, false},
        {"A,x,99999999999", 1, false},
        {"A,x,0\nB,y,0\nA,z,0", 3, false},  // A again in a second run
    };
    TalkDataController controller;
    for (const Case& c : cases) {
        // A new capture per case keeps the counts below to this text alone.
        tp::LogCapture log;
        TalkCsvError error;
        EXPECT_FALSE(controller.ConvertCsvToTalkData(c.text, &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_EQ(log.Count(tp::LogLevel::Error, "不正なCSVデータです"), c.cellCount ? 1 : 0) << c.text;
        EXPECT_EQ(log.Count(tp::LogLevel::Error), 1) << c.text;
        // Called after the log has been counted, so anything it logs cannot upset the expectation
        // of a single error.
        EXPECT_FALSE(controller.ConvertCsvToTalkIDList(c.text)) << c.text;
    }
    EXPECT_TRUE(controller.ConvertCsvToTalkData("A,x,-3\nB,y,+4"));  // any decimal integer
}

TEST(TalkCsv, MergeAddsWhatTheFirstMapLacks) {
    TalkDataController controller;
    std::shared_ptr<TalkPageMap> a = controller.ConvertCsvToTalkData("K,a,0\nL,a,0");
    std::shared_ptr<TalkPageMap> b = controller.ConvertCsvToTalkData("K,b,0\nM,b,0");
    // Copies the list pointer, not the pages, so the check after the merge can compare identity.
    const PageList bPagesOfM = *b->Find("M");
    tp::LogCapture log;
    std::shared_ptr<TalkPageMap> merged = controller.MergeTalkData(a, b);
    // The merge works in place and returns its first argument. K keeps the page from a, L is
    // untouched and M is appended, which gives three entries in the order K, L, M.
    EXPECT_EQ(merged, a);
    ASSERT_EQ(a->Count(), 3u);
    EXPECT_EQ(Texts(*a->Find("K")), std::vector<std::string>{"a"});
    EXPECT_EQ(*a->Find("M"), bPagesOfM);  // the same list object
    EXPECT_EQ(a->Entries()[2].first, "M");
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "DicA already has key = K"), 1);

    log.Clear();
    // With a null on either side the first argument comes back as it is, so a null first map gives
    // null even though b has talks.
    EXPECT_EQ(controller.MergeTalkData(a, nullptr), a);
    EXPECT_EQ(controller.MergeTalkData(nullptr, b), nullptr);
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "MergeTalkData Dic is Null."), 2);
    EXPECT_EQ(a->Count(), 3u);
}

TEST(TalkCsv, ImportedTalksAreNumberedFrom102AcrossSources) {
    TalkDataController controller;
    auto asset = [](std::string name, std::string text) {
        return std::make_shared<const tp::TextAsset>(tp::TextAsset{std::move(name), std::move(text)});
    };
    // The middle source has two cells instead of three and is dropped, but the import goes on. A
    // and B take 102 and 103, then C from the next source takes 104.
    controller.TextAssets = {asset("one", "A,a1,0\nA,a2,0\nB,b,0"), asset("bad", "X,only two"),
                             asset("two", "C,c,0")};
    tp::LogCapture log;
    std::vector<TalkDataPtr> talks = controller.GetFromTextAsset();
    ASSERT_EQ(talks.size(), 3u);
    EXPECT_EQ(talks[0]->ID, "Random102");
    EXPECT_EQ(Texts(talks[0]->ListPages), (std::vector<std::string>{"a1", "a2"}));
    EXPECT_EQ(talks[1]->ID, "Random103");
    EXPECT_EQ(talks[2]->ID, "Random104");  // the rejected source takes no numbers
    for (const TalkDataPtr& talk : talks) {
        EXPECT_TRUE(talk->ListFlagType->empty());
        EXPECT_FALSE(talk->AutoClose);
        for (const PagePtr& page : *talk->ListPages)
            EXPECT_TRUE(page->TargetingETypes && page->TargetingETypes->empty());
    }
    EXPECT_EQ(log.Count(tp::LogLevel::Error, "'bad'"), 1);
}

TEST(BuiltinTalks, FallbackAndFreshPages) {
    TalkDataController controller;
    const std::vector<std::string> fallback = Texts(controller.GetLocalTalkData(91));
    ASSERT_EQ(fallback.size(), 1u);
    // Indexes outside the built-in range, negative ones included, give the same single page as 91
    // instead of failing.
    for (int index : {101, -1, 1000}) EXPECT_EQ(Texts(controller.GetLocalTalkData(index)), fallback) << index;
    EXPECT_EQ(controller.GetLocalTalkData(30)->size(), 10u);
    PageList first = controller.GetLocalTalkData(0), again = controller.GetLocalTalkData(0);
    // Compares page pointers: a second call must build new pages, so that changing one talk cannot
    // alter the next one handed out.
    EXPECT_NE(first->front(), again->front());
    for (const PagePtr& page : *first) {
        EXPECT_EQ(*page->ListPreETypes, Events{EV_Nothing});
        EXPECT_TRUE(page->ListAfterETypes->empty());
        EXPECT_EQ(page->FukidashiShape, FukidashiShapeType::Normal);
    }
}

TEST(BuiltinTalks, PageCountsPerTalk) {
    TalkDataController controller;
    // Groups talk indexes by page count. The loop runs upwards, so each group is in ascending
    // order, which the vector comparisons below rely on.
    std::map<size_t, std::vector<int>> byCount;
    size_t pages = 0;
    for (int n = 0; n <= TalkDataController::BuiltinTalkLast; ++n) {
        if (n == TalkDataController::BuiltinMissingIndex) continue;
        const size_t count = controller.GetLocalTalkData(n)->size();
        byCount[count].push_back(n);
        pages += count;
    }
    // The groups add up to this total: 5x1 + 7x2 + 33x3 + 40x4 + 8x5 + 2x6 + 2x7 + 8 + 9 + 10 =
    // 371 pages in 100 talks. A talk that gains or loses a page changes the total and two groups.
    EXPECT_EQ(pages, 371u);
    EXPECT_EQ(byCount[1], (std::vector<int>{3, 58, 77, 79, 85}));
    EXPECT_EQ(byCount[2].size(), 7u);
    EXPECT_EQ(byCount[3].size(), 33u);
    EXPECT_EQ(byCount[4].size(), 40u);
    EXPECT_EQ(byCount[5].size(), 8u);
    EXPECT_EQ(byCount[6], (std::vector<int>{0, 6}));
    EXPECT_EQ(byCount[7], (std::vector<int>{14, 67}));
    EXPECT_EQ(byCount[8], std::vector<int>{73});
    EXPECT_EQ(byCount[9], std::vector<int>{20});
    EXPECT_EQ(byCount[10], std::vector<int>{30});
    EXPECT_EQ(byCount.size(), 10u);
}

// The table in the program is generated from this CSV; they must not drift apart.
TEST(BuiltinTalks, TableMatchesItsSource) {
    // TP_SOURCE_DIR has to be a string literal, because it is joined to the path at compile time.
    const std::string path = TP_SOURCE_DIR "/assets/Talk/src/JP/builtin.csv";
    std::optional<std::string> text = tp::ReadWholeFile(path);
    ASSERT_TRUE(text) << path;
    TalkSourceError error;
    std::optional<std::vector<SourceTalk>> talks = ReadTalkSource(*text, path, &error);
    ASSERT_TRUE(talks) << error.ToString();
    TalkDataController controller;
    std::map<int, bool> seen;
    for (const SourceTalk& talk : *talks) {
        std::vector<std::string> expected;
        for (const PagePtr& page : *talk.pages) {
            // Works on a copy, since the CSV keeps line breaks in their stored form and the table
            // is compared with them converted.
            std::string line = page->Text;
            ConvertStoredLineBreaks(line);
            expected.push_back(line);
            EXPECT_EQ(page->FukidashiShape, FukidashiShapeType::Normal)
                << talk.id << " (built-in talks have no shapes)";
            EXPECT_EQ(*page->ListPreETypes, Events{EV_Nothing}) << talk.id;
        }
        // Dropping the six letters of "Random" leaves the index, so "Random17" gives 17. The
        // number parser would also accept trailing characters or leading zeros; rebuilding the ID
        // in the next line catches those.
        const int index = talk.id == "RandomFallback" ? 91 : std::stoi(talk.id.substr(6));
        ASSERT_TRUE(talk.id == "RandomFallback" || talk.id == "Random" + std::to_string(index)) << talk.id;
        EXPECT_EQ(Texts(controller.GetLocalTalkData(index)), expected) << talk.id;
        seen[index] = true;
    }
    // The keys are distinct indexes, so a repeated talk cannot make up for an absent one.
    EXPECT_EQ(seen.size(), 101u);  // Random0..Random100 with the fallback standing for 91
}

}  // namespace
