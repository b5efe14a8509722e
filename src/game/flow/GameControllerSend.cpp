// GameController's item send: the start of a send and its settling.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/sys/Assert.hpp"
#include "engine/sys/Log.hpp"
#include "game/core/Constants.hpp"
#include "game/core/ItemsCR.hpp"
#include "game/flow/GameController.hpp"
#include "game/flow/PlayTalk.hpp"
#include "game/save/DataManager.hpp"
#include "game/services/GoogleAdMobController.hpp"
#include "game/talk/TalkDataDistributer.hpp"
#include "game/talk/TalkDataManager.hpp"
#include "game/views/FFManager.hpp"
#include "game/views/GuageAController.hpp"
#include "game/views/GuageBController.hpp"
#include "game/views/MainGuagesCR.hpp"
#include "game/views/ResultTextCR.hpp"
#include "game/views/TextMoneyController.hpp"
#include "game/views/UIManager.hpp"

namespace {

// value + add, at least 0 and at most the int limit: a stored figure may be near either.
int SumNotBelowZero(int value, int add) {
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{value} + add, 0, std::numeric_limits<int>::max()));
}

constexpr int kENPerSend = 1000;
constexpr int kInterstitialEvery = 10;  // the counter wraps here: an interstitial every ninth send

}  // namespace

void GameController::eventStart(ItemType type) {
    DataManager* data = Param.DataManager;
    ::UIManager* ui = Param.UIManager;
    if (!TP_ASSERT(data != nullptr && Param.Items != nullptr,
                   "eventStart: no DataManager or ItemsCR in the scene"))
        return;
    if (ui != nullptr) {
        ui->HideUI(UIType::ButtonReward);
        ui->HideUI(UIType::ScrollView);
    }

    // A refused send takes nothing; its talk ends on the main screen.
    const int price = Constants::getItemPrice(type);
    _nowMoney = data->GetMoney();
    TalkDataPtr refusal;
    std::string refusalName;
    if (data->GetMoney() < price) {
        HideAllViews();
        refusalName = "T_Money_Not_Enough";
        if (Param.TalkDataManager != nullptr) refusal = Param.TalkDataManager->GetTalkData(refusalName);
    } else if (_nowEN = data->GetEN(); _nowEN < kENPerSend) {
        HideAllViews();
        refusalName = "T_EN_Not_Enough";
        if (Param.TalkDataDistributer != nullptr)
            refusal = Param.TalkDataDistributer->getTalkData(TalkType::T_EN_Not_Enough);
    }
    if (!refusalName.empty()) {
        PlayTalk(Param.FukidashiManager, refusal,
                 {TalkAction::Bind<&GameController::ShowMainUIs>(this),
                  TalkAction::Bind<&GameController::CheckButtonReward>(this)},
                 refusalName);
        return;
    }

    if (Param.FFManager != nullptr) Param.FFManager->set_AllowFF(true);
    _nowSendItem = type;
    _nowMoney = std::max(_nowMoney - price, 0);
    if (ui != nullptr)
        if (auto* money = dynamic_cast<TextMoneyController*>(ui->ShowUI(UIType::TextMoney)))
            money->UpdateText(_nowMoney);
    MainGuagesCR* gauges = ShowMainGuages();
    _nowEN -= kENPerSend;
    if (gauges != nullptr && gauges->GuageEN != nullptr) gauges->GuageEN->_nowValue = _nowEN;

    TalkDataPtr talk =
        Param.TalkDataDistributer != nullptr ? Param.TalkDataDistributer->getTalkData(type) : nullptr;
    const TalkAction settle = TalkAction::Bind<&GameController::OnItemSendTalkFinished>(this);
    // A talk that already has finish callbacks settles the send at its own end
    // (the first water of the opening, a completed combination).
    if (talk != nullptr && talk->ListTalkFinishEvent->empty()) talk->AddTalkFinishEvent(settle);
    // What stands in for the talk when it cannot be played, so the send still settles.
    std::vector<TalkAction> instead =
        talk != nullptr ? *talk->ListTalkFinishEvent : std::vector<TalkAction>{settle};
    // The opening ends with the water's talk; without one the opening is over all the same,
    // or it would come back at every start.
    if (talk == nullptr && !data->GetTutrialIsDone())
        instead.insert(instead.begin(), TalkAction::Bind<&GameController::TutorialDoneWithoutTalk>(this));

    Param.Items->EventStart(type, talk, std::move(instead));
    HideAllViews();
}

