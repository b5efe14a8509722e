/*
 * Drives the authoring tool's talk commands, and the usage text of its strings commands, through
 * RunAuthor and judges them by exit code, captured out and err text, and the files they write.
 * Tests that need files put their inputs in their own TempDir, run a command there, then read the
 * result back as raw text or through TalkDataSet. Exit codes carry meaning across the tests: 0 for
 * success, 1 for bad input or findings, 2 for a wrong command line.
 */
#include <gtest/gtest.h>

#include "game/talk/TalkDataSet.hpp"
#include "support/Platform.hpp"
#include "tools/AuthorRunner.hpp"

namespace {

using authortest::RunAuthor;
using authortest::TempDir;

// An unreadable file becomes the text "<missing>", so a comparison with real content fails with a
// readable message instead of throwing.
std::string Read(const std::string& path) {
    return tp::ReadWholeFile(path).value_or("<missing>");
}

// Keeps file order and duplicates, so callers can check both. A file that does not parse, or a set
// whose list pointer is null, gives an empty list, which fails a comparison with the expected ids.
std::vector<std::string> IdsIn(const std::string& path) {
    std::vector<std::string> ids;
    std::optional<TalkDataSet> set = TalkDataSet::CreateFromJson(Read(path));
    if (set && set->ListTalkDatas)
        for (const TalkDataPtr& talk : *set->ListTalkDatas) ids.push_back(talk->ID);
    return ids;
}

// Each nesting level doubles the backslashes. A line feed in a page's text is \n in the page JSON,
// two backslashes and n inside the talk, and four inside the set. Eight therefore unwrap to a
// literal backslash followed by n, and fmt is expected to turn that into a real line feed, stored
// with four.
TEST(TalkTool, FmtWritesTheWorkedExampleBackWithItsLineBreakEscaped) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    const std::string input = Read(TP_SOURCE_DIR "/tests/game/talk/data/worked-example-set.json");
    const std::string stored = std::string(8, '\\') + "n";   // backslash-n, nested three deep
    const std::string escaped = std::string(4, '\\') + "n";  // a JSON line feed, nested two deep
    // Guards the replace below: without a match, find returns npos and replace throws
    // out_of_range.
    ASSERT_NE(input.find(stored), std::string::npos);
    std::string expected = input;
    expected.replace(expected.find(stored), stored.size(), escaped);

