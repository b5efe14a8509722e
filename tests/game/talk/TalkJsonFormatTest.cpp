/*
 * Pins down the JSON text that talks are written as and what comes back when it is read. The
 * format nests text in text: a set holds its talks as JSON strings and a talk holds its pages as
 * JSON strings, so each level escapes the one inside it again. One example talk with two pages is
 * built in code and compared with literals for the pages and the talk, and with a data file for
 * the set. The other tests send small values through writing and reading to show which of them
 * change on the way and which input is refused.
 */
#include <gtest/gtest.h>

#include "engine/resources/Resources.hpp"
#include "game/talk/PageSerializer.hpp"
#include "game/talk/TalkDataSerializer.hpp"
#include "game/talk/TalkDataSet.hpp"

namespace {

using enum FukidashiEventType;

// The two pages and the talk of the format's worked example.
constexpr std::string_view kPage1 =
    R"({"Text":"Thanks.","ListPreETypes":[0],"ListAfterETypes":[],"Speaker":0,"FukidashiShape":0,"ChasePosition":true,"ChasePositionY":0.5,"ChaseCursol":true,"ZoomCharactor":0,"ZoomLevel":0,"TargetCharactor":0,"TargetingETypes":[]})";
// A line break is stored in a page as two characters, a backslash and an n. JSON escapes the
// backslash, so the page's text shows two backslashes before the n.
constexpr std::string_view kPage2 =
    R"({"Text":"Line one\\nLine two","ListPreETypes":[0],"ListAfterETypes":[5],"Speaker":0,"FukidashiShape":1,"ChasePosition":false,"ChasePositionY":1.5,"ChaseCursol":true,"ZoomCharactor":0,"ZoomLevel":0,"TargetCharactor":0,"TargetingETypes":[]})";
// Both pages again, now as strings inside the talk: their quotes gain a backslash and their
// backslashes are doubled, so the pair in the second page has four here. When a page literal
// changes, this one and the set's data file must change with it.
constexpr std::string_view kTalk =
    R"({"ID":"I_Water_1","ListFlagType":[],"ListPagesString":["{\"Text\":\"Thanks.\",\"ListPreETypes\":[0],\"ListAfterETypes\":[],\"Speaker\":0,\"FukidashiShape\":0,\"ChasePosition\":true,\"ChasePositionY\":0.5,\"ChaseCursol\":true,\"ZoomCharactor\":0,\"ZoomLevel\":0,\"TargetCharactor\":0,\"TargetingETypes\":[]}","{\"Text\":\"Line one\\\\nLine two\",\"ListPreETypes\":[0],\"ListAfterETypes\":[5],\"Speaker\":0,\"FukidashiShape\":1,\"ChasePosition\":false,\"ChasePositionY\":1.5,\"ChaseCursol\":true,\"ZoomCharactor\":0,\"ZoomLevel\":0,\"TargetCharactor\":0,\"TargetingETypes\":[]}"],"AutoClose":false,"QAInfoSerialized":""})";

// A file that can't be read yields empty text, which the backslash check in the writing test and
// the parse in the reading test both turn into a failure.
std::string WorkedExampleSet() {
    return tp::ReadWholeFile(TP_SOURCE_DIR "/tests/game/talk/data/worked-example-set.json").value_or("");
}

// Sets only the members where the example departs from what Page(text, event) gives. The rest of
// the literals, such as ChaseCursol true and ZoomLevel 0, therefore checks that constructor's
// defaults too.
TalkDataPtr WorkedExampleTalk() {
    auto first = std::make_shared<Page>("Thanks.", EV_Nothing);
    first->ChasePosition_Y = 0.5f;
    auto second = std::make_shared<Page>("Line one\\nLine two", EV_Nothing);
    second->FukidashiShape = FukidashiShapeType::Hard;
    second->ListAfterETypes->push_back(EV_FloweBase);
    second->ChasePositon = false;
    second->ChasePosition_Y = 1.5f;
    return TalkData::Builder::Instance().SetID("I_Water_1").AddPage(first).AddPage(second).BuildTalkData();
}

TEST(TalkJsonFormat, WorkedExampleIsWrittenExactlyAtEveryLevel) {
    TalkDataPtr talk = WorkedExampleTalk();
    EXPECT_EQ((*talk->ListPages)[0]->ToJson(), kPage1);
    EXPECT_EQ((*talk->ListPages)[1]->ToJson(), kPage2);
    EXPECT_EQ(talk->ToJson(), kTalk);
    TalkDataSet set;
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>(std::vector<TalkDataPtr>{talk});
    const std::string expected = WorkedExampleSet();
    // The pair has one backslash in memory, two in the page, four in the talk and eight in the
    // set. Looking for eight first stops the test if the file is missing or has lost its escaping,
    // before the comparison puts the blame on the writer.
    ASSERT_NE(expected.find(std::string(8, '\\') + "n"), std::string::npos);
    EXPECT_EQ(set.ToJson(), expected);
}

