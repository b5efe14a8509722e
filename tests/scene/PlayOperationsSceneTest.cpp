/*
 * Drives the controller's play operations directly on the real scene: video reward results, a
 * random talk, a language change and the ending test control. Each test builds a MainScreen, which
 * leaves a returning player past his visit talk, then calls controller handlers and reads the
 * outcome from state such as the data, the showing views, the current talk and, for rewards, the
 * save file. Draws are scripted, so a value has to be pushed before the call that picks a talk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneFixture.hpp"
#include "TalkSteps.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/Random.hpp"
#include "game/ending/EndingSceneController.hpp"
#include "game/save/DataManager.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "game/views/SoundCR.hpp"

namespace {

using scene_test::SceneRun;
using scene_test::TalkId;

bool Has(const std::vector<UIType>& views, UIType type) {
    for (UIType t : views)
        if (t == type) return true;
    return false;
}

// A returning player on the main screen, his visit talk read.
struct MainScreen {
    // Declared before run, so it is destroyed after the session that holds its address.
    tp::ScriptedRandom random;
    SceneRun run;
    GameController& Controller() { return *run.session->Objects().controller; }
    DataManager& Data() { return *run.session->Objects().data; }

    explicit MainScreen(int HP = 1500, int EN = 10000) {
        scene_test::PrepareReturningSave(run, HP, 0, EN, 0, 0);
        run.Start();
        // The session exists only after Start, so the scripted source can be swapped in no
        // earlier, and draws made during Start do not use it.
        run.session->Scene().MutableServices().random = &random;
        scene_test::AddStandInViews(run);
        scene_test::FinishVisitTalk(run);
    }
};

TEST(PlayOperations, TheEnergyRewardFillsENAndTheFirstRewardHasItsOwnTalk) {
    MainScreen m(1500, 400);
    ASSERT_TRUE(Has(m.run.Showing(), UIType::MainGuages));
    // The failed video comes first: the count must stay 0, or the next completed one would no
    // longer be the first and would get a later talk.
    m.Controller().HandleShowResult(ResultType::Failed);
    EXPECT_EQ(m.Data().GetEN(), 400);
    EXPECT_EQ(m.Data().RewardAD_Count(), 0);

    m.Controller().HandleShowResult(ResultType::Completed);
    EXPECT_EQ(m.Data().GetEN(), 10000);
    EXPECT_EQ(m.run.Shown<MainGuagesCR>(UIType::MainGuages)->GuageEN->_nowValue, 10000);
    EXPECT_EQ(TalkId(m.run), "T_RewardAD_Success");
    EXPECT_EQ(m.Data().RewardAD_Count(), 1);
    EXPECT_EQ(tp::PrefsStore::OpenFile(m.run.SaveFile())->GetInt("Reward_AD_Count"), 1);  // saved

    m.random.Push(1);  // the later rewards' talk: one of two
    m.Data().SetEN(0);
    m.Controller().HandleShowResult(ResultType::Completed);
    EXPECT_EQ(TalkId(m.run), "T_RewardAD_Success3");
}

TEST(PlayOperations, TheRecoveryRewardBringsHimBackOrTheRecoveryPanelReturns) {
    MainScreen m;
    m.Data().SetHP(0);
    m.Controller().HandleShowResult_Recovery(ResultType::Failed);
    EXPECT_EQ(m.Data().GetHP(), 0);
    EXPECT_TRUE(Has(m.run.Showing(), UIType::Recovery));

    // Clears what the failed result left on screen and stops the music, so the main gauges and BGM
    // 0 found below must come from the completed result.
    m.run.UI().HideAllUI();
    m.run.session->Objects().sound->StopBGM(0);
    m.random.Push(1);
    m.Controller().HandleShowResult_Recovery(ResultType::Completed);
    EXPECT_EQ(m.Data().GetHP(), 1000);
    EXPECT_TRUE(m.run.session->Objects().sound->BGMIsPlaying(0));
    EXPECT_TRUE(Has(m.run.Showing(), UIType::MainGuages));
    EXPECT_EQ(TalkId(m.run), "Recovery02");
    EXPECT_EQ(tp::PrefsStore::OpenFile(m.run.SaveFile())->GetInt("PrefKey_3"), 1000);
}

TEST(PlayOperations, ARandomTalkClearsTheScreenAndEndsInTheMainScreen) {
    MainScreen m;
    m.random.Push(1);  // not the absence rule
    m.Controller().RandomTalk();
    m.run.Run(0.3f);
    EXPECT_FALSE(Has(m.run.Showing(), UIType::MainGuages));
    EXPECT_TRUE(Has(m.run.Showing(), UIType::ButtonSkip));
    // Passes when the id starts with Random: rfind from position 0 can match only there, and then
    // gives 0.
    ASSERT_EQ(TalkId(m.run).rfind("Random", 0), 0u) << TalkId(m.run);
    scene_test::TapThroughTalk(m.run, TalkId(m.run));
    m.run.Run(0.5f);
    EXPECT_TRUE(Has(m.run.Showing(), UIType::MainGuages));
    EXPECT_TRUE(Has(m.run.Showing(), UIType::ScrollView));
    EXPECT_FALSE(Has(m.run.Showing(), UIType::ButtonSkip));
}

TEST(PlayOperations, ClosingTheLanguagePanelSpeaksTheNewLanguage) {
    MainScreen m;
    m.Data().set_Language(22);  // Japanese, as the language panel writes it
    m.Controller().PanelLanguageClosed();
    EXPECT_TRUE(Has(m.run.Showing(), UIType::MainGuages));
    m.random.Push(1);
    m.Controller().RandomTalk();
    m.run.Run(1.0f);
    bool japanese = false;
    // Bytes are taken unsigned because a plain char may be signed, which would make 0xE3 and above
    // negative. Accented Latin stays below the limit in UTF-8, as é is C3 A9, while 進 starts with
    // E9.
    for (const std::string& line : m.run.Texts())
        for (unsigned char ch : line) japanese = japanese || ch >= 0xE3;  // a kana or kanji lead byte
    EXPECT_TRUE(japanese);
}

TEST(PlayOperations, TheEndingTestControlStartsTheFindPeopleEnding) {
    MainScreen m;
    m.Controller().TestEnding();
    EXPECT_EQ(m.run.mixer.CountPlays("Sounds/Button"), 1);
    const EndingSceneController& ending = *m.Controller().Param.EndingSceneController;
    EXPECT_TRUE(ending.Started());
    EXPECT_EQ(ending.EndingType(), EndingType::ED_FindPeople);
    EXPECT_FALSE(ending.FromEndingListScene());
}

}  // namespace
