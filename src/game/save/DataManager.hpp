#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/DateTime.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/Enums.hpp"
#include "game/save/ListSerializableClass.hpp"

namespace tp {
class LocalClock;
}  // namespace tp

// All progress, under fixed keys in the preferences store. The only place that
// knows the key strings. Writes change the store at once; they reach the disk at
// the next DataSave (or an operation marked as saving).
class DataManager : public CommonBase {
public:
    enum class PrefKey : std::int32_t {
        P_FirstLaunch = 0,
        P_TutorialIdDone,
        P_Loops,
        P_HP,
        P_EXP,
        P_EN,
        P_Money,
        P_Time_HP,
        P_Time_EN,
        P_EndingType,
        P_FromEndingList,
        P_Count
    };

    tp::PrefsStore* Store = nullptr;  // set when the scene is assembled
    tp::LocalClock* Clock = nullptr;  // set when the scene is assembled; the scene's clock when null

    bool Initialized = false;
    const std::string KEYWORD_ORIGINALDATA = "OriginalData_";
    const std::string TalkDataFileNameListKey = "TalkDataFileNameListKey";
    const std::string ListTalkIDStock_GrobalKey = "ListTalkIDStock_GrobalKey";
    const std::string LastCheckedTimeKey = "LastCheckedTimeKey";
    const std::string AD_Setting_KEY = "AD_Setting";
    const std::string INFINITY_Setting_KEY = "INFINITY_Setting";
    const std::string InterStatial_Count_Key = "InterStatialCount";
    const std::string Reward_AD_Count_Key = "Reward_AD_Count";
    const std::string Sison_Color_Key = "Sison_Color";
    const std::string Movie_Setting_KEY = "MovieSetting";
    const std::string Ranking_Message_Key = "RankingMessage";
    const std::string Ranking_Point_Key = "RankingPoint";
    const std::string Ranking_ID_Key = "RankingID";
    const std::string UPDATE_30_KEY = "UPDATE30KEY";

    // Start and persistence.
    void Initialize();
    void DataSave();
    // Why progress is not reaching the disk now (None while it is).
    tp::PrefsStore::SaveTrouble SaveTrouble() const;
    void ResetDataForNextTime();
    void ResetGrobalData();

    // Progress (none of these saves).
    int GetLoops() const;
    void IncreaseLoops();
    bool GetTutrialIsDone() const;
    void TutrialIsDone(bool done);
    int GetHP() const;
    int GetEXP() const;
    int GetEN() const;
    int GetMoney() const;
    void SetHP(int value);
    void SetEXP(int value);
    void SetEN(int value);
    void SetMoney(int value);
    tp::DateTime GetTimeHP() const;
    tp::DateTime GetTimeEN() const;
    void SetTimeHP();
    void SetTimeEN();
    EndingType GetNowEnding() const;
    bool IsFirstLaunch() const;

    // Items, flags and endings (none of these saves).
    int GetItemCount(ItemType type) const;
    void IncreaseItemCount(ItemType type);
    bool GetEventFrag(FlagType type) const;
    void SetEventFragUnlock(FlagType type, bool value);
    bool GetEndingIsUnLocked(EndingType type) const;
    void SetEnding(EndingType type, bool unLocked);
    int GetEndingUnlockedCount() const;
    bool IsEndingUnlocked() const;
    // The localised title: the string whose key is the ending's name ("ED_Living").
    std::string GetEndingTitle(EndingType type) const;

    // Settings and counters.
    bool AD_Setting() const;
    void set_AD_Setting(bool value);
    bool INFINITY_Setting() const;
    void set_INFINITY_Setting(bool value);
    int InterstatialCount() const;
    void set_InterstatialCount(int value);
    int RewardAD_Count() const;
    void set_RewardAD_Count(int value);
    void IncreaseRewardADCount();
    SisonColorType SisonColor() const;
    void set_SisonColor(SisonColorType value);
    bool Movie_Setting() const { return true; }
    void set_Movie_Setting(bool value);
    std::optional<std::string> Ranking_Message() const;
    void set_Ranking_Message(const std::string& value);
    int Ranking_Point() const;
    void set_Ranking_Point(int value);
    void AddRankingPoint(int point);
    std::string Ranking_ID() const;
    void set_Ranking_ID(const std::string& value);
    bool IsUpdate30MessageIsDone() const;
    void set_IsUpdate30MessageIsDone(bool value);
    int Language() const;
    void set_Language(int value);
    bool FirstLanguageSetting() const;
    void set_FirstLanguageSetting(bool value);

    // Talk data sources and global lists.
    void SetTalkDataOriginal(const std::string& Data, const std::string& FileName);
    std::string GetTalkDataOriginal(const std::string& FileName) const;
    void DeleteTalkDataOriginal(const std::string& FileName);
    std::vector<std::string> TalkDataFileNameList() const;
    void set_TalkDataFileNameList(std::vector<std::string> list);
    std::vector<std::string> ListTalkIDStock_Grobal() const;
    void set_ListTalkIDStock_Grobal(std::vector<std::string> list);
    tp::DateTime LastCheckedTime() const;
    void UpdateLastCheckedTime();
    void SetObject(const std::string& key, const ListSerializableClassString& obj);
    ListSerializableClassString GetObject(const std::string& key) const;

    // The key strings (filled once per process by Initialize).
    static const std::string& PrefKeyString(PrefKey key);
    static const std::string& EndingKeyString(EndingType type);
    static const std::string& ItemKeyString(ItemType type);
    static const std::string& FragKeyString(FlagType type);

    // The local time of the scene's clock (of Clock when set); all elapsed time is measured with it.
    tp::DateTime Now() const;

protected:
    void Start() override;

private:
    tp::PrefsStore& Prefs() const;
    tp::DateTime ReadDate(const std::string& key) const;
    // The number at the key; `fresh` (the fresh store's value) when it is absent, below
    // `min` or not a number, in which case the key is rewritten with it.
    int ReadNumber(const std::string& key, int fresh, int min = 0) const;
    void WriteNow(const std::string& key);
    static void FillKeyMaps();

    mutable std::unique_ptr<tp::PrefsStore> _unwiredStore;  // only when Store was never wired

    static std::map<PrefKey, std::string> _prefKeyDic;
    static std::map<EndingType, std::string> _endingKeyDic;
    static std::map<ItemType, std::string> _itemKeyDic;
    static std::map<FlagType, std::string> _fragKeyDic;
};
