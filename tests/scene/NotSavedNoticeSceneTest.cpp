// The notice that progress is not being saved, on the real scene: why, in the
// player's language, once a session.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "SceneFixture.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "game/save/DataManager.hpp"

namespace {

using scene_test::SceneRun;

TEST(NotSavedNotice, SaysWhyInThePlayersLanguageOnceASession) {
    struct Case {
        const char* name;
        bool secondCopy;  // else the disk refuses the save
        int language;
        const char* heading;
        const char* reason;
    };
    const Case cases[] = {
        {"in use, English", true, 10, "PROGRESS IS NOT BEING SAVED", "The machine is running elsewhere"},
        {"in use, Japanese", true, 22, "進行は保存されていません", "装置は別の場所で動いています"},
        {"refused, English", false, 10, "PROGRESS IS NOT BEING SAVED", "The machine cannot write its log"},
        {"refused, Japanese", false, 22, "進行は保存されていません", "装置の記録が書きこめません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneRun run;
        std::unique_ptr<tp::PrefsStore> firstCopy;
        if (c.secondCopy) firstCopy = tp::PrefsStore::OpenFile(run.SaveFile());
        run.Start(nullptr, c.language);
        run.Run(1.0f);
        sqlite3* holder = nullptr;
        if (!c.secondCopy) {
            EXPECT_FALSE(run.UI().IsExistActive(UIType::TextNotSaved));  // saving works so far
            ASSERT_EQ(sqlite3_open(run.SaveFile().c_str(), &holder), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            run.session->Objects().data->set_AD_Setting(true);  // a setting that saves at once
        }
        run.Run(0.5f);
        ASSERT_TRUE(run.UI().IsExistActive(UIType::TextNotSaved));
        EXPECT_TRUE(run.Drawn(c.heading));
        EXPECT_TRUE(run.Drawn(c.reason));
        // Swept away with the other views before it could be read, it comes back.
        run.UI().HideAllUI();
        run.Run(0.5f);
        EXPECT_TRUE(run.UI().IsExistActive(UIType::TextNotSaved));
        run.Run(7.0f);
        EXPECT_FALSE(run.UI().IsExistActive(UIType::TextNotSaved));
        // Told once: later refusals say nothing more on screen.
        run.session->Objects().data->set_AD_Setting(false);
        run.Run(3.0f);
        EXPECT_FALSE(run.UI().IsExistActive(UIType::TextNotSaved));
        if (holder != nullptr) {
            sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder);
        }
    }
}

}  // namespace