    const std::string in = dir.Write("in.json", input);
    auto result = RunAuthor({"talk", "fmt", in, dir / "out.json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Compares the whole file, so apart from that one escape the layout, key order and spacing
    // must come back byte for byte.
    EXPECT_EQ(Read(dir / "out.json"), expected);

    // The stored form is a fixed point: formatting it again changes nothing.
    result = RunAuthor({"talk", "fmt", dir / "out.json", dir / "again.json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(Read(dir / "again.json"), expected);
}

// The input order B, A, B makes both effects visible: A must move to the front, and of the two Bs
// only the earlier may remain. The page texts differ so that the surviving B can be told apart.
TEST(TalkTool, SortKeepsTheFirstTalkOfEachId) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    auto talk = [](const char* id, const char* text) {
        return TalkData::Builder::Instance()
            .SetID(id)
            .AddPage(std::make_shared<Page>(text, FukidashiEventType::EV_Nothing))
            .BuildTalkData();
    };
    TalkDataSet set;
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>(
        std::vector<TalkDataPtr>{talk("B", "first B"), talk("A", "a"), talk("B", "second B")});
    const std::string in = dir.Write("in.json", set.ToJson());
    auto result = RunAuthor({"talk", "sort", in, dir / "out.json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::optional<TalkDataSet> sorted = TalkDataSet::CreateFromJson(Read(dir / "out.json"));
    ASSERT_TRUE(sorted);
    ASSERT_EQ(sorted->ListTalkDatas->size(), 2u);
    EXPECT_EQ((*sorted->ListTalkDatas)[0]->ID, "A");
    EXPECT_EQ((*sorted->ListTalkDatas)[1]->ID, "B");
    EXPECT_EQ((*sorted->ListTalkDatas)[1]->ListPages->front()->Text, "first B");
}

TEST(TalkTool, FromCsvKeepsIds) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    const std::string csv = dir.Write("talks.csv", "Hello,Hi there\\nfriend,0\nHello,Bye,4\nOther,x,0\n");
    auto result = RunAuthor({"talk", "from-csv", csv, dir / "out.json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(IdsIn(dir / "out.json"), (std::vector<std::string>{"Hello", "Other"}));
    std::optional<TalkDataSet> set = TalkDataSet::CreateFromJson(Read(dir / "out.json"));
    const Page& second = *(*set->ListTalkDatas->front()->ListPages)[1];
    EXPECT_EQ(second.Text, "Bye");
    // The 4 in the second Hello row arrives as this single pre-event.
    EXPECT_EQ(*second.ListPreETypes,
              std::vector<FukidashiEventType>{FukidashiEventType::EV_InvisibleDetailView});
}

TEST(TalkTool, FromCsvWithTwoCommasTooManyFailsAndWritesNothing) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    const std::string csv = dir.Write("bad.csv", "A,x,0\nA,y,0,,\n");
    auto result = RunAuthor({"talk", "from-csv", csv, dir / "new.json"});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_NE(result.err.find("不正なCSVデータです"), std::string::npos) << result.err;
    // The message must give the file and the row: row 1 is well formed, so the error belongs to
    // row 2.
    EXPECT_NE(result.err.find(csv + ":2:"), std::string::npos) << result.err;
    EXPECT_FALSE(authortest::fs::exists(dir / "new.json"));

    // An existing output stays as it was.
    const std::string old = dir.Write("old.json", "previous content");
    result = RunAuthor({"talk", "from-csv", csv, old});
    EXPECT_NE(result.exitCode, 0);
    EXPECT_EQ(Read(old), "previous content");
    // The two entries are bad.csv and old.json, so this also confirms that new.json never
    // appeared.
    EXPECT_EQ(std::distance(authortest::fs::directory_iterator(dir.path()), {}),
              2);  // no temporary left behind
}

// Every case expects exit code 1, the code for bad input, and a message precise enough to find the
// fault.
TEST(TalkTool, BadInputsFailCleanly) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    struct Case {
        const char* what;
        std::vector<std::string> args;
        const char* mentions;
    };
    // The text stops inside the array, so parsing already fails at the outermost level.
    const std::string notJson = dir.Write("broken.json", "{\"ListTalkDatasString\":[\"{\\\"ID\\\":");
    // The set and the talk both parse; only the page is wrong, with a number as its Text. The
    // expected message names each level on the way down: talk 1, id 'T', page 1.
    const std::string badPage =
        dir.Write("page.json",
                  R"({"ListTalkDatasString":["{\"ID\":\"T\",\"ListPagesString\":[\"{\\\"Text\\\":1}\"]}"]})");
    const std::string badSource = dir.Write("bad.csv", "# header\nA,x,0\nA,\"y\",zero\n");
    // Latin-1 "café" on line 3; a lone continuation byte and an overlong slash in JSON.
    const std::string latin1 = dir.Write("latin1.csv", "# header\nA,ok,0\nB,caf\xE9,0\n");
    const std::string stray = dir.Write("stray.json", "{\"ListTalkDatasString\":\n[\"\x80\"]}");
    const std::string overlong = dir.Write("overlong.csv", "A,x\xC0\xAF,0\n");
    const std::string out = dir / "out.json";
    const Case cases[] = {
        {"build from Latin-1 text",
         {"talk", "build", "--lang", "en", "--out", out, latin1},
         "latin1.csv:3: not valid UTF-8 (byte 0xE9 at column 6)"},
        {"fmt of JSON with a stray byte",
         {"talk", "fmt", stray, out},
         "stray.json:2: not valid UTF-8 (byte 0x80"},
        {"from-csv with an overlong form",
         {"talk", "from-csv", overlong, out},
         "overlong.csv:1: not valid UTF-8"},
        {"fmt of broken JSON", {"talk", "fmt", notJson, out}, "broken.json: talk set is not JSON"},
        {"fmt of a bad page", {"talk", "fmt", badPage, out}, "page.json: talk 1: talk 'T': page 1:"},
        {"sort of a missing file", {"talk", "sort", dir / "none.json", out}, "none.json: cannot read"},
        {"check of broken JSON", {"talk", "check", notJson}, "broken.json"},
        {"build with a bad line",
         {"talk", "build", "--lang", "ja", "--out", out, badSource},
         "bad.csv:3: event 'zero'"},
        {"build with a missing pool",
         {"talk", "build", "--lang", "ja", "--out", out, "--pool", dir / "nopool.csv"},
         "nopool.csv: cannot read"},
        {"from-csv of a directory", {"talk", "from-csv", dir.path().string(), out}, "cannot read"},
    };
    for (const Case& c : cases) {
        auto result = RunAuthor(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.what << "\n" << result.err;
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << c.what << "\n" << result.err;
        // All cases share one output path, so a file left by one case would make the later ones
        // fail here as well.
        EXPECT_FALSE(authortest::fs::exists(out)) << c.what;
    }
}

TEST(TalkTool, CheckReportsWhatTheGameCannotFind) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    TalkDataSet set;
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>();
    // The same id twice on purpose: it must be reported as a duplicate, yet not as missing.
    for (const char* id : {"I_Water_0", "I_Water_0"}) {
        auto page = std::make_shared<Page>("x", static_cast<FukidashiEventType>(11));
        set.ListTalkDatas->push_back(TalkData::Builder::Instance().SetID(id).AddPage(page).BuildTalkData());
    }
    // A source escape that slipped through shows on screen as two quote marks.
    auto sign = std::make_shared<Page>("o it means \"\"No P", FukidashiEventType::EV_Nothing);
    set.ListTalkDatas->push_back(TalkData::Builder::Instance().SetID("Sign").AddPage(sign).BuildTalkData());
    const std::string file = dir.Write("set.json", set.ToJson());
    auto result = RunAuthor({"talk", "check", file});
    EXPECT_EQ(result.exitCode, 1);
    // The closing line feed in the pattern makes the id match in full; without it, I_Water_10
    // would match too.
    EXPECT_NE(result.out.find("missing: I_Water_1\n"), std::string::npos);
    EXPECT_NE(result.out.find("missing: Random203\n"), std::string::npos);
    EXPECT_EQ(result.out.find("missing: I_Water_0\n"), std::string::npos);
    EXPECT_NE(result.out.find("duplicate: I_Water_0 (2 talks)\n"), std::string::npos);
    EXPECT_NE(result.out.find("bad event: talk 'I_Water_0' page 1: pre-event 11\n"), std::string::npos);
    EXPECT_NE(result.out.find("bad text: talk 'Sign' page 1: a doubled quote mark\n"), std::string::npos);
    // Single findings go to out, while the totals are looked for in err.
    EXPECT_NE(result.err.find("1 bad texts"), std::string::npos) << result.err;
}

TEST(TalkTool, BuildWritesTheNamedTalksThenThePool) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    // The quotes keep the comma inside the text of X. The comment line and the blank line must
    // yield no talk.
    const std::string named = dir.Write("named.csv", "# talks\nX,\"Hello, friend\",0,1,5\n\nY,y,0\n");
    const std::string pool = dir.Write("pool.csv", "P9,p,0\nP7,q,0\n");
    auto result =
        RunAuthor({"talk", "build", "--lang", "ja", "--out", dir / "JP.json", "--pool", pool, named});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    std::vector<std::string> expected = {"X", "Y"};
    // Pool talks lose their own ids: P9 and P7 must not appear, and two pool rows are enough for
    // Random0 to Random103. With X and Y in front, that makes 106 ids.
    for (int n = 0; n <= 103; ++n) expected.push_back("Random" + std::to_string(n));
    EXPECT_EQ(IdsIn(dir / "JP.json"), expected);
}

// Help that was asked for exits with 0 and is looked for in out; a wrong command line exits with 2
// and its message is looked for in err. No case reads or writes a talk file, so there is no
// TempDir.
TEST(TalkTool, HelpAndUsage) {
    TP_TEST_NEEDS(Programs);
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--help"}, 0, "usage: timeparcel-author talk|strings"},
        {{"talk", "--help"}, 0, "usage: timeparcel-author talk COMMAND"},
        {{"talk", "fmt", "--help"}, 0, "talk fmt IN OUT"},
        {{"talk", "sort", "--help"}, 0, "talk sort IN OUT"},
        {{"talk", "from-csv", "--help"}, 0, "talk from-csv CSV OUT"},
        {{"talk", "build", "--help"}, 0, "talk build --lang ja|en"},
        {{"talk", "check", "--help"}, 0, "talk check FILE"},
        {{"strings", "--help"}, 0, "usage: timeparcel-author strings COMMAND"},
        {{"strings", "fmt", "--help"}, 0, "strings fmt IN OUT"},
        {{"strings", "build", "--help"}, 0, "strings build --lang ja|en"},
        {{"strings", "check", "--help"}, 0, "strings check FILE"},
        {{}, 2, "usage:"},
        {{"talks"}, 2, "unknown command 'talks'"},
        {{"talk", "format"}, 2, "unknown talk command 'format'"},
        {{"talk", "fmt", "only-one"}, 2, "usage: timeparcel-author talk fmt"},
        {{"talk", "build", "--lang", "fr", "--out", "x"}, 2, "--lang ja|en"},
        {{"talk", "build", "--lang", "ja"}, 2, "--out FILE"},
        {{"talk", "build", "--lang", "ja", "--out", "x", "--colour", "red"}, 2, "unknown option --colour"},
        {{"talk", "build", "--lang", "ja", "--out"}, 2, "needs a value"},
        {{"strings", "build", "--lang", "ja"}, 2, "usage:"},
    };
    for (const Case& c : cases) {
        auto result = RunAuthor(c.args);
        std::string line;
        // Rebuilds the command line so that a failure shows which case it came from.
        for (const std::string& a : c.args) line += a + " ";
        EXPECT_EQ(result.exitCode, c.exitCode) << line << "\n" << result.err;
        EXPECT_NE((c.exitCode == 0 ? result.out : result.err).find(c.mentions), std::string::npos)
            << line << "\n"
            << result.out << result.err;
    }
}

}  // namespace
