/*
 * Checks how talk sets are loaded and how single talks are looked up. Loading reads a text asset
 * into the set and its map by ID, either from a given asset or from the one chosen by language; a
 * load that fails reports it and leaves the earlier set in use. A lookup hands out a copy of the
 * talk with line breaks converted and "[val]" filled in when a value is given. Callers may
 * therefore change a talk freely and keep it across later loads.
 */
#include <gtest/gtest.h>

#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "support/TalkSetFixtures.hpp"

namespace {

using talkfixture::Asset;
using talkfixture::Set;
using talkfixture::Talk;

namespace Lang = tp::SystemLanguage;

TEST(TalkDataManager, DuplicateIdKeepsTheFirstAndWarnsOnce) {
    TalkDataManager manager;
    tp::LogCapture log;
    // The asset is a temporary passed by plain pointer, so lookups after this statement must work
    // from what was loaded and not from the asset.
    ASSERT_TRUE(manager.LoadTalkData(
        Asset("dup", Set({Talk("X", {"first"}), Talk("Y", {"y"}), Talk("X", {"second"})})).get()));
    EXPECT_EQ(log.Count(tp::LogLevel::Warning), 1);
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "ID already exist. X"), 1);
    EXPECT_EQ(manager.GetTalkData("X")->ListPages->front()->Text, "first");
    EXPECT_EQ(manager.LoadedSet().ListTalkDatas->size(), 3u);  // the set keeps stored order, duplicates too
}

