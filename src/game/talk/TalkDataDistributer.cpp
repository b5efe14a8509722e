/*
 * Chooses a talk ID from the save data and random draws, fetches the talk through Lookup, and adds
 * events or callbacks before returning it. Sends go through the item rules, with separate paths
 * for water and for a flower when a base is owned; purposes use the enumerator's name as the talk
 * ID. Visits run down a list of conditions in a fixed order and end in the random pool. Changing
 * the result is allowed because a lookup gives a copy, and since a lookup can give no talk, the
 * code tests for null before adjusting one.
 */
#include "game/talk/TalkDataDistributer.hpp"

#include "engine/object/Scene.hpp"
#include "engine/sys/Assert.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/MainSceneParam.hpp"
#include "game/ending/ComboEventChecker.hpp"  // sideways: a send may answer with a combination talk
#include "game/flow/OpeningCR.hpp"            // upward: the first water talk continues the opening
#include "game/save/DataManager.hpp"          // sideways: the choice follows the sends and HP saved
#include "game/talk/TalkDataManager.hpp"
#include "game/talk/TalkIds.hpp"

using enum ItemType;

namespace {

constexpr int LowHp = 999;                       // at or below: he talks about feeling weak
constexpr double ShortAbsenceSeconds = 300.0;    // at or below: "you are back already"
constexpr double LongAbsenceSeconds = 172800.0;  // at or above (48 hours): "you were gone so long"
constexpr int HighExp = 9001;

}  // namespace

// The scene's source is fetched anew on each call, so the fallback is used just while the scene
// has none.
tp::Random& TalkDataDistributer::Rng() {
    tp::Random* random = scene().Services().random;
    return random != nullptr ? *random : _fallbackRandom;
}

// A scene without a TalkDataManager fails the assertion and gives null, which callers pass on as
// no talk.
TalkDataPtr TalkDataDistributer::Lookup(std::string_view id) const {
    const TalkDataManager* talks = Param().TalkDataManager;
    if (!TP_ASSERT(talks != nullptr, "TalkDataDistributer: no TalkDataManager in the scene.")) return nullptr;
    return talks->GetTalkData(id);
}

TalkDataPtr TalkDataDistributer::Lookup(std::string_view id, std::string_view replace) const {
    const TalkDataManager* talks = Param().TalkDataManager;
    if (!TP_ASSERT(talks != nullptr, "TalkDataDistributer: no TalkDataManager in the scene.")) return nullptr;
    return talks->GetTalkData(id, replace);
}

template <size_t N>
TalkDataPtr TalkDataDistributer::PickOne(const std::array<std::string_view, N>& ids) {
    // Range includes its upper bound, hence N - 1: for 3 IDs the draw is 0, 1 or 2. The array must
    // not be empty.
    return Lookup(ids[static_cast<size_t>(Rng().Range(0, static_cast<int>(N) - 1))]);
}

TalkDataPtr TalkDataDistributer::GetTalkData(const std::vector<std::string>& ids) {
    if (ids.empty()) return nullptr;
    const int index = Rng().Range(0, static_cast<int>(ids.size()) - 1);
    return Lookup(ids[static_cast<size_t>(index)]);
}

TalkDataPtr TalkDataDistributer::GetTalkData(ItemType item, int randomTalkCount, bool countReplace) {
    const DataManager* data = Param().DataManager;
    // Missing save data counts as zero sends, so the first-send talk is chosen.
    const int count = data != nullptr ? data->GetItemCount(item) : 0;
    if (count <= 0) return Lookup(ItemTalkId(item, 0));
    // With randomTalkCount 4 the draw is 1, 2 or 3, as 0 is kept for the first send. The count
    // must be at least 2 for the range to hold a number.
    const int n = Rng().Range(1, randomTalkCount - 1);
    const std::string id = ItemTalkId(item, n);
    // The stored count does not include this send yet: with 3 saved, "[val]" becomes "4".
    return countReplace ? Lookup(id, std::to_string(count + 1)) : Lookup(id);
}

void TalkDataDistributer::AddCombo(ItemType item, const TalkDataPtr& talk) {
    const ItemTalkRule* rule = ItemTalkRuleOf(item);
    ComboEventChecker* checker = Param().ComboEventChecker;
    // This test comes before the assertion so that items without a combination do not need a
    // checker in the scene.
    if (rule == nullptr || rule->combo == ComboCheck::None || !talk) return;
    if (!TP_ASSERT(checker != nullptr, "TalkDataDistributer: no ComboEventChecker in the scene.")) return;
    std::optional<TalkAction> callback;
    switch (rule->combo) {
        case ComboCheck::Communication:
            callback = checker->CheckF_Communication(item);
            break;
        case ComboCheck::FoodComplete:
            callback = checker->CheckF_FoodComplete(item);
            break;
        case ComboCheck::LetterPen:
            callback = checker->CheckF_LetterPen(item);
            break;
        case ComboCheck::MarutaSaw:
            callback = checker->CheckF_MarutaSaw(item);
            break;
        case ComboCheck::None:
            break;
    }
    // The check gives no callback when this send completes no combination, and the talk then stays
    // as it is.
    if (callback) talk->AddTalkFinishEvent(*callback, *talk);
}

