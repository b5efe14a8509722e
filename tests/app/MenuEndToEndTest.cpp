// The menu's settings played through the real binary; the store is read afterwards.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.hpp"
#include "support/Platform.hpp"
#include "support/TempFolder.hpp"

namespace fs = std::filesystem;

namespace {

// Each test plays on a save prepared in SetUp, then opens the store again to see what the game
// wrote. The game and the test never hold the store at the same time, because Play returns only
// after the process has ended.
class MenuEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        TP_TEST_NEEDS(Programs);
        // A returning player with the opening done, so every run starts at his visit talk.
        ASSERT_EQ(Play("wait 0.5\nquit\n"), 0) << log;
        // The first run has created the save, so only the values that matter are changed in it.
        auto store = Store();
        store->SetInt("PrefKey_1", 1);
        store->SetInt("PrefKey_3", 5000);
        // The energy that the recovery test counts up from.
        store->SetInt("PrefKey_5", 1000);
        store->SetInt("PrefKey_6", 500);
        // The next run is another process and sees only what has been written to the file.
        ASSERT_TRUE(store->Save());
    }

    int Play(const std::string& script) {
        const fs::path file = dir / "run.txt";
        std::ofstream(file) << script;
        // The seed is fixed so that runs repeat. 2>&1 has to follow the redirection of stdout, or
        // stderr would not reach the same file.
        const std::string command = std::string("'") + TP_GAME_BIN +
                                    "' --headless --lang en --seed 3 --data-dir '" + (dir / "D").string() +
                                    "' --script '" + file.string() + "' >'" + (dir / "out").string() +
                                    "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(dir / "out");
        log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // The settings panel opened from the main screen, after the visit talk.
    int PlaySettings(const std::string& steps) {
        // The steps must end with a newline, since quit is added straight after them.
        return Play("read-talks\nwait-for @ButtonMenuOpen\ntap @ButtonMenuOpen\ntap @ButtonSetting\n" +
                    steps + "quit\n");
    }

    std::unique_ptr<tp::PrefsStore> Store() const {
        return tp::PrefsStore::OpenFile(dir / "D" / "prefs.sqlite3");
    }

    tp::test::TempFolder folder;
    const fs::path dir = folder.path();
    std::string log;
};

TEST_F(MenuEndToEnd, AdsOffIsStoredAtOnce) {
    ASSERT_EQ(PlaySettings("tap @ButtonADOff\nwait 0.3\n"), 0) << log;
    // The fallback of -1 is neither on nor off, so a key that was never written fails the check.
    // The panel is still open when the script quits.
    EXPECT_EQ(Store()->GetInt("AD_Setting", -1), 1);
}

TEST_F(MenuEndToEnd, FastRecoveryRefillsEnergyFiveTimesFaster) {
    ASSERT_EQ(PlaySettings("tap @ButtonInfinity\ntap @ButtonSettingBack\nwait-for @ButtonMenuOpen\n"
                           "clock +600\nwait 11\n"),
              0)
        << log;
    auto store = Store();
    EXPECT_EQ(store->GetInt("INFINITY_Setting", -1), 1);
    // The clock jumps 600 s, which is ten whole minutes, and the 11 s after it do not make
    // another: 1000 + 1670 = 2670.
    EXPECT_EQ(store->GetInt("PrefKey_5", -1), 1000 + 10 * 167);  // ten minutes at 167 a minute
}

TEST_F(MenuEndToEnd, TwoStepsRightFromBlueDressHimInRed) {
    ASSERT_EQ(PlaySettings("tap @ButtonChangeColor\ntap @ButtonColorRight\ntap @ButtonColorRight\n"
                           "tap @ButtonColorBack\nread-talks\nwait-for @ButtonMenuOpen\n"),
              0)
        << log;
    // Read after the process has ended, so the colour must have reached the file and not just the
    // screen.
    EXPECT_EQ(Store()->GetInt("Sison_Color", -1), 2);  // red
}

TEST_F(MenuEndToEnd, JapaneseChosenStaysForTheNextStart) {
    ASSERT_EQ(Play("read-talks\nwait-for @ButtonMenuOpen\ntap @ButtonMenuOpen\ntap @ButtonLanguage\n"
                   "tap @ToggleJP\ntap @ButtonLanguageOK\nwait-for @ButtonMenuOpen\nquit\n"),
              0)
        << log;
    EXPECT_NE(log.find("Japanese"), std::string::npos) << log;
    {
        // The block closes the store before the game opens the same file again.
        auto store = Store();
        EXPECT_EQ(store->GetInt("Language", -1), 22);
        EXPECT_EQ(store->GetInt("FirstLanguageSetting", -1), 1);
    }
    // The device still says English; the confirmed choice wins.
    ASSERT_EQ(Play("read-talks\nwait-for @ButtonMenuOpen\nquit\n"), 0) << log;
    // Play passes --lang en on this start too, so 22 can only remain if the stored choice goes
    // first.
    EXPECT_EQ(Store()->GetInt("Language", -1), 22);
}

}  // namespace
