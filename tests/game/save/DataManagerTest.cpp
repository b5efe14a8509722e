/*
 * Tests how DataManager keeps the game's state as keyed values in a preferences store:
 * first-launch values, the reset for a new loop, settings, JSON lists and the repair of damaged
 * entries. GameScene supplies the store, a clock the test can move and the manager, and many tests
 * write to the store directly to plant a value the manager must then cope with. Tests about the
 * file itself let the GameScene go out of scope before they read or alter it through SQLite.
 * Initialize fills a fresh store, but the getters also have defaults for keys that are absent.
 */
#include "game/save/DataManager.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <limits>
#include <map>
#include <string>
#include <variant>

#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "support/GameFixture.hpp"
#include "support/TempFolder.hpp"

namespace {

using game_test::GameScene;
using game_test::TextLoaderReset;

namespace Lang = tp::SystemLanguage;
using Row = std::variant<long long, std::string>;

// Every row of the save file, read through SQLite itself.
std::map<std::string, Row> ReadFile(const std::filesystem::path& file) {
    std::map<std::string, Row> rows;
    sqlite3* db = nullptr;
    // Opened read-only, so this check can neither create a missing file nor change what the game
    // wrote.
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // SQLite owns the returned text and may drop it at the next step, so it is copied into a
        // string at once.
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        // The storage type is part of the result: an integer 0 and a text 0 land in different
        // members of the variant and compare unequal.
        if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER)
            rows[key] = static_cast<long long>(sqlite3_column_int64(stmt, 1));
        else
            rows[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    }
    // The statement has to go before the connection, since sqlite3_close refuses to close while a
    // statement is open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

TEST(DataManager, AFreshStoreHoldsExactlyTheFirstLaunchValues) {
    tp::test::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        // The inner scope destroys the scene, and the store with it, before ReadFile opens the
        // same file.
        GameScene game(tp::PrefsStore::OpenFile(file));
        tp::LogCapture log;
        game.data->Initialize();
        EXPECT_TRUE(game.data->Initialized);
        EXPECT_EQ(log.Count(tp::LogLevel::Info, "DataManager initialized."), 1);
        EXPECT_FALSE(game.store->HasUnsavedChanges());  // saved as part of the set-up
        // Initialize ends the first launch at once, not at the next start of the game.
        EXPECT_FALSE(game.data->IsFirstLaunch());
    }
    // The whole map is compared at the end, so one key too many fails just as a missing key does.
    // The two dates are stored as texts and every other row as an integer.
    std::map<std::string, Row> expected = {{"PrefKey_0", 1LL},
                                           {"PrefKey_1", 0LL},
                                           {"PrefKey_2", 0LL},
                                           {"PrefKey_3", 1000LL},
                                           {"PrefKey_4", 0LL},
                                           {"PrefKey_5", 10000LL},
                                           {"PrefKey_6", 0LL},
                                           {"PrefKey_9", 1LL},
                                           // The fake clock starts at 2024-01-01 00:00:00 UTC.
                                           {"PrefKey_7", std::string("-8584975396854775808")},
                                           {"PrefKey_8", std::string("-8584975396854775808")}};
    // The nine endings are keyed by number, 0 to 8, while items and flags below are keyed by name.
    for (int n = 0; n <= 8; ++n) expected["EndingKey_" + std::to_string(n)] = 0LL;
    for (const char* item :
         {"I_Water", "I_AirCleaner", "I_Battery",    "I_Book",    "I_Cake",      "I_Dog",     "I_Driver",
          "I_Game",  "I_Gas",        "I_Key",        "I_Knife",   "I_LetterSet", "I_Maruta",  "I_Pen",
          "I_Saw",   "I_Tidy",       "I_varl",       "I_Base",    "I_Curry",     "I_Fish",    "I_Flower",
          "I_Green", "I_Steak",      "I_ToothBlush", "I_Banpura", "I_Comics",    "I_Danboru", "I_Zippo"})
        expected[std::string("ItemKey_") + item] = 0LL;
    for (const char* flag :
         {"F_FlowerBase", "F_LetterPen", "F_MarutaSaw", "F_Communication", "F_FoodComplete"})
        expected[std::string("EventFrag_") + flag] = 0LL;
    EXPECT_EQ(ReadFile(file), expected);
}