TalkDataPtr TalkDataDistributer::getTalkData(ItemType item) {
    const ItemTalkRule* rule = ItemTalkRuleOf(item);
    // An item without a rule gets a talk with no ID and no pages, not null, unlike a purpose
    // without a rule.
    if (rule == nullptr) return TalkData::Builder::Instance().BuildTalkData();
    const DataManager* data = Param().DataManager;

    // The first water talk carries the opening on through its finish callback, so it skips the
    // general path and its combination check. Later water sends use the ordinary random choice.
    if (item == I_Water) {
        if (data != nullptr && data->GetItemCount(I_Water) > 0)
            return GetTalkData(item, rule->randomTalkCount, rule->countReplace);
        TalkDataPtr talk = Lookup(ItemTalkId(I_Water, 0));
        OpeningCR* opening = Param().OpeningCR;
        if (talk && opening != nullptr)
            talk->AddTalkFinishEvent(TalkAction::Bind<&OpeningCR::OpeningTalk03>(opening));
        if (talk && opening == nullptr)
            tp::Log::Error("TalkDataDistributer: no OpeningCR for the first water talk.");
        return talk;
    }

    // Owning the base replaces the flower's usual talks with two fixed ones, picked by whether a
    // flower was sent before. This path returns early, so AddCombo is not called; the flower base
    // check below takes its place.
    if (item == I_Flower && data != nullptr && data->GetItemCount(I_Base) > 0) {
        TalkDataPtr talk =
            Lookup(data->GetItemCount(I_Flower) <= 0 ? kFlowerWithBaseFirstId : kFlowerWithBaseLaterId);
        if (!talk) return talk;
        // The event goes on the last page's after-list, behind those already there; a talk without
        // pages gets none.
        if (!talk->ListPages->empty())
            talk->ListPages->back()->ListAfterETypes->push_back(FukidashiEventType::EV_FloweBase);
        // The checker is optional here: without one the talk is returned with no callback and no
        // assertion.
        if (ComboEventChecker* checker = Param().ComboEventChecker) {
            if (std::optional<TalkAction> callback = checker->CheckF_Flowerbase())
                talk->AddTalkFinishEvent(*callback, *talk);
        }
        return talk;
    }

    TalkDataPtr talk = GetTalkData(item, rule->randomTalkCount, rule->countReplace);
    AddCombo(item, talk);
    return talk;
}

TalkDataPtr TalkDataDistributer::getTalkData(TalkType type) {
    const PurposeTalkRule* rule = PurposeTalkRuleOf(type);
    if (rule == nullptr) {
        tp::Log::Warning("TalkDataDistributer: no talk for the purpose " + EnumNameOrNumber(type));
        return nullptr;
    }
    // This purpose returns before the detail view rule below is applied. Once the saved count is
    // above zero, one of the two repeat talks is drawn with equal chance; before that, or without
    // save data, the talk named after the enumerator is used.
    if (type == TalkType::T_RewardAD_Success) {
        const DataManager* data = Param().DataManager;
        if (data != nullptr && data->RewardAD_Count() > 0)
            return Lookup(kRewardSuccessRepeatIds[Rng().Range(0, 1) == 1 ? 1 : 0]);
        return Lookup(EnumName(type));
    }
    TalkDataPtr talk = Lookup(EnumName(type));
    // Added to the first page's pre-events, after those it already has.
    if (talk && rule->hidesDetailView && !talk->ListPages->empty())
        talk->ListPages->front()->ListPreETypes->push_back(FukidashiEventType::EV_InvisibleDetailView);
    return talk;
}

TalkDataPtr TalkDataDistributer::GetRandomTalk() {
    const DataManager* data = Param().DataManager;
    // The 0.0 is a placeholder: without save data the other overload goes to the random pool
    // before it reads the time.
    return GetRandomTalk(data != nullptr ? data->Now().SecondsSince(data->GetTimeHP()) : 0.0);
}

TalkDataPtr TalkDataDistributer::GetRandomTalk(double secondsAway) {
    const DataManager* data = Param().DataManager;
    if (!TP_ASSERT(data != nullptr, "TalkDataDistributer: no DataManager in the scene."))
        return GetRandomTalkData();
    // Low HP comes first and excludes the other visit talks.
    if (data->GetHP() <= LowHp) return PickOne(kVisitLowHpIds);
    // The time away is looked at in one visit of eight. Both limits are inclusive, so 300 seconds
    // is short and 172800 is long; anything between, such as 3600, falls through to the checks
    // below.
    if (Rng().Range(0, 7) == 0) {
        const double elapsed = secondsAway;
        if (elapsed <= ShortAbsenceSeconds) return PickOne(kVisitShortAbsenceIds);
        if (elapsed >= LongAbsenceSeconds) return Lookup(kVisitLongAbsenceId);
    }
    // The saved value is tested before the draw, so a visit that does not qualify uses up no
    // random number. The same holds for the flag and item tests below.
    if (data->GetEXP() >= HighExp && Rng().Range(0, 1) == 0) return Lookup(kVisitHighExpId);
    if (data->GetEventFrag(FlagType::F_FlowerBase) && Rng().Range(0, 9) == 0)
        return Lookup(kVisitFlowerBaseId);
    // Table order matters, since each owned item gets its own one in ten draw and the first hit
    // wins. With two owned items, the first is chosen in 10% of the visits that get here and the
    // second in 9% (0.9 x 0.1).
    for (const VisitItemTalk& visit : kVisitItemTalks)
        if (data->GetItemCount(visit.item) >= 1 && Rng().Range(0, 9) == 0) return Lookup(visit.id);
    return GetRandomTalkData();
}

TalkDataPtr TalkDataDistributer::GetRandomTalkData() {
    return Lookup(RandomPoolId(Rng().Range(0, kRandomPoolLast)));
}
