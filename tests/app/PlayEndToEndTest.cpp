// Whole plays of the real binary, driven by scripts that name what they tap.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/PrefsStore.hpp"
#include "support/Platform.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// There is no SetUp here: each test states its own needs and prepares the save it wants, because
// some begin with no save at all and others as a returning player. Calls to Play within one test
// share the data folder, so a later run goes on from what an earlier one saved.
class PlayEndToEnd : public ::testing::Test {
protected:
    // Runs the script headless on the data folder D (with more options, if given); the exit status.
    int Play(const std::string& script, const std::string& options = "") {
        const fs::path file = dir / "run.txt";
        std::ofstream(file) << script;
        // The options go in unquoted so that the shell splits them: "--ads demo" arrives as two
        // arguments. The seed is fixed so that runs repeat.
        const std::string command = std::string("'") + TP_GAME_BIN +
                                    "' --headless --lang en --seed 7 --data-dir '" + (dir / "D").string() +
                                    "' --script '" + file.string() + "' " + options + " --screenshot-dir '" +
                                    (dir / "shots").string() + "' >'" + (dir / "out").string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(dir / "out");
        log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::unique_ptr<tp::PrefsStore> Store() const {
        // Opened anew on each call, so it shows what the last run or the last Save left in the
        // file.
        return tp::PrefsStore::OpenFile(dir / "D" / "prefs.sqlite3");
    }

    // A returning player: a first run leaves a fresh save, which is then set as given.
    void PrepareReturningPlayer(int money, int en) {
        ASSERT_EQ(Play("wait 0.5\nquit\n"), 0) << log;
        // Opened only after the run has ended, since that run creates the save that is edited
        // here.
        auto store = Store();
        store->SetInt("PrefKey_1", 1);  // the opening is done
        store->SetInt("PrefKey_3", 2000);
        store->SetInt("PrefKey_4", 1000);
        store->SetInt("PrefKey_5", en);
        store->SetInt("PrefKey_6", money);
        // Without this the changes would stay in the test's own process and the next run would not
        // see them.
        ASSERT_TRUE(store->Save());
    }

    struct Numbers {
        int money, en, hp, exp, ranking, cakes;
    };
    // The values are listed in the order of the fields of Numbers and must be kept so, as nothing
    // but position ties them together. The last two fall back to 0, so a save without these keys
    // reads as nothing sent; for the others -1 marks a missing key.
    Numbers Read() const {
        auto store = Store();
        return {store->GetInt("PrefKey_6", -1),   store->GetInt("PrefKey_5", -1),
                store->GetInt("PrefKey_3", -1),   store->GetInt("PrefKey_4", -1),
                store->GetInt("RankingPoint", 0), store->GetInt("ItemKey_I_Cake", 0)};
    }

    tp::test::TempFolder folder;
    const fs::path dir = folder.path();
    std::string log;
};

// Shared by the skipped and the fully read opening, so both must settle alike. A fresh save holds
// 1000 HP and 10000 EN, so the water has added 500 HP and cost 1000 EN.
void ExpectFirstWaterSettled(const tp::PrefsStore& store) {
    EXPECT_EQ(store.GetInt("PrefKey_6", -1), 500);   // Money
    EXPECT_EQ(store.GetInt("PrefKey_5", -1), 9000);  // EN
    EXPECT_EQ(store.GetInt("PrefKey_3", -1), 1500);  // HP
    EXPECT_EQ(store.GetInt("PrefKey_4", -1), 390);   // EXP
    EXPECT_EQ(store.GetInt("ItemKey_I_Water", -1), 1);
    EXPECT_EQ(store.GetInt("RankingPoint", -1), 1);
    EXPECT_EQ(store.GetInt("PrefKey_1", -1), 1);  // the opening is done
}

TEST_F(PlayEndToEnd, TheOpeningSkippedEndsWithTheFirstWaterSettled) {
    TP_TEST_NEEDS(Programs);
    // The skip button is used twice: once for the talk before the item is chosen and once for the
    // answer after it is sent.
    ASSERT_EQ(Play("tap @TapToStart\n"
                   "tap @ButtonSkip\n"
                   "tap @I_Water\n"
                   "tap @ButtonSend\n"
                   "tap @ButtonSkip\n"
                   "wait-for @ButtonMenuOpen\n"
                   "quit\n"),
              0)
        << log;
    ExpectFirstWaterSettled(*Store());
}

TEST_F(PlayEndToEnd, TheOpeningReadThroughShowsTheTitleAndSettlesTheSame) {
    TP_TEST_NEEDS(Programs);
    ASSERT_EQ(Play("tap @TapToStart\n"
                   "read-talks\n"
                   "tap @I_Water\n"
                   "tap @ButtonSend\n"
                   "read-talks\n"
                   "wait-for @ButtonMenuOpen\n"
                   "quit\n"),
              0)
        << log;
    // The status does not tell whether the title was shown; only the log does.
    EXPECT_NE(log.find("Opening: the title is shown."), std::string::npos) << log;
    ExpectFirstWaterSettled(*Store());
}

TEST_F(PlayEndToEnd, AReturningPlayerSendsTheCakeOrIsRefused) {
    TP_TEST_NEEDS(Programs);
    struct Case {
        const char* name;
        int money, en;
        bool sent;
    };
    // The amounts sit on the limits: 3000 is just enough money and 2999 is one short, while 999
    // energy is refused despite enough money.
    for (const Case& c :
         {Case{"enough", 3000, 10000, true}, Case{"one short of the price", 2999, 10000, false},
          Case{"too little energy", 3000, 999, false}}) {
        SCOPED_TRACE(c.name);
        std::error_code ignored;
        // Each case needs a save of its own, or the cakes and points of the one before would carry
        // over. The form with an error code does not throw when the removal fails.
        fs::remove_all(dir / "D", ignored);
        PrepareReturningPlayer(c.money, c.en);
        // Taken after the preparation and before the play, so the differences below belong to this
        // one send.
        const Numbers before = Read();
        ASSERT_EQ(Play("read-talks\n"  // the visit talk
                       "tap @I_Cake\n"
                       "tap @ButtonSend\n"
                       "read-talks\n"
                       "wait-for @ButtonMenuOpen\n"
                       "quit\n"),
                  0)
            << log;
        const Numbers after = Read();
        if (c.sent) {
            // All 3000 go on the price, and the 100 come in as the send is settled.
            EXPECT_EQ(after.money, 100);
            // With the prepared values this is 2000 + 5800 = 7800 HP, and 1000 + 364 = 1364 EXP
            // below.
            EXPECT_EQ(after.hp, before.hp + 5800);
            EXPECT_EQ(after.exp, before.exp + 364);
            EXPECT_EQ(after.ranking, before.ranking + 10);
            EXPECT_EQ(after.cakes, 1);
        } else {
            EXPECT_EQ(after.money, before.money);
            EXPECT_EQ(after.en, before.en);
            EXPECT_EQ(after.exp, before.exp);
            EXPECT_EQ(after.cakes, 0);
        }
    }
}

TEST_F(PlayEndToEnd, AReturningPlayerFoundCollapsedIsSavedFromTheRecoveryPanel) {
    TP_TEST_NEEDS(Programs);
    PrepareReturningPlayer(0, 10000);
    {
        auto store = Store();
        // Overrides the 2000 HP that the preparation has just set, so the next start finds him
        // collapsed.
        store->SetInt("PrefKey_3", 0);
        ASSERT_TRUE(store->Save());
    }
    ASSERT_EQ(Play("wait-for @ButtonGameOver\n"
                   "tap @ButtonRecoveryReward\n"
                   "read-talks\n"
                   "wait-for @ButtonMenuOpen\n"
                   "quit\n"),
              0)
        << log;
    EXPECT_EQ(Read().hp, 1000);
}

TEST_F(PlayEndToEnd, WithDemoAdsTheFirstSendShowsTheCardAndATapClosesIt) {
    TP_TEST_NEEDS(Programs);
    PrepareReturningPlayer(0, 10000);
    {
        auto store = Store();
        // The count starts at 1, so the one send in the script brings it to 2.
        store->SetInt("ItemKey_I_Water", 1);  // the opening's water
        ASSERT_TRUE(store->Save());
    }
    ASSERT_EQ(Play("read-talks\n"
                   "tap @I_Water\n"
                   "tap @ButtonSend\n"
                   "read-talks\n"
                   "tap @AdCard\n"
                   "tap @I_Water\n"  // the list takes taps again
                   "quit\n",
                   "--ads demo"),
              0)
        << log;
    EXPECT_NE(log.find("Demo advertising"), std::string::npos);
    // The last tap on the water only picks it and is not followed by a send, so it adds nothing to
    // the count.
    EXPECT_EQ(Store()->GetInt("ItemKey_I_Water", 0), 2);
    EXPECT_EQ(Store()->GetInt("InterStatialCount", -1), 1);
}

// The pen sits below the list's first rows: the script scrolls to it as a player would.
TEST_F(PlayEndToEnd, ThePenAfterTheLetterSetPlaysTheirCombinationAndRaisesItsFlag) {
    TP_TEST_NEEDS(Programs);
    PrepareReturningPlayer(3000, 10000);
    {
        auto store = Store();
        // The letter set is put straight into the save as already sent, so the script has to send
        // only the pen to complete the pair.
        store->SetInt("ItemKey_I_LetterSet", 1);
        ASSERT_TRUE(store->Save());
    }
    ASSERT_EQ(Play("read-talks\n"
                   "tap @I_Pen\n"
                   "tap @ButtonSend\n"
                   "read-talks\n"
                   "wait-for @ButtonMenuOpen\n"
                   "quit\n"),
              0)
        << log;
    auto store = Store();
    EXPECT_EQ(store->GetInt("ItemKey_I_Pen", 0), 1);
    EXPECT_EQ(store->GetInt("EventFrag_F_LetterPen", 0), 1);
}

// Killed while the descendant answers a send, the game has written nothing of
// it: the send is settled wholly when its talk ends, or not at all.
TEST_F(PlayEndToEnd, AKillDuringASendLeavesTheSaveAsItWasBefore) {
    TP_TEST_NEEDS(Programs);
    PrepareReturningPlayer(3000, 10000);
    const Numbers before = Read();
    const fs::path script = dir / "run.txt";
    // The screenshot is the sign that the answer has begun, and the long wait after it keeps the
    // game inside the talk until it is killed.
    std::ofstream(script) << "read-talks\n"
                             "tap @I_Cake\n"
                             "tap @ButtonSend\n"
                             "wait-for @Fukidashi\n"
                             "screenshot answering\n"
                             "wait 3600\n";
    const std::string data = (dir / "D").string();
    const std::string shots = (dir / "shots").string();
    // Play cannot be used here, as it returns only when the game has ended; fork gives the process
    // id that the kill needs.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        // The second TP_GAME_BIN is the program's own name, argv[0]. The list must end in a null
        // pointer, cast because a variadic call does not convert it.
        execl(TP_GAME_BIN, TP_GAME_BIN, "--headless", "--lang", "en", "--data-dir", data.c_str(), "--script",
              script.c_str(), "--screenshot-dir", shots.c_str(), static_cast<char*>(nullptr));
        // Reached only when the game could not be started. _exit leaves at once, without running
        // the exit handlers and flushing the buffers copied from the test process.
        _exit(127);
    }
    // The screenshot is written once the item has gone and his answer is on screen.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Polls in real time and gives up after 60 s, so a game that never answers cannot hang the
    // test.
    while (!fs::exists(dir / "shots" / "answering.png") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Noted before the kill and checked after it, so that the child is ended and collected even
    // when the answer never came.
    const bool answered = fs::exists(dir / "shots" / "answering.png");
    // SIGKILL cannot be caught, so the game gets no chance to save on its way out.
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the process is really gone, so the save is read only when nobody else has it
    // open.
    waitpid(child, &status, 0);
    ASSERT_TRUE(answered) << "the send's talk never came";
    // Proves that the kill ended the game. Had it exited by itself, the save could have been
    // written on the normal way out and the comparison would mean nothing.
    ASSERT_TRUE(WIFSIGNALED(status));

    const Numbers after = Read();
    EXPECT_EQ(after.money, before.money);
    EXPECT_EQ(after.en, before.en);
    EXPECT_EQ(after.exp, before.exp);
    EXPECT_EQ(after.cakes, 0);
    EXPECT_EQ(after.ranking, before.ranking);
}

TEST_F(PlayEndToEnd, TheWaterThatFillsEXPIsReadThroughItsEndingToTheNextRun) {
    TP_TEST_NEEDS(Programs);
    PrepareReturningPlayer(0, 10000);
    {
        auto store = Store();
        store->SetInt("PrefKey_3", 1000);
        // Close enough to full that the EXP of a single water completes it.
        store->SetInt("PrefKey_4", 9700);
        store->SetInt("ItemKey_I_Water", 1);
        ASSERT_TRUE(store->Save());
    }
    // The visit talk, then the water's answer, its ending's pages and the title card in one
    // reading; the tap on Tap to Start then brings the opening's skip button.
    ASSERT_EQ(Play("read-talks\ntap @I_Water\ntap @ButtonSend\nread-talks\nwait-for @TapToStart\n"
                   "screenshot next_run\ntap @TapToStart\nwait-for @ButtonSkip\nquit\n"),
              0)
        << log;
    auto store = Store();
    // The ending is recorded and the loop counted, while the EXP, the water count and the mark of
    // the finished opening go back to 0 for the next run.
    EXPECT_EQ(store->GetInt("EndingKey_2", -1), 1);
    EXPECT_EQ(store->GetInt("PrefKey_2", -1), 1);  // loops
    EXPECT_EQ(store->GetInt("PrefKey_1", -1), 0);  // the opening to play again
    EXPECT_EQ(store->GetInt("PrefKey_4", -1), 0);
    EXPECT_EQ(store->GetInt("ItemKey_I_Water", -1), 0);
}

TEST_F(PlayEndToEnd, AScriptNamingAnElementThatNeverAppearsStopsAtItsLine) {
    TP_TEST_NEEDS(Programs);
    EXPECT_NE(Play("tap @TapToStart\ntap @NoSuchButton\nquit\n"), 0);
    EXPECT_NE(log.find("run.txt:2:"), std::string::npos) << log;
}

}  // namespace