TEST(DataManager, InitializeOnAnInitialisedStoreWritesNothing) {
    GameScene game;
    // This key alone marks the store as set up, so Initialize must leave the absence of all the
    // others as it is.
    game.store->SetInt("PrefKey_0", 1);
    // Saved now, so that an unsaved change seen later could only come from Initialize.
    game.store->Save();
    game.data->Initialize();
    EXPECT_FALSE(game.store->HasUnsavedChanges());
    EXPECT_EQ(game.store->Values().size(), 1u);
    // The missing keys read as a fresh store's values: a lost HP must not end the run.
    EXPECT_EQ(game.data->GetHP(), 1000);
    EXPECT_EQ(game.data->GetEN(), 10000);
    EXPECT_EQ(game.data->GetItemCount(ItemType::I_Water), 0);
    EXPECT_EQ(game.data->Language(), Lang::English);
}

TEST(DataManager, StartLogsAndInitialisesOnce) {
    GameScene game;
    tp::LogCapture log;
    // The first frame runs the component's own start, which initialises the data without a call
    // from the test.
    game.scene.RunFrame(0.016f);
    EXPECT_TRUE(game.data->Initialized);
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "DataManager Started."), 1);
    game.data->Initialize();  // the controller's call after the component's own does nothing
    EXPECT_EQ(log.Count(tp::LogLevel::Info, "DataManager initialized."), 1);
}

TEST(DataManager, ANewLoopResetsTheRunAndKeepsTheRest) {
    GameScene game;
    DataManager& data = *game.data;
    data.Initialize();
    // From here on values are moved away from their first-launch state, so that a value the reset
    // missed, or one it wrongly cleared, shows up below.
    data.TutrialIsDone(true);
    data.IncreaseLoops();
    data.IncreaseLoops();
    data.SetEnding(EndingType::ED_Eaten, true);
    data.SetEnding(EndingType::ED_ChangeTheWorld, true);
    game.Send(ItemType::I_varl, 3);
    data.SetEventFragUnlock(FlagType::F_LetterPen, true);
    data.SetHP(12);
    data.SetEXP(9990);
    data.SetEN(40);
    data.SetMoney(777);
    data.set_SisonColor(SisonColorType::Pink);
    data.set_Language(Lang::Japanese);
    data.set_INFINITY_Setting(true);
    data.AddRankingPoint(31);
    // Moves time on, so that the dates the reset writes differ from those Initialize wrote.
    game.clock.Advance(5000);

    data.ResetDataForNextTime();
    // The reset saves by itself; the caller need not call DataSave.
    EXPECT_FALSE(game.store->HasUnsavedChanges());
    EXPECT_FALSE(data.GetTutrialIsDone());
    EXPECT_EQ(data.GetItemCount(ItemType::I_varl), 0);
    EXPECT_FALSE(data.GetEventFrag(FlagType::F_LetterPen));
    EXPECT_EQ(data.GetHP(), 1000);
    EXPECT_EQ(data.GetEXP(), 0);
    EXPECT_EQ(data.GetEN(), 10000);
    EXPECT_EQ(data.GetMoney(), 0);
    EXPECT_EQ(data.GetTimeHP(), game.clock.Now());
    EXPECT_EQ(data.GetTimeEN(), game.clock.Now());

    // Two loops were counted before the reset and two remain: the reset does not count a loop, so
    // the caller has to call IncreaseLoops.
    EXPECT_EQ(data.GetLoops(), 2);
    EXPECT_TRUE(data.GetEndingIsUnLocked(EndingType::ED_Eaten));
    EXPECT_TRUE(data.GetEndingIsUnLocked(EndingType::ED_ChangeTheWorld));
    EXPECT_EQ(data.GetEndingUnlockedCount(), 2);
    EXPECT_EQ(data.SisonColor(), SisonColorType::Pink);
    EXPECT_EQ(data.Language(), Lang::Japanese);
    EXPECT_TRUE(data.INFINITY_Setting());
    EXPECT_EQ(data.Ranking_Point(), 31);
    // While this marker stays set, a later Initialize writes nothing and the kept progress
    // survives.
    EXPECT_EQ(game.store->GetInt("PrefKey_0"), 1);
    EXPECT_EQ(game.store->GetInt("PrefKey_9"), 1);
}