void GameController::TutorialDoneWithoutTalk() {
    if (DataManager* data = Param.DataManager) data->TutrialIsDone(true);
}

void GameController::OnItemSendTalkFinished() {
    DataManager* data = Param.DataManager;
    const ItemType item = _nowSendItem;
    // Settling twice, or with no send started, would write the held zeros over Money and EN.
    if (data == nullptr || item == ItemType::I_Count) {
        tp::Log::Warning("OnItemSendTalkFinished: no send in flight; nothing is settled.");
        return;
    }
    if (Param.Items != nullptr) Param.Items->EventFinish();

    // EN that the time check added while the talk played is overwritten.
    data->SetMoney(_nowMoney);
    data->SetEN(_nowEN);
    _nowMoney = 0;
    _nowEN = 0;
    MainGuagesCR* gauges = ShowMainGuages();

    const int addHP = Constants::getItemAddHP(item);
    const int addEXP = Constants::GetItemSendEXP(item);
    // With every ending unlocked the run is endless: EXP stays where it is.
    if (!data->IsEndingUnlocked()) {
        data->SetEXP(SumNotBelowZero(data->GetEXP(), addEXP));
        if (gauges != nullptr && gauges->GuageEXP != nullptr) gauges->GuageEXP->_nowValue = data->GetEXP();
    }
    const int earn = Constants::getItemEarn(item);
    data->SetHP(SumNotBelowZero(data->GetHP(), addHP));
    if (gauges != nullptr && gauges->GuageHP != nullptr) gauges->GuageHP->_nowValue = data->GetHP();
    data->SetMoney(SumNotBelowZero(data->GetMoney(), earn));
    ::UIManager* ui = Param.UIManager;
    if (ui != nullptr)
        if (auto* money = dynamic_cast<TextMoneyController*>(ui->ShowUI(UIType::TextMoney)))
            money->UpdateText(data->GetMoney());
    const int price = Constants::getItemPrice(item);

    const int point = Constants::GetItemPoint(item);
    tp::Log::Info("OldPoint =" + std::to_string(data->Ranking_Point()));
    data->AddRankingPoint(point);
    tp::Log::Info("NowPoint =" + std::to_string(data->Ranking_Point()));
    data->IncreaseItemCount(item);

    SE(SoundType::Result);
    if (ui != nullptr)
        if (auto* result = dynamic_cast<ResultTextCR*>(ui->ShowUI(UIType::ResultText))) {
            result->set_HP(addHP);
            result->set_EXP(addEXP);
            result->set_Price(price);
            result->set_Earn(earn);
            result->set_Point(point);
        }

    // The counter is 0 when an interstitial is due; it then runs from 1 up to the wrap.
    int count = data->InterstatialCount();
    if (count != 0) {
        ++count;
        if (count >= kInterstitialEvery) count = 0;
        data->set_InterstatialCount(count);
    }
    GoogleAdMobController* ads = Param.GoogleAdMobController;
    if (ads != nullptr && ads->IsReady_Interstitial() && !data->AD_Setting() && count == 0) {
        ads->ShowAD(PlacementType::Intersatial);
        data->set_InterstatialCount(count + 1);
    }

    _nowSendItem = ItemType::I_Count;
    data->DataSave();

    const EndingType result = GameOverCheck();
    if (result == EndingType::ED_Count) {
        ShowMainUIs();
        CheckButtonReward();
        return;
    }
    HandleCheckResult(result);
}