TEST(TalkJsonFormat, WorkedExampleReadsBackWithRealLineBreaks) {
    std::string error;
    std::optional<TalkDataSet> set = TalkDataSet::CreateFromJson(WorkedExampleSet(), &error);
    ASSERT_TRUE(set) << error;
    ASSERT_EQ(set->ListTalkDatas->size(), 1u);
    const TalkData& talk = *set->ListTalkDatas->front();
    EXPECT_EQ(talk.ID, "I_Water_1");
    ASSERT_EQ(talk.ListPages->size(), 2u);
    const Page& second = *(*talk.ListPages)[1];
    // The text that was written held a backslash and an n. Reading turns that pair into a real
    // line feed, so a text can differ before writing and after reading.
    EXPECT_EQ(second.Text, "Line one\nLine two");
    EXPECT_EQ(second.FukidashiShape, FukidashiShapeType::Hard);
    EXPECT_FALSE(second.ChasePositon);
    EXPECT_EQ(second.ChasePosition_Y, 1.5f);
    EXPECT_EQ(*second.ListAfterETypes, std::vector<FukidashiEventType>{EV_FloweBase});
    EXPECT_EQ((*talk.ListPages)[0]->ChasePosition_Y, 0.5f);
}

TEST(TalkJsonFormat, LineBreaksInPageTexts) {
    struct Case {
        std::string stored;
        std::string read;
    };
    const Case cases[] = {
        {"a\\nb\\nc", "a\nb\nc"},  // every stored pair becomes a line feed
        {"a\nb", "a\nb"},          // a real line feed is written escaped and reads back unchanged
        {"no breaks", "no breaks"},
        {"\\\\n", "\\\n"},  // a backslash before the pair stays a backslash
    };
    for (const Case& c : cases) {
        Page page(c.stored, EV_Nothing);
        const std::string json = page.ToJson();
        // A raw line feed in the output would mean indented JSON or an unescaped character from
        // the text; the second case stores one to provoke that.
        EXPECT_EQ(json.find('\n'), std::string::npos) << "compact: " << json;
        PagePtr read = Page::CreateFromJson(json);
        ASSERT_TRUE(read) << json;
        EXPECT_EQ(read->Text, c.read) << json;
    }
}

TEST(TalkJsonFormat, WritingAPageWithoutTargetingGivesItAnEmptyList) {
    Page page("t", EV_ViewTitle);
    ASSERT_FALSE(page.TargetingETypes);
    EXPECT_NE(page.ToJson().find(R"("TargetingETypes":[])"), std::string::npos);
    // ToJson has replaced the null list in the page itself and not just in the output, so a null
    // test on TargetingETypes gives another answer once the page has been written.
    ASSERT_TRUE(page.TargetingETypes);
    EXPECT_TRUE(page.TargetingETypes->empty());
}

TEST(TalkJsonFormat, UnstoredTalkFieldsAreLostAndQAInfoIsAlwaysEmpty) {
    struct Noop {
        void Run() {}
    } noop;
    TalkDataPtr talk = TalkData::Builder::Instance().SetID("T").SetUntouchable(true).SetAutoClose(true).BuildTalkData();
    talk->AddTalkFinishEvent(TalkAction::Bind<&Noop::Run>(&noop));
    TalkDataPtr read = TalkData::CreateFromJson(talk->ToJson());
    ASSERT_TRUE(read);
    // Untouchable and AutoClose were both set to true, but only AutoClose has a place in the JSON,
    // so Untouchable falls back to false.
    EXPECT_FALSE(read->Untouchable);
    EXPECT_TRUE(read->AutoClose);
    EXPECT_TRUE(read->ListTalkFinishEvent->empty());

    // Reading accepts a QAInfoSerialized with content, but writing the same talk puts an empty
    // string there, so one round trip drops the content.
    TalkDataPtr withQa = TalkData::CreateFromJson(R"({"ID":"Q","QAInfoSerialized":"something"})");
    ASSERT_TRUE(withQa);
    EXPECT_NE(withQa->ToJson().find(R"("QAInfoSerialized":"")"), std::string::npos);
}

TEST(TalkJsonFormat, FloatsReadBackAsTheSameFloat) {
    for (float y : {0.1f, -3.75f, 1e-7f, 123456.78f, 0.0f}) {
        Page page("f", EV_Nothing);
        page.ChasePosition_Y = y;
        PagePtr read = Page::CreateFromJson(page.ToJson());
        ASSERT_TRUE(read);
        // The comparison is exact, so the number must be written with enough digits to single out
        // one float: 123456.78f cut to six digits would read back as 123457.
        EXPECT_EQ(read->ChasePosition_Y, y) << page.ToJson();
    }
}