TEST(DataManager, AStoredDateThatIsNotAnIntegerReadsAsNowAndIsRepaired) {
    GameScene game;
    game.data->Initialize();
    // An hour passes, so that now can be told from the date Initialize stored.
    game.clock.Advance(3600);
    // The cases are no text, words, a number with a fraction, and an integer with too many digits
    // for 64 bits. The last has the right form and fails only by its size.
    for (const char* damaged : {"", "yesterday", "12.5", "-85849753968547758080"}) {
        game.store->SetString("PrefKey_7", damaged);
        tp::LogCapture log;
        EXPECT_EQ(game.data->GetTimeHP(), game.clock.Now()) << damaged;
        EXPECT_EQ(log.Count(tp::LogLevel::Warning, "PrefKey_7"), 1) << damaged;
        // Stored as now, so that time runs on from here.
        EXPECT_EQ(game.store->GetString("PrefKey_7"), game.clock.Now().ToStoredText());
    }
    // An integer where a text is expected is damaged too.
    game.store->SetInt("PrefKey_8", 5);
    EXPECT_EQ(game.data->GetTimeEN(), game.clock.Now());
}

TEST(DataManager, KeysAreFormedFromNumbersAndNames) {
    // Items and flags use the name of the enum value, endings and preferences its number. Renaming
    // an item or renumbering an ending therefore makes existing saves lose sight of the stored
    // value.
    EXPECT_EQ(DataManager::ItemKeyString(ItemType::I_varl), "ItemKey_I_varl");
    EXPECT_EQ(DataManager::EndingKeyString(EndingType::ED_ChangeTheWorld), "EndingKey_8");
    EXPECT_EQ(DataManager::EndingKeyString(EndingType::ED_FindPeople), "EndingKey_4");
    EXPECT_EQ(DataManager::FragKeyString(FlagType::F_Communication), "EventFrag_F_Communication");
    EXPECT_EQ(DataManager::PrefKeyString(DataManager::PrefKey::P_FromEndingList), "PrefKey_10");
    // I_Count gives the empty key, not one of the form ItemKey_ and a name.
    EXPECT_EQ(DataManager::ItemKeyString(ItemType::I_Count), "");
}

TEST(DataManager, AllEndingsUnlockedNeedsAllNine) {
    GameScene game;
    DataManager& data = *game.data;
    data.Initialize();
    // Unlocks numbers 0 to 7, which leaves out only ED_ChangeTheWorld, number 8.
    for (int n = 0; n < 8; ++n) data.SetEnding(static_cast<EndingType>(n), true);
    EXPECT_EQ(data.GetEndingUnlockedCount(), 8);
    EXPECT_FALSE(data.IsEndingUnlocked());
    data.SetEnding(EndingType::ED_ChangeTheWorld, true);
    EXPECT_TRUE(data.IsEndingUnlocked());
}

TEST(DataManager, SettingsReadTheirDefaultsAndSaveWhereTheyShould) {
    GameScene game;
    DataManager& data = *game.data;
    // Initialize is not called here, so these values come from the getters' own defaults on an
    // empty store.
    EXPECT_EQ(data.Language(), Lang::English);
    EXPECT_FALSE(data.FirstLanguageSetting());
    EXPECT_FALSE(data.Ranking_Message().has_value());
    // With no check stored the earliest date is read, whereas the HP and EN dates fall back to
    // now.
    EXPECT_EQ(data.LastCheckedTime(), tp::DateTime::MinValue());

    data.set_Movie_Setting(false);
    EXPECT_TRUE(data.Movie_Setting());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(game.store->GetInt("MovieSetting", -1), 0);
    EXPECT_FALSE(game.store->HasUnsavedChanges());

    data.set_InterstatialCount(4);  // no save
    EXPECT_TRUE(game.store->HasUnsavedChanges());
    // A save covers the whole store, so the interstitial count left pending above is written along
    // with this one.
    data.IncreaseRewardADCount();  // saves
    EXPECT_FALSE(game.store->HasUnsavedChanges());
    EXPECT_EQ(data.RewardAD_Count(), 1);
}

TEST(DataManager, TalkSourcesAndGlobalListsAreStoredAsJsonAndCleared) {
    GameScene game;
    DataManager& data = *game.data;
    data.set_TalkDataFileNameList({"JP", "EN"});
    EXPECT_EQ(game.store->GetString("TalkDataFileNameListKey"), R"({"_ListString":["JP","EN"]})");
    // Each source goes under a key of its own, OriginalData_ and the name, here the two names
    // listed above.
    data.SetTalkDataOriginal("source jp", "JP");
    data.SetTalkDataOriginal("source en", "EN");
    data.set_ListTalkIDStock_Grobal({"I_Water_0"});
    data.UpdateLastCheckedTime();
    EXPECT_EQ(data.TalkDataFileNameList(), (std::vector<std::string>{"JP", "EN"}));
    EXPECT_EQ(data.GetTalkDataOriginal("EN"), "source en");

    data.ResetGrobalData();
    EXPECT_FALSE(game.store->HasUnsavedChanges());
    // The keys must be gone, not merely blank, because HasKey would still find an empty value.
    for (const char* key : {"TalkDataFileNameListKey", "OriginalData_JP", "OriginalData_EN",
                            "ListTalkIDStock_GrobalKey", "LastCheckedTimeKey"})
        EXPECT_FALSE(game.store->HasKey(key)) << key;
    // A missing list reads as an empty one, so callers need no check of their own.
    EXPECT_TRUE(data.TalkDataFileNameList().empty());
}