TEST(TalkDataManager, MissingOrEmptyIdGivesNoTalkSilently) {
    TalkDataManager manager;
    manager.LoadTalkData(Asset("s", Set({Talk("A", {"a"})})).get());
    // Starts after the load, so the empty log below speaks for the lookups alone.
    tp::LogCapture log;
    EXPECT_EQ(manager.GetTalkData(""), nullptr);
    EXPECT_EQ(manager.GetTalkData("B"), nullptr);
    EXPECT_EQ(manager.GetTalkData("B", "3"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
    TalkDataManager empty;  // nothing loaded yet
    EXPECT_EQ(empty.GetTalkData("A"), nullptr);
}

TEST(TalkDataManager, EveryLookupIsAFreshCopy) {
    // The action needs an object and a method to bind to; nothing here runs it.
    struct Noop {
        void Run() {}
    } noop;
    TalkDataManager manager;
    manager.LoadTalkData(Asset("s", Set({Talk("A", {"a"})})).get());
    TalkDataPtr first = manager.GetTalkData("A");
    TalkDataPtr second = manager.GetTalkData("A");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // Changes the copy at three depths: its callbacks, its flags and the text inside a page. The
    // second talk was fetched before the changes and the third after them, so both earlier copies
    // and the stored talk are shown to share nothing with it.
    first->AddTalkFinishEvent(TalkAction::Bind<&Noop::Run>(&noop));
    first->AddFlag(FlagType::F_LetterPen);
    first->ListPages->front()->Text = "changed";
    EXPECT_TRUE(second->ListTalkFinishEvent->empty());
    EXPECT_TRUE(second->ListFlagType->empty());
    TalkDataPtr third = manager.GetTalkData("A");
    EXPECT_TRUE(third->ListTalkFinishEvent->empty());
    EXPECT_TRUE(third->ListFlagType->empty());
    EXPECT_EQ(third->ListPages->front()->Text, "a");
}

TEST(TalkDataManager, LookupsMakeLineBreaksRealAndFillInValues) {
    TalkDataManager manager;
    // In these literals "\\n" is a backslash followed by the letter n, the stored form of a line
    // break.
    manager.LoadTalkData(Asset("s", Set({Talk("A", {"one\\ntwo\\nthree", "plain"}),
                                         Talk("V", {"[val] and [val]", "page two [val]", "[va l]"})}))
                             .get());
    // A talk put into the map directly still has its stored breaks: the lookup converts them.
    manager.DicTalkData["Direct"] = Talk("Direct", {"x\\ny"});

    TalkDataPtr a = manager.GetTalkData("A");
    EXPECT_EQ((*a->ListPages)[0]->Text, "one\ntwo\nthree");
    EXPECT_EQ((*a->ListPages)[1]->Text, "plain");
    EXPECT_EQ(manager.GetTalkData("Direct")->ListPages->front()->Text, "x\ny");

    // The value goes into each marker on each page, twice on the first one. The marker must match
    // exactly, so "[va l]" stays.
    TalkDataPtr v = manager.GetTalkData("V", "3");
    EXPECT_EQ((*v->ListPages)[0]->Text, "3 and 3");
    EXPECT_EQ((*v->ListPages)[1]->Text, "page two 3");
    EXPECT_EQ((*v->ListPages)[2]->Text, "[va l]");
    // A replacement that itself holds "[val]" is not replaced again.
    EXPECT_EQ((*manager.GetTalkData("V", "[val]")->ListPages)[0]->Text, "[val] and [val]");
}

TEST(TalkDataManager, LanguageChoosesTheSet) {
    TalkDataManager manager;
    // Both Chinese sets are filled in so that choosing one would show up as a different text.
    // English has its own set; the other languages tried, and the unknown value -1, get the
    // Japanese one.
    manager.JPJson = Asset("JP", Set({Talk("Lang", {"ja"})}));
    manager.EnJson = Asset("EN", Set({Talk("Lang", {"en"})}));
    manager.CN_Simplified_Json = Asset("CNS", Set({Talk("Lang", {"cns"})}));
    manager.CN_Traditional_Json = Asset("CNT", Set({Talk("Lang", {"cnt"})}));
    struct Case {
        int language;
        const char* text;
    };
    for (const Case& c : {Case{Lang::English, "en"}, Case{Lang::Japanese, "ja"},
                          Case{Lang::ChineseSimplified, "ja"}, Case{Lang::ChineseTraditional, "ja"},
                          Case{Lang::Chinese, "ja"}, Case{Lang::Spanish, "ja"}, Case{-1, "ja"}}) {
        ASSERT_TRUE(manager.LoadTalkData(c.language));
        EXPECT_EQ(manager.GetTalkData("Lang")->ListPages->front()->Text, c.text) << c.language;
    }
}

TEST(TalkDataManager, BadResourceLeavesThePreviousSetInUse) {
    TalkDataManager manager;
    ASSERT_TRUE(manager.LoadTalkData(Asset("good", Set({Talk("A", {"a"})})).get()));
    TalkDataPtr before = manager.GetTalkData("A");
    // These fail at different points: no text, text that is not JSON, a broken talk inside a
    // readable list, and an object without the list. One error naming the asset is expected each
    // time, and talk A must still be found.
    for (const char* text : {"", "not json", "{\"ListTalkDatasString\":[\"{broken\"]}", "{}"}) {
        tp::LogCapture log;
        tp::TextAsset bad{"bad", text};
        EXPECT_FALSE(manager.LoadTalkData(&bad)) << text;
        EXPECT_EQ(log.Count(tp::LogLevel::Error, "bad"), 1) << text;
        ASSERT_TRUE(manager.GetTalkData("A")) << text;
    }
    tp::LogCapture log;
    // A null asset and a language whose asset is null are both refused like unreadable text,
    // without dropping the loaded set.
    EXPECT_FALSE(manager.LoadTalkData(nullptr));
    EXPECT_EQ(log.Count(tp::LogLevel::Error), 1);
    manager.EnJson = nullptr;
    EXPECT_FALSE(manager.LoadTalkData(Lang::English));
    EXPECT_EQ(manager.GetTalkData("A")->ListPages->front()->Text, "a");
    EXPECT_EQ(before->ListPages->front()->Text, "a");  // copies handed out earlier stay valid
}

TEST(TalkDataManager, ASetSavedWithAByteOrderMarkLoads) {
    TalkDataManager manager;
    tp::LogCapture log;
    const std::string set = Set({Talk("A", {"a"})}).ToJson();
    // EF BB BF is the UTF-8 byte order mark, which some editors put before the text. It has to be
    // skipped, as a JSON parser would otherwise stop at it.
    tp::TextAsset marked{"bom", "\xEF\xBB\xBF" + set};
    ASSERT_TRUE(manager.LoadTalkData(&marked));
    EXPECT_EQ(manager.GetTalkData("A")->ListPages->front()->Text, "a");
    EXPECT_EQ(log.Count(tp::LogLevel::Error), 0);
    // Only at the start: a mark anywhere else is a stray character.
    tp::TextAsset late{"late", " \xEF\xBB\xBF" + set};
    EXPECT_FALSE(manager.LoadTalkData(&late));
}

TEST(TalkDataManager, ALaterLoadReplacesTheMap) {
    TalkDataManager manager;
    manager.LoadTalkData(Asset("one", Set({Talk("A", {"a"})})).get());
    TalkDataPtr copy = manager.GetTalkData("A");
    manager.LoadTalkData(Asset("two", Set({Talk("B", {"b"})})).get());
    // The new set takes the place of the old one and is not merged into it, so A is gone. The copy
    // fetched before the load keeps its own pages.
    EXPECT_EQ(manager.GetTalkData("A"), nullptr);
    EXPECT_TRUE(manager.GetTalkData("B"));
    EXPECT_EQ(copy->ListPages->front()->Text, "a");
}

}  // namespace