TEST(TalkJsonFormat, SortKeepsTheFirstOfEachIdInIdOrder) {
    TalkDataPtr b1 = TalkData::Builder::Instance().SetID("B").BuildTalkData();
    TalkDataPtr a = TalkData::Builder::Instance().SetID("A").BuildTalkData();
    TalkDataPtr b2 = TalkData::Builder::Instance().SetID("B").BuildTalkData();
    TalkDataSet set;
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>(std::vector<TalkDataPtr>{b1, a, b2});
    set.Sort();
    ASSERT_EQ(set.ListTalkDatas->size(), 2u);
    // From B, A, B the sort leaves A and the first B. Pointers are compared, which tells b1 from
    // b2 although both had the same ID.
    EXPECT_EQ((*set.ListTalkDatas)[0], a);
    EXPECT_EQ((*set.ListTalkDatas)[1], b1);
    // The duplicate is not just taken off the list: its ID is overwritten, and whoever still holds
    // that talk sees it.
    EXPECT_EQ(b2->ID, "ERROR!");

    TalkDataSet empty;
    empty.Sort();  // no list: nothing to do
    EXPECT_FALSE(empty.ListTalkDatas);
}

TEST(TalkJsonFormat, EmptySetRoundTrips) {
    TalkDataSet set;
    // A set whose list was never made is written like one without talks. Reading gives a real,
    // empty list, so null does not survive the round trip.
    EXPECT_EQ(set.ToJson(), R"({"ListTalkDatasString":[]})");
    std::optional<TalkDataSet> read = TalkDataSet::CreateFromJson(set.ToJson());
    ASSERT_TRUE(read);
    ASSERT_TRUE(read->ListTalkDatas);
    EXPECT_TRUE(read->ListTalkDatas->empty());
}

TEST(TalkJsonFormat, ReadingFailsWholeOnAnyBadLevel) {
    struct Case {
        const char* what;
        std::string json;
        const char* errorMentions;
    };
    const std::string goodPage = std::string(kPage1);
    // Wraps one talk in an otherwise valid set, as talkOf does for a page, so a case built with
    // them has its fault at one level only.
    auto setOf = [](const std::string& talkJson) {
        return tp::JsonDump(tp::Json{{"ListTalkDatasString", tp::Json::array({talkJson})}});
    };
    auto talkOf = [](const std::string& pageJson) {
        return tp::JsonDump(tp::Json{{"ID", "T"}, {"ListPagesString", tp::Json::array({pageJson})}});
    };
    // Messages count talks and pages from 1. 4294967296 is 2 to the power of 32, one more than 32
    // bits can hold. In the last case the first talk is good and still no set comes back: the
    // caller gets all the talks or none.
    const Case cases[] = {
        {"not JSON", "{\"ListTalkDatasString\":[", "not JSON"},
        {"not an object", "[1,2]", "not a JSON object"},
        {"another file", R"({"ListString":[]})", "ListTalkDatasString"},
        {"talks not strings", R"({"ListTalkDatasString":[1]})", "ListTalkDatasString"},
        {"talk not JSON", setOf("{oops"), "talk 1"},
        {"pages not strings", setOf(R"({"ID":"T","ListPagesString":[{}]})"), "ListPagesString"},
        {"page not JSON", setOf(talkOf("nope")), "page 1"},
        {"page member of another type", setOf(talkOf(R"({"Text":5})")), "Text"},
        {"event list not integers", setOf(talkOf(R"({"ListPreETypes":["x"]})")), "ListPreETypes"},
        {"integer too large", setOf(talkOf(R"({"ZoomLevel":4294967296})")), "ZoomLevel"},
        {"second talk bad", tp::JsonDump(tp::Json{{"ListTalkDatasString", {talkOf(goodPage), "[]"}}}), "talk 2"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TalkDataSet::CreateFromJson(c.json, &error)) << c.what;
        EXPECT_NE(error.find(c.errorMentions), std::string::npos) << c.what << ": " << error;
    }
}

TEST(TalkJsonFormat, MissingMembersTakeTheirDefaults) {
    PagePtr page = Page::CreateFromJson("{}");
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->ChasePositon);
    EXPECT_TRUE(page->ChaseCursol);
    // Lists absent from the JSON come back empty, not null, and that includes TargetingETypes,
    // which Page(text, event) leaves null.
    EXPECT_TRUE(page->ListPreETypes && page->ListPreETypes->empty());
    EXPECT_TRUE(page->TargetingETypes && page->TargetingETypes->empty());
}

}  // namespace