TEST(DataManager, EndingTitlesComeFromTheStringTable) {
    TextLoaderReset reset;
    GameScene game;
    // Titles are looked up by the name of the enum value. ED_Eaten is left out of the table to
    // show what a title without an entry gives.
    ASSERT_TRUE(TextLoader::Instance().LoadText(
        R"({"ListString":["{\"ID\":\"ED_Living\",\"String\":\"Living\"}"]})"));
    EXPECT_EQ(game.data->GetEndingTitle(EndingType::ED_Living), "Living");
    tp::LogCapture log;
    EXPECT_EQ(game.data->GetEndingTitle(EndingType::ED_Eaten), "");
    EXPECT_EQ(log.Count(tp::LogLevel::Warning, "ID not exist 'ED_Eaten'"), 1);
}

TEST(DataManager, CountersStopAtTheIntLimitInsteadOfWrapping) {
    GameScene game;
    DataManager& data = *game.data;
    data.Initialize();
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // The limit is written straight into the store, as counting up to it would take about two
    // thousand million calls.
    game.store->SetInt(DataManager::PrefKeyString(DataManager::PrefKey::P_Loops), kMax);
    data.IncreaseLoops();
    EXPECT_EQ(data.GetLoops(), kMax);
    game.store->SetInt(DataManager::ItemKeyString(ItemType::I_Cake), kMax);
    data.IncreaseItemCount(ItemType::I_Cake);
    EXPECT_EQ(data.GetItemCount(ItemType::I_Cake), kMax);
    struct Case {
        int stored, point, result;
    };
    // From kMax - 10, adding 31 would pass the limit by 21, so the sum stops at kMax. The second
    // case mirrors this at kMin, and 100 + 31 = 131 shows that an ordinary sum is left alone.
    for (const Case& c : {Case{kMax - 10, 31, kMax}, Case{kMin + 10, -31, kMin}, Case{100, 31, 131}}) {
        data.set_Ranking_Point(c.stored);
        data.AddRankingPoint(c.point);
        EXPECT_EQ(data.Ranking_Point(), c.result) << c.stored << " + " << c.point;
    }
}

// One planted value and its outcome. The sql text goes into the UPDATE statement as it stands, so
// its form decides the storage type: 640 in quotes is a text, without them an integer. The read
// member is what the getter must return, and warned tells whether a warning naming the key is due.
struct DamagedNumber {
    const char* name;
    const char* key;
    const char* sql;  // the value as SQLite stores it
    int read;
    bool warned;
};
// GoogleTest finds this overload through the argument's namespace and prints the case name in a
// failure, instead of the bytes of the struct.
void PrintTo(const DamagedNumber& c, std::ostream* os) {
    *os << c.name;
}

class DamagedNumbers : public ::testing::TestWithParam<DamagedNumber> {};

