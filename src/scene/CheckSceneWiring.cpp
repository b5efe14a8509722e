/*
 * Tests the scene context's pointers one by one and folds the results into a single bool, while
 * each missing pointer gets an assertion message with its own name.
 */
#include "scene/CheckSceneWiring.hpp"

#include "engine/sys/Assert.hpp"
#include "game/core/MainSceneParam.hpp"

// Only null is tested here; whether the object behind a pointer has been set up is not looked at.
bool CheckSceneWiring(const MainSceneParam& p) {
    // Starts true and can only fall: once a check has yielded false, no later one brings it back.
    bool ok = true;
    // Every field is checked, so one run names every missing wire.
    ok &= TP_ASSERT(p.Canvas != nullptr, "the scene context has no Canvas");
    // The &= does not short-circuit as && would, so this check runs even when ok is already false.
    // With UIManager and Items both null, both are reported and the result is false.
    ok &= TP_ASSERT(p.UIManager != nullptr, "the scene context has no UIManager");
    ok &= TP_ASSERT(p.DataManager != nullptr, "the scene context has no DataManager");
    ok &= TP_ASSERT(p.Sison != nullptr, "the scene context has no Sison");
    ok &= TP_ASSERT(p.BGMahineCR != nullptr, "the scene context has no BGMahineCR");
    ok &= TP_ASSERT(p.FukidashiManager != nullptr, "the scene context has no FukidashiManager");
    ok &= TP_ASSERT(p.FukidashiEventReceiver != nullptr, "the scene context has no FukidashiEventReceiver");
    ok &= TP_ASSERT(p.SafeArea != nullptr, "the scene context has no SafeArea");
    ok &= TP_ASSERT(p.OpeningCR != nullptr, "the scene context has no OpeningCR");
    ok &= TP_ASSERT(p.EndingFlagChecker != nullptr, "the scene context has no EndingFlagChecker");
    ok &= TP_ASSERT(p.TalkDataDistributer != nullptr, "the scene context has no TalkDataDistributer");
    ok &= TP_ASSERT(p.TalkDataManager != nullptr, "the scene context has no TalkDataManager");
    ok &= TP_ASSERT(p.ComboEventChecker != nullptr, "the scene context has no ComboEventChecker");
    ok &= TP_ASSERT(p.EndingSceneController != nullptr, "the scene context has no EndingSceneController");
    ok &= TP_ASSERT(p.FFManager != nullptr, "the scene context has no FFManager");
    ok &= TP_ASSERT(p.Items != nullptr, "the scene context has no Items");
    ok &= TP_ASSERT(p.GoogleAdMobController != nullptr, "the scene context has no GoogleAdMobController");
    ok &= TP_ASSERT(p.UmpManager != nullptr, "the scene context has no UmpManager");
    ok &= TP_ASSERT(p.RequestReviewManager != nullptr, "the scene context has no RequestReviewManager");
    // Not wired yet; add it here when BuildMainScene sets it: ChangeColor.
    return ok;
}
