/*
 * Checks the way from talk source text to a complete talk set. ReadTalkSource turns rows into
 * talks and reports errors by line, BuildTalkSet joins several sources with the numbered Random
 * pool, and CheckTalkSet compares a finished set with the IDs the game requires. The build tests
 * feed text in memory, so reading, joining and pool numbering are exercised together. The check
 * tests instead start from a nearly complete set made by hand and damage it on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "authoring/TalkSetBuilder.hpp"
#include "authoring/TalkSetChecker.hpp"
#include "authoring/TalkSourceReader.hpp"
#include "game/talk/TalkDataController.hpp"
#include "game/talk/TalkIds.hpp"
#include "support/TalkSetFixtures.hpp"

namespace {

using enum FukidashiEventType;
using Events = std::vector<FukidashiEventType>;

TEST(TalkSource, ReadsPagesShapesAndAfterEvents) {
    // The cells are ID, text, pre-event, then an optional shape and optional after-events parted
    // by spaces. Neighbouring rows with the same ID are pages of one talk, and blank lines do not
    // break the run: the three A rows make one talk of three pages.
    const char* text =
        "\xEF\xBB\xBF# a comment\n"
        "A,\"Hello, you.\\nSecond line\",0\n"
        "\n"
        "A,Loud!,1,1\n"
        "   \n"
        "A,Then,0,2,5  10\n"
        "B,\"He said \"\"hi\"\"\",4,0,\r\n";
    TalkSourceError error;
    std::optional<std::vector<SourceTalk>> talks = ReadTalkSource(text, "t.csv", &error);
    ASSERT_TRUE(talks) << error.ToString();
    ASSERT_EQ(talks->size(), 2u);
    const SourceTalk& a = (*talks)[0];
    EXPECT_EQ(a.id, "A");
    EXPECT_EQ(a.line, 2);
    ASSERT_EQ(a.pages->size(), 3u);
    EXPECT_EQ((*a.pages)[0]->Text, "Hello, you.\\nSecond line");  // stored breaks stay two characters
    EXPECT_EQ(*(*a.pages)[1]->ListPreETypes, Events{EV_ViewTitle});
    EXPECT_EQ((*a.pages)[1]->FukidashiShape, FukidashiShapeType::Hard);
    EXPECT_EQ((*a.pages)[2]->FukidashiShape, FukidashiShapeType::MokuMoku);
    // "5  10" holds two events despite the double space.
    EXPECT_EQ(*(*a.pages)[2]->ListAfterETypes, (Events{EV_FloweBase, EV_StopEffect}));
    // This refers into talks, which stays untouched by the loop below because each result there is
    // a temporary.
    const Page& b = *(*talks)[1].pages->front();
    // A quoted cell may end the line, hold an escaped quote at its edges, or be empty.
    for (const char* fine : {"A,\"\"\"P\"\"\",0", "A,\"\",0", "A,x,\"0\"\r"})
        EXPECT_TRUE(ReadTalkSource(fine, "t.csv", &error)) << fine << ": " << error.ToString();
    EXPECT_EQ(b.Text, "He said \"hi\"");
    EXPECT_EQ(*b.ListPreETypes, Events{EV_InvisibleDetailView});
    // An empty last cell gives an empty list, not a null one.
    EXPECT_TRUE(b.ListAfterETypes->empty());
}

TEST(TalkSource, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        int line;
        const char* mentions;
    };
    const Case cases[] = {
        {"A,x,0\nA,y", 2, "found 2 cells"},
        {"A,x,0,0,0,0", 1, "found 6 cells"},
        {",x,0", 1, "ID is empty"},
        {"A,x,one", 1, "not a decimal integer"},
        {"A,x,11", 1, "not a page event"},
        {"A,x,16", 1, "not a page event"},
        {"A,x,-1", 1, "not a page event"},
        {"A,x,0,3", 1, "shape '3'"},
        {"A,x,0,,5", 1, "shape ''"},
        {"A,x,0,0,5 x", 1, "after-event 'x'"},
        {"A,x,0,0,11", 1, "after-event 11"},
        {"A,x,0\n# note\nB,y,0\n\nA,z,0", 5, "first run is at line 1"},
        // Quoting the runtime splitter would forgive by dropping characters.
        {"A,x,0\nP,\"\"So it means \"\"No P\"\".\"\\nBut?\",0", 2, "text after a closing quote (column 5)"},
        {"A,say \"hi\",0", 1, "a quote inside an unquoted cell (column 7)"},
        {"A,\"hi\"x,0", 1, "text after a closing quote"},
        {"A,\"open, never closed,0", 1, "not closed"},
    };
    for (const Case& c : cases) {
        // A fresh error for each case, so nothing can be left over from the one before.
        TalkSourceError error;
        EXPECT_FALSE(ReadTalkSource(c.text, "src.csv", &error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << c.text << ": " << error.message;
        EXPECT_EQ(error.ToString().rfind("src.csv:" + std::to_string(c.line) + ": ", 0), 0u)
            << error.ToString();
    }
}

// Keeps the order of the set and any repeats, so comparing with a list also checks the order.
std::vector<std::string> Ids(const TalkDataSet& set) {
    std::vector<std::string> ids;
    for (const TalkDataPtr& talk : *set.ListTalkDatas) ids.push_back(talk->ID);
    return ids;
}

std::string FixedPoolSource(bool withFallback, int skip = -1) {
    std::string text;
    for (int n = 0; n <= 100; ++n)
        if (n != 91 && n != skip) text += "Random" + std::to_string(n) + ",en " + std::to_string(n) + ",0\n";
    if (withFallback) text += "RandomFallback,en fallback,0\n";
    return text;
}

TEST(TalkBuild, JapaneseTakesTheBuiltInPool) {
    TalkBuildRequest request;
    // The language is left at its default, and the sources hold no Random talks at all.
    request.sources = {{"a.csv", "X,x,0\nY,y,0"}, {"b.csv", "Z,z,0"}};
    request.pool = TalkBuildInput{"pool.csv", "P1,p1,0\nP2,p2a,0\nP2,p2b,0,2"};
    TalkSourceError error;
    std::optional<TalkDataSet> set = BuildTalkSet(request, &error);
    ASSERT_TRUE(set) << error.ToString();
    std::vector<std::string> expected = {"X", "Y", "Z"};
    // The source talks come first, in the order given, followed by the pool. Numbers 0 to 101 need
    // no input; the two talks of the pool file are renumbered as Random102 and Random103.
    for (int n = 0; n <= 103; ++n) expected.push_back("Random" + std::to_string(n));
    EXPECT_EQ(Ids(*set), expected);
    TalkDataController controller;
    // Returns the texts of all pages of one talk, so the comparisons below check the page count as
    // well.
    auto textsOf = [&](size_t index) {
        std::vector<std::string> texts;
        for (const PagePtr& page : *(*set->ListTalkDatas)[index]->ListPages) texts.push_back(page->Text);
        return texts;
    };
    const std::vector<std::string> fallback = {controller.GetLocalTalkData(91)->front()->Text};
    // Three source talks precede the pool, so Random n sits at index 3 + n. 91 and 101 both hold
    // the fallback text.
    EXPECT_EQ(textsOf(3 + 91), fallback);
    EXPECT_EQ(textsOf(3 + 101), fallback);
    EXPECT_EQ(textsOf(3 + 30).size(), 10u);
    EXPECT_EQ(textsOf(3 + 103), (std::vector<std::string>{"p2a", "p2b"}));
    // Renumbering P2 keeps its pages whole: the shape 2 of its second row is still there.
    EXPECT_EQ((*(*set->ListTalkDatas)[3 + 103]->ListPages)[1]->FukidashiShape, FukidashiShapeType::MokuMoku);
}

TEST(TalkBuild, EnglishTakesItsFixedPoolFromTheSources) {
    TalkBuildRequest request;
    request.language = TalkLanguage::English;
    request.sources = {{"named.csv", "X,x,0"}, {"fixed.csv", FixedPoolSource(true)}};
    TalkSourceError error;
    std::optional<TalkDataSet> set = BuildTalkSet(request, &error);
    ASSERT_TRUE(set) << error.ToString();
    // One named talk plus Random0 to Random101.
    ASSERT_EQ(set->ListTalkDatas->size(), 1u + 102u);
    EXPECT_EQ((*set->ListTalkDatas)[0]->ID, "X");
    for (int n : {0, 90, 91, 100, 101}) {
        const TalkData& talk = *(*set->ListTalkDatas)[1 + static_cast<size_t>(n)];
        EXPECT_EQ(talk.ID, "Random" + std::to_string(n));
        // The source has no row for 91, yet the numbering has no hole: 91 and 101 are filled from
        // RandomFallback, and the others keep their own text.
        EXPECT_EQ(talk.ListPages->front()->Text,
                  n == 91 || n == 101 ? "en fallback" : "en " + std::to_string(n));
    }
}

TEST(TalkBuild, Errors) {
    struct Case {
        const char* what;
        TalkLanguage language;
        std::vector<TalkBuildInput> sources;
        std::optional<TalkBuildInput> pool;
        const char* where;  // file:line the message starts with
        const char* mentions;
    };
    const Case cases[] = {
        {"same ID in two sources",
         TalkLanguage::Japanese,
         {{"a.csv", "X,x,0"}, {"b.csv", "Q,q,0\nX,y,0"}},
         std::nullopt,
         "b.csv:2: ",
         "already defined at a.csv:1"},
        {"Japanese source with a pool talk",
         TalkLanguage::Japanese,
         {{"a.csv", "Random5,x,0"}},
         std::nullopt,
         "a.csv:1: ",
         "built-in"},
        {"English without its fallback",
         TalkLanguage::English,
         {{"f.csv", FixedPoolSource(false)}},
         std::nullopt,
         "f.csv: ",
         "lacks RandomFallback"},
        {"English without Random7",
         TalkLanguage::English,
         {{"f.csv", FixedPoolSource(true, 7)}},
         std::nullopt,
         "f.csv: ",
         "lacks Random7"},
        {"English with Random91",
         TalkLanguage::English,
         {{"f.csv", FixedPoolSource(true) + "Random91,x,0"}},
         std::nullopt,
         "f.csv:102: ",
         "without Random91"},
        {"English with Random150",
         TalkLanguage::English,
         {{"f.csv", FixedPoolSource(true) + "Random150,x,0"}},
         std::nullopt,
         "f.csv:102: ",
         "Random150"},
        {"Japanese source with a numbered pool ID",
         TalkLanguage::Japanese,
         {{"a.csv", "X,x,0\nRandom102,x,0"}},
         TalkBuildInput{"pool.csv", "P,p,0"},
         "a.csv:2: ",
         "Random102"},
        {"bad pool line",
         TalkLanguage::Japanese,
         {},
         TalkBuildInput{"pool.csv", "P,p,0\nP,q"},
         "pool.csv:2: ",
         "cells"},
    };
    for (const Case& c : cases) {
        TalkBuildRequest request{c.language, c.sources, c.pool};
        TalkSourceError error;
        std::optional<TalkDataSet> set = BuildTalkSet(request, &error);
        // Stops at the first case that builds, since there would be no error to look at.
        ASSERT_FALSE(set) << c.what;
        EXPECT_EQ(error.ToString().rfind(c.where, 0), 0u) << c.what << ": " << error.ToString();
        EXPECT_NE(error.message.find(c.mentions), std::string::npos) << c.what << ": " << error.message;
    }
}

TEST(TalkCheck, ListsMissingDuplicatesAndBadEvents) {
    // Starts from every required ID except two, so those two are all that can be missing.
    TalkDataSet set = talkfixture::Set({});
    for (const std::string& id : RequiredTalkIds())
        if (id != "I_Pen_1" && id != "Random150") set.ListTalkDatas->push_back(talkfixture::Talk(id, {"t"}));
    // The set already has a T_Random03, so this one makes the duplicate. It also carries the bad
    // events: 99 before its first page and 11 after its second.
    TalkDataPtr odd = talkfixture::Talk("T_Random03", {"x", "y"});
    (*odd->ListPages)[1]->ListAfterETypes->push_back(static_cast<FukidashiEventType>(11));
    (*odd->ListPages)[0]->ListPreETypes->push_back(static_cast<FukidashiEventType>(99));
    set.ListTalkDatas->push_back(odd);
    // Single quote marks around a word are fine; the doubled mark on the second page is what gets
    // reported.
    set.ListTalkDatas->push_back(talkfixture::Talk("Sign", {"A \"P\" sign", "o it means \"\"No P"}));

    TalkCheckReport report = CheckTalkSet(set);
    EXPECT_EQ(report.missing, (std::vector<std::string>{"I_Pen_1", "Random150"}));
    EXPECT_EQ(report.duplicates, std::vector<std::string>{"T_Random03 (2 talks)"});
    // Pages are numbered from 1 and reported in page order, although event 11 was added first.
    EXPECT_EQ(report.badEvents, (std::vector<std::string>{"talk 'T_Random03' page 1: pre-event 99",
                                                          "talk 'T_Random03' page 2: after-event 11"}));
    EXPECT_EQ(report.badTexts, std::vector<std::string>{"talk 'Sign' page 2: a doubled quote mark"});
    EXPECT_FALSE(report.Ok());
    EXPECT_NE(report.ToText().find("bad text: talk 'Sign' page 2"), std::string::npos);
    EXPECT_NE(report.ToText().find("missing: I_Pen_1\n"), std::string::npos);

    // Removes the two talks added last, Sign and the odd T_Random03. Adding the two missing IDs
    // then makes the set complete, and their place at the end does not matter.
    set.ListTalkDatas->pop_back();
    set.ListTalkDatas->pop_back();
    set.ListTalkDatas->push_back(talkfixture::Talk("I_Pen_1", {"t"}));
    set.ListTalkDatas->push_back(talkfixture::Talk("Random150", {"t"}));
    EXPECT_TRUE(CheckTalkSet(set).Ok()) << CheckTalkSet(set).ToText();
}

TEST(TalkCheck, RequiredIdsFollowTheSelectionTables) {
    const std::vector<std::string> ids = RequiredTalkIds();
    auto has = [&](const std::string& id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // These include the last number of several series, such as I_Water_4, T_Random13 and
    // Random203.
    for (const char* id :
         {"I_Water_4", "I_AirCleaner_3", "I_Pen_1", "I_Flower_4", "I_Flower_5", "T_RewoarAD_Fail",
          "T_RewardAD_Success3", "T_Random13", "Random0", "Random203", "T_Opening03", "F_FoodComplete",
          "ED_GameOverText", "ED_ChangeTheWorldText", "Purple1", "Recovery02"})
        EXPECT_TRUE(has(id)) << id;
    // Most of these are one step past the end of a series, such as I_Water_5 and Random204.
    // I_Flower_3 shows that a series need not be continuous, since 4 and 5 are required. The count
    // IDs must not be asked for.
    for (const char* id : {"I_Water_5", "I_Pen_2", "I_Flower_3", "Random204", "T_Random14", "Count0",
                           "I_Count_0", "ED_CountText", "F_Count"})
        EXPECT_FALSE(has(id)) << id;
}

}  // namespace