// A damaged figure in the save reads as a fresh store's value, is reported once,
// and the fresh value is what the next save writes.
TEST_P(DamagedNumbers, ReadAsTheFreshValueOnceAndAreRepaired) {
    const DamagedNumber& c = GetParam();
    tp::test::TempFolder folder;
    const auto file = folder / "prefs.sqlite3";
    {
        GameScene game(tp::PrefsStore::OpenFile(file));
        game.data->Initialize();
        // RankingPoint is not among the first-launch values. Without this row the UPDATE below
        // would match nothing and still report SQLITE_OK, and the case would test no damage.
        game.data->set_Ranking_Point(0);
        game.data->DataSave();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    const std::string update =
        std::string("UPDATE prefs SET value = ") + c.sql + " WHERE key = '" + c.key + "'";
    ASSERT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    // Starts before the file is opened, so a warning raised while loading counts as well as one
    // raised by a getter.
    tp::LogCapture log;
    {
        GameScene game(tp::PrefsStore::OpenFile(file));
        game.data->Initialize();
        // Picks the getter that belongs to the key. A key not named here ends at the I_Cake count,
        // so a case with a new key needs a line of its own.
        const auto read = [&] {
            if (std::string(c.key) == "PrefKey_3") return game.data->GetHP();
            if (std::string(c.key) == "PrefKey_5") return game.data->GetEN();
            if (std::string(c.key) == "PrefKey_6") return game.data->GetMoney();
            if (std::string(c.key) == "RankingPoint") return game.data->Ranking_Point();
            return game.data->GetItemCount(ItemType::I_Cake);
        };
        EXPECT_EQ(read(), c.read);
        // The second read must give the same value, and the count below shows that it adds no
        // second warning.
        EXPECT_EQ(read(), c.read);
        EXPECT_EQ(log.Count(tp::LogLevel::Warning, c.key), c.warned ? 1 : 0);
        game.data->DataSave();
    }
    // The row must be an integer by now, even for HPAsDigits, where the planted literal is a text
    // that was accepted without a warning.
    EXPECT_EQ(ReadFile(file).at(c.key), Row(static_cast<long long>(c.read)));
}

// The accepted range depends on the key: HP may be 0 but not -5, while a ranking point of -40
// stands. A number beyond 32 bits gives the fresh value and is not cut down to the nearest limit,
// so 99999999999 reads as 1000 HP.
INSTANTIATE_TEST_SUITE_P(
    Saves, DamagedNumbers,
    ::testing::Values(DamagedNumber{"HPBeyond32Bits", "PrefKey_3", "99999999999", 1000, true},
                      DamagedNumber{"HPAsWords", "PrefKey_3", "'lots'", 1000, true},
                      DamagedNumber{"HPNegative", "PrefKey_3", "-5", 1000, true},
                      DamagedNumber{"HPAsDigits", "PrefKey_3", "'640'", 640, false},
                      DamagedNumber{"HPZeroIsAGameOverNotDamage", "PrefKey_3", "0", 0, false},
                      DamagedNumber{"ENAsARealNumber", "PrefKey_5", "12.5", 10000, true},
                      DamagedNumber{"ENAsBytes", "PrefKey_5", "x'00ff'", 10000, true},
                      DamagedNumber{"MoneyNegative", "PrefKey_6", "-1", 0, true},
                      DamagedNumber{"CountBelow32Bits", "ItemKey_I_Cake", "-99999999999", 0, true},
                      DamagedNumber{"CountAsDigitsWithSpace", "ItemKey_I_Cake", "' 3'", 0, true},
                      DamagedNumber{"RankingPointMayBeNegative", "RankingPoint", "-40", -40, false}),
    [](const ::testing::TestParamInfo<DamagedNumber>& info) { return std::string(info.param.name); });

TEST(DataManager, AStoredDateThatCannotBeRealReadsAsNowOnce) {
    GameScene game;
    game.data->Initialize();
    const tp::DateTime now = game.clock.Now();
    // Midnight UTC on the first of January 2000, the earliest date taken as real. The cases stand
    // exactly on it and one second before it.
    const tp::DateTime y2000 = tp::DateTime::FromUnixSeconds(946'684'800.0);
    struct Case {
        const char* name;
        std::string stored;
        bool real;
    };
    // Dates ahead of the clock have some leeway: one hour passes and two days do not. In the past,
    // a year ago is fine, as is anything back to 2000 that the cases try.
    for (const Case& c :
         {Case{"year one", "0", false}, Case{"just before 2000", y2000.AddSeconds(-1).ToStoredText(), false},
          Case{"two days ahead", now.AddSeconds(2 * 86400).ToStoredText(), false},
          Case{"ten years ahead", now.AddSeconds(10 * 365 * 86400.0).ToStoredText(), false},
          Case{"the first of 2000", y2000.ToStoredText(), true},
          Case{"an hour ahead", now.AddSeconds(3600).ToStoredText(), true},
          Case{"a year ago", now.AddSeconds(-365 * 86400.0).ToStoredText(), true}}) {
        game.store->SetString("PrefKey_7", c.stored);
        tp::LogCapture log;
        const tp::DateTime read = game.data->GetTimeHP();
        // The first read has already repaired the store, so this one must agree with it without a
        // second warning.
        EXPECT_EQ(game.data->GetTimeHP(), read) << c.name;
        if (c.real) {
            EXPECT_EQ(read.ToStoredText(), c.stored) << c.name;
            EXPECT_EQ(log.Count(tp::LogLevel::Warning), 0) << c.name;
        } else {
            EXPECT_EQ(read, now) << c.name;
            EXPECT_EQ(log.Count(tp::LogLevel::Warning, "PrefKey_7"), 1) << c.name;
            EXPECT_EQ(game.store->GetString("PrefKey_7"), now.ToStoredText()) << c.name;
        }
    }
}

}  // namespace
