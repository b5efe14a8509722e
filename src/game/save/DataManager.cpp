/*
 * Keeps progress, settings and talk data as entries of a preferences store, with dates stored as
 * text and lists as JSON. Every access goes through Prefs, which picks the store. The checked
 * readers for numbers and dates replace a damaged value in the store, so even a const getter may
 * write. Some setters save at once, while the others leave their change for the next DataSave.
 * Initialize fills a new store a single time, and the key maps, shared by all instances, are
 * filled when a key is first asked for.
 */
#include "game/save/DataManager.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <variant>

#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/Assert.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "engine/sys/SystemLanguage.hpp"
#include "game/localize/StringKeys.hpp"  // sideways: GetEndingTitle is a string-table text
#include "game/localize/TextLoader.hpp"  // both headers stand on core alone

// Nothing is ever erased from these maps, so the references returned by the key functions stay
// valid.
std::map<DataManager::PrefKey, std::string> DataManager::_prefKeyDic;
std::map<EndingType, std::string> DataManager::_endingKeyDic;
std::map<ItemType, std::string> DataManager::_itemKeyDic;
std::map<FlagType, std::string> DataManager::_fragKeyDic;

namespace {

// KeyOf returns a reference to this when a map has no entry, so it has to outlive the call.
const std::string kEmpty;

// Counters stop at the int limits instead of wrapping: an edited save may hold a count near them.
int SaturatingAdd(int value, int add) {
    // The sum is made in 64 bits, where it cannot overflow: 2147483647 plus 1 is 2147483648, which
    // the clamp brings back to 2147483647.
    const std::int64_t sum = std::int64_t{value} + add;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr double kSecondsPerDay = 24.0 * 60.0 * 60.0;
constexpr int kItemCount = ToInt(ItemType::I_Count);
constexpr int kEndingCount = ToInt(EndingType::ED_Count);
constexpr int kFlagCount = ToInt(FlagType::F_Count);

// A value outside the enum gives the empty string. The item, flag and ending accessors test for
// that and then read as zero or false, or write nothing.
template <class K>
const std::string& KeyOf(const std::map<K, std::string>& map, K key) {
    auto it = map.find(key);
    return it != map.end() ? it->second : kEmpty;
}

}  // namespace

// Each map is filled only while it is empty, so this may be called before every lookup, and keys
// work even before Initialize. Preference and ending keys are built from the enum's number: P_HP
// is 3 and gives "PrefKey_3". Inserting or reordering values would therefore make existing saves
// read the wrong entries. Item and flag keys are built from the text of EnumName, so there the
// names must stay the same.
void DataManager::FillKeyMaps() {
    if (_prefKeyDic.empty())
        for (int n = 0; n < ToInt(PrefKey::P_Count); ++n)
            _prefKeyDic[static_cast<PrefKey>(n)] = "PrefKey_" + std::to_string(n);
    if (_endingKeyDic.empty())
        for (int n = 0; n < kEndingCount; ++n)
            _endingKeyDic[static_cast<EndingType>(n)] = "EndingKey_" + std::to_string(n);
    if (_itemKeyDic.empty())
        for (int n = 0; n < kItemCount; ++n)
            _itemKeyDic[static_cast<ItemType>(n)] =
                "ItemKey_" + std::string(EnumName(static_cast<ItemType>(n)));
    if (_fragKeyDic.empty())
        for (int n = 0; n < kFlagCount; ++n)
            _fragKeyDic[static_cast<FlagType>(n)] =
                "EventFrag_" + std::string(EnumName(static_cast<FlagType>(n)));
}

const std::string& DataManager::PrefKeyString(PrefKey key) {
    FillKeyMaps();
    return KeyOf(_prefKeyDic, key);
}
const std::string& DataManager::EndingKeyString(EndingType type) {
    FillKeyMaps();
    return KeyOf(_endingKeyDic, type);
}
const std::string& DataManager::ItemKeyString(ItemType type) {
    FillKeyMaps();
    return KeyOf(_itemKeyDic, type);
}
const std::string& DataManager::FragKeyString(FlagType type) {
    FillKeyMaps();
    return KeyOf(_fragKeyDic, type);
}

// The choice is made anew on each call, so a Store wired later is used from then on; values
// written to the fallback store before that are not carried over.
tp::PrefsStore& DataManager::Prefs() const {
    if (Store != nullptr) return *Store;
    // Unwired: play on a store of our own that never saves, and tell the player so.
    if (_unwiredStore == nullptr) {
        TP_ASSERT(Store != nullptr, "DataManager has no store wired");
        _unwiredStore = tp::PrefsStore::InMemory(tp::PrefsStore::SaveTrouble::CannotWrite);
    }
    return *_unwiredStore;
}

// Clock comes first, then the clock of the scene's services, and the system's own clock when
// neither is there.
tp::DateTime DataManager::Now() const {
    tp::LocalClock* clock = Clock != nullptr ? Clock : scene().Services().clock;
    if (clock != nullptr) return clock->Now();
    tp::SystemClock system;
    return system.Now();
}

// Returns the stored date when it is plausible; otherwise it stores and returns the current time,
// so the caller sees a span of about zero.
tp::DateTime DataManager::ReadDate(const std::string& key) const {
    const std::string text = Prefs().GetString(key);
    const tp::DateTime now = Now();
    const auto date = tp::DateTime::FromStoredText(text);
    // Nothing of this game was saved before 2000; a date more than a day ahead is a clock
    // set back (or damage). Either way the span since it means nothing.
    static const tp::DateTime earliest = tp::DateTime::FromUnixSeconds(946'684'800.0);
    // A date up to 24 hours ahead is returned as stored, so a span measured from it can be
    // negative. One that is 30 hours ahead is replaced.
    if (date && *date >= earliest && *date <= now.AddSeconds(kSecondsPerDay)) return *date;
    // A damaged time must never drain HP in one check: count from now instead, and
    // store now so that time runs on from here rather than standing still.
    if (date)
        tp::Log::Warning("Stored date '" + key + "' cannot be real (" + date->ToString() +
                         "); using the current time.");
    else
        tp::Log::Warning("Stored date '" + key + "' is not a date ('" + text + "'); using the current time.");
    // This changes the store only; the corrected date reaches the disk with the next DataSave.
    Prefs().SetString(key, now.ToStoredText());
    return now;
}

// Accepts a stored integer from min upwards, or a text that holds one. With the default min of 0,
// a stored HP of 0 is returned as it is, while -5 gives 1000 and is overwritten with it. An absent
// key gives the fresh value without being written.
int DataManager::ReadNumber(const std::string& key, int fresh, int min) const {
    tp::PrefsStore& prefs = Prefs();
    // The entries are searched directly because the stored type matters here: an absent key, an
    // integer and a text are each handled differently.
    const auto& values = prefs.Values();
    const auto it = values.find(key);
    // Absent: never stored (a fresh store holds every figure, so this is a partial save).
    if (it == values.end()) return fresh;
    std::optional<int> number;
    if (const int* stored = std::get_if<int>(&it->second)) {
        number = *stored;
    } else {
        // A hand-edited save may hold the number as text; anything else is not a number.
        const std::string& text = std::get<std::string>(it->second);
        // The whole text has to be the number: "250" is accepted, but "250 ", "+250" and "12a" are
        // not, and "9999999999" fails as out of range. An accepted text is stored back as an
        // integer, so the next read takes the branch above.
        int parsed = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (error == std::errc() && end == text.data() + text.size() && !text.empty() && parsed >= min) {
            prefs.SetInt(key, parsed);
            return parsed;
        }
    }
    // Only the integer branch sets number; a text that was refused leaves it empty and falls
    // through to the fresh value.
    if (number && *number >= min) return *number;
    // A damaged figure must never end a run by itself: start that figure afresh, and store
    // the fresh value so the damage is reported once and healed by the next save.
    tp::Log::Warning("Stored number '" + key + "' is out of range or not a number; using " +
                     std::to_string(fresh) + ".");
    prefs.SetInt(key, fresh);
    return fresh;
}

// Uses the same clock and the same text form as ReadDate, which has to be able to read back what
// is written here.
void DataManager::WriteNow(const std::string& key) {
    Prefs().SetString(key, Now().ToStoredText());
}

void DataManager::Start() {
    tp::Log::Info("DataManager Started.");
    Initialize();
}

// Later calls on the same instance return at once. Both a new and an existing store end up with
// Initialized set.
void DataManager::Initialize() {
    if (Initialized) return;
    FillKeyMaps();
    tp::PrefsStore& prefs = Prefs();
    // The presence of this key, not its value, tells a filled store from a new one. A save that
    // has it but lacks other figures is not completed here; ReadNumber supplies those when they
    // are read.
    if (!prefs.HasKey(PrefKeyString(PrefKey::P_FirstLaunch))) {
        prefs.SetInt(PrefKeyString(PrefKey::P_FirstLaunch), 1);
        prefs.SetInt(PrefKeyString(PrefKey::P_TutorialIdDone), 0);
        prefs.SetInt(PrefKeyString(PrefKey::P_Loops), 0);
        prefs.SetInt(PrefKeyString(PrefKey::P_EndingType), 1);
        for (int n = 0; n < kEndingCount; ++n) prefs.SetInt(EndingKeyString(static_cast<EndingType>(n)), 0);
        for (int n = 0; n < kItemCount; ++n) prefs.SetInt(ItemKeyString(static_cast<ItemType>(n)), 0);
        // The start values 1000 and 10000 also stand in GetHP, GetEN and ResetDataForNextTime, and
        // have to be changed together.
        prefs.SetInt(PrefKeyString(PrefKey::P_HP), 1000);
        prefs.SetInt(PrefKeyString(PrefKey::P_EXP), 0);
        prefs.SetInt(PrefKeyString(PrefKey::P_EN), 10000);
        prefs.SetInt(PrefKeyString(PrefKey::P_Money), 0);
        // The times are stamped along with the figures, so that elapsed time counts from the
        // moment these were set.
        SetTimeHP();
        SetTimeEN();
        for (int n = 0; n < kFlagCount; ++n) prefs.SetInt(FragKeyString(static_cast<FlagType>(n)), 0);
        DataSave();
    }
    tp::Log::Info("DataManager initialized.");
    Initialized = true;
}

void DataManager::DataSave() {
    Prefs().Save();
}

tp::PrefsStore::SaveTrouble DataManager::SaveTrouble() const {
    return Prefs().Trouble();
}

// Clears what belongs to a single run: the tutorial mark, items, figures, times and event flags.
// The loop count, the current ending, the unlocked endings and the settings are left alone, and
// counting the loop is up to the caller through IncreaseLoops.
void DataManager::ResetDataForNextTime() {
    tp::PrefsStore& prefs = Prefs();
    prefs.SetInt(PrefKeyString(PrefKey::P_TutorialIdDone), 0);
    for (int n = 0; n < kItemCount; ++n) prefs.SetInt(ItemKeyString(static_cast<ItemType>(n)), 0);
    SetHP(1000);
    SetEXP(0);
    SetEN(10000);
    SetMoney(0);
    SetTimeHP();
    SetTimeEN();
    for (int n = 0; n < kFlagCount; ++n) prefs.SetInt(FragKeyString(static_cast<FlagType>(n)), 0);
    DataSave();
}

// Removes the talk data and its lists but no progress.
void DataManager::ResetGrobalData() {
    tp::PrefsStore& prefs = Prefs();
    prefs.DeleteKey(LastCheckedTimeKey);
    prefs.DeleteKey(ListTalkIDStock_GrobalKey);
    // The list names the entries to delete, so it must be read before its own key is removed
    // below. Talk data stored under a name that is not in the list stays in the store.
    for (const std::string& name : TalkDataFileNameList()) prefs.DeleteKey(KEYWORD_ORIGINALDATA + name);
    prefs.DeleteKey(TalkDataFileNameListKey);
    DataSave();
}

int DataManager::GetLoops() const {
    return ReadNumber(PrefKeyString(PrefKey::P_Loops), 0);
}
void DataManager::IncreaseLoops() {
    Prefs().SetInt(PrefKeyString(PrefKey::P_Loops), SaturatingAdd(GetLoops(), 1));
}
bool DataManager::GetTutrialIsDone() const {
    return Prefs().GetInt(PrefKeyString(PrefKey::P_TutorialIdDone), 0) != 0;
}
void DataManager::TutrialIsDone(bool done) {
    Prefs().SetInt(PrefKeyString(PrefKey::P_TutorialIdDone), done ? 1 : 0);
}
int DataManager::GetHP() const {
    return ReadNumber(PrefKeyString(PrefKey::P_HP), 1000);
}
int DataManager::GetEXP() const {
    return ReadNumber(PrefKeyString(PrefKey::P_EXP), 0);
}
int DataManager::GetEN() const {
    return ReadNumber(PrefKeyString(PrefKey::P_EN), 10000);
}
int DataManager::GetMoney() const {
    return ReadNumber(PrefKeyString(PrefKey::P_Money), 0);
}
void DataManager::SetHP(int value) {
    Prefs().SetInt(PrefKeyString(PrefKey::P_HP), value);
}
void DataManager::SetEXP(int value) {
    Prefs().SetInt(PrefKeyString(PrefKey::P_EXP), value);
}
void DataManager::SetEN(int value) {
    Prefs().SetInt(PrefKeyString(PrefKey::P_EN), value);
}
void DataManager::SetMoney(int value) {
    Prefs().SetInt(PrefKeyString(PrefKey::P_Money), value);
}
tp::DateTime DataManager::GetTimeHP() const {
    return ReadDate(PrefKeyString(PrefKey::P_Time_HP));
}
tp::DateTime DataManager::GetTimeEN() const {
    return ReadDate(PrefKeyString(PrefKey::P_Time_EN));
}
void DataManager::SetTimeHP() {
    WriteNow(PrefKeyString(PrefKey::P_Time_HP));
}
void DataManager::SetTimeEN() {
    WriteNow(PrefKeyString(PrefKey::P_Time_EN));
}
EndingType DataManager::GetNowEnding() const {
    return static_cast<EndingType>(Prefs().GetInt(PrefKeyString(PrefKey::P_EndingType), 0));
}
bool DataManager::IsFirstLaunch() const {
    return Prefs().GetInt(PrefKeyString(PrefKey::P_FirstLaunch), 1) != 1;
}

int DataManager::GetItemCount(ItemType type) const {
    const std::string& key = ItemKeyString(type);
    return key.empty() ? 0 : ReadNumber(key, 0);
}
// The old count passes through the checked reader, so a damaged -3 is first read as 0 and then
// becomes 1.
void DataManager::IncreaseItemCount(ItemType type) {
    const std::string& key = ItemKeyString(type);
    if (!key.empty()) Prefs().SetInt(key, SaturatingAdd(GetItemCount(type), 1));
}
bool DataManager::GetEventFrag(FlagType type) const {
    const std::string& key = FragKeyString(type);
    return !key.empty() && Prefs().GetInt(key, 0) != 0;
}
void DataManager::SetEventFragUnlock(FlagType type, bool value) {
    const std::string& key = FragKeyString(type);
    if (!key.empty()) Prefs().SetInt(key, value ? 1 : 0);
}
bool DataManager::GetEndingIsUnLocked(EndingType type) const {
    const std::string& key = EndingKeyString(type);
    return !key.empty() && Prefs().GetInt(key, 0) != 0;
}
void DataManager::SetEnding(EndingType type, bool unLocked) {
    const std::string& key = EndingKeyString(type);
    if (!key.empty()) Prefs().SetInt(key, unLocked ? 1 : 0);
}
int DataManager::GetEndingUnlockedCount() const {
    int count = 0;
    for (int n = 0; n < kEndingCount; ++n) count += GetEndingIsUnLocked(static_cast<EndingType>(n)) ? 1 : 0;
    return count;
}
// True only when every ending is unlocked; the search stops at the first locked one. For a partial
// result use GetEndingUnlockedCount.
bool DataManager::IsEndingUnlocked() const {
    for (int n = 0; n < kEndingCount; ++n)
        if (!GetEndingIsUnLocked(static_cast<EndingType>(n))) return false;
    return true;
}

std::string DataManager::GetEndingTitle(EndingType type) const {
    return TextLoader::Instance().GetString(EndingTitleKey(type));
}

// Only a stored 1 counts as on here, whereas the event and ending flags above take any number but
// zero.
bool DataManager::AD_Setting() const {
    return Prefs().GetInt(AD_Setting_KEY, 0) == 1;
}
void DataManager::set_AD_Setting(bool value) {
    Prefs().SetInt(AD_Setting_KEY, value ? 1 : 0);
    DataSave();
}
bool DataManager::INFINITY_Setting() const {
    return Prefs().GetInt(INFINITY_Setting_KEY, 0) == 1;
}
void DataManager::set_INFINITY_Setting(bool value) {
    Prefs().SetInt(INFINITY_Setting_KEY, value ? 1 : 0);
    DataSave();
}
int DataManager::InterstatialCount() const {
    return ReadNumber(InterStatial_Count_Key, 0);
}
// Unlike the reward count below, this one is not saved here and waits for the next DataSave.
void DataManager::set_InterstatialCount(int value) {
    Prefs().SetInt(InterStatial_Count_Key, value);
}
int DataManager::RewardAD_Count() const {
    return ReadNumber(Reward_AD_Count_Key, 0);
}
void DataManager::set_RewardAD_Count(int value) {
    Prefs().SetInt(Reward_AD_Count_Key, value);
    DataSave();
}
void DataManager::IncreaseRewardADCount() {
    Prefs().SetInt(Reward_AD_Count_Key, SaturatingAdd(RewardAD_Count(), 1));
    DataSave();
}
SisonColorType DataManager::SisonColor() const {
    return static_cast<SisonColorType>(Prefs().GetInt(Sison_Color_Key, 0));
}
void DataManager::set_SisonColor(SisonColorType value) {
    Prefs().SetInt(Sison_Color_Key, ToInt(value));
    DataSave();
}
void DataManager::set_Movie_Setting(bool value) {
    Prefs().SetInt(Movie_Setting_KEY, value ? 1 : 0);
    DataSave();
}
// An empty optional means that no message was ever stored, which differs from a stored message
// without text.
std::optional<std::string> DataManager::Ranking_Message() const {
    if (!Prefs().HasKey(Ranking_Message_Key)) return std::nullopt;
    return Prefs().GetString(Ranking_Message_Key);
}
void DataManager::set_Ranking_Message(const std::string& value) {
    Prefs().SetString(Ranking_Message_Key, value);
}
// Points may be negative, so the lower bound is the smallest int and only an entry that is not a
// number is reset to 0.
int DataManager::Ranking_Point() const {
    return ReadNumber(Ranking_Point_Key, 0, std::numeric_limits<int>::min());
}
void DataManager::set_Ranking_Point(int value) {
    Prefs().SetInt(Ranking_Point_Key, value);
}
// A negative point subtracts: 10 with -25 gives -15. Sums past the int limits stop there.
void DataManager::AddRankingPoint(int point) {
    set_Ranking_Point(SaturatingAdd(Ranking_Point(), point));
}
std::string DataManager::Ranking_ID() const {
    return Prefs().GetString(Ranking_ID_Key);
}
void DataManager::set_Ranking_ID(const std::string& value) {
    Prefs().SetString(Ranking_ID_Key, value);
}
bool DataManager::IsUpdate30MessageIsDone() const {
    return Prefs().GetInt(UPDATE_30_KEY, 0) == 1;
}
void DataManager::set_IsUpdate30MessageIsDone(bool value) {
    Prefs().SetInt(UPDATE_30_KEY, value ? 1 : 0);
    DataSave();
}
// Until a language is stored this reports English without writing it.
int DataManager::Language() const {
    constexpr int kEnglish = tp::SystemLanguage::English;
    return Prefs().HasKey("Language") ? Prefs().GetInt("Language", kEnglish) : kEnglish;
}
void DataManager::set_Language(int value) {
    Prefs().SetInt("Language", value);
}
bool DataManager::FirstLanguageSetting() const {
    return Prefs().GetInt("FirstLanguageSetting", 0) != 0;
}
void DataManager::set_FirstLanguageSetting(bool value) {
    Prefs().SetInt("FirstLanguageSetting", value ? 1 : 0);
}

// Saves at once but does not add the name to TalkDataFileNameList; the caller has to do so if
// ResetGrobalData is to find the entry.
void DataManager::SetTalkDataOriginal(const std::string& Data, const std::string& FileName) {
    Prefs().SetString(KEYWORD_ORIGINALDATA + FileName, Data);
    DataSave();
}
std::string DataManager::GetTalkDataOriginal(const std::string& FileName) const {
    return Prefs().GetString(KEYWORD_ORIGINALDATA + FileName);
}
// The deletion is not saved here, unlike the writing above.
void DataManager::DeleteTalkDataOriginal(const std::string& FileName) {
    Prefs().DeleteKey(KEYWORD_ORIGINALDATA + FileName);
}
// An absent key and a stored text that holds no list both give an empty vector.
std::vector<std::string> DataManager::TalkDataFileNameList() const {
    if (!Prefs().HasKey(TalkDataFileNameListKey)) return {};
    ListSerializableClassString stored = GetObject(TalkDataFileNameListKey);
    return stored._ListString.value_or(std::vector<std::string>{});
}
void DataManager::set_TalkDataFileNameList(std::vector<std::string> list) {
    ListSerializableClassString wrapped;
    wrapped.set_list(std::move(list));
    SetObject(TalkDataFileNameListKey, wrapped);
}
std::vector<std::string> DataManager::ListTalkIDStock_Grobal() const {
    if (!Prefs().HasKey(ListTalkIDStock_GrobalKey)) return {};
    ListSerializableClassString stored = GetObject(ListTalkIDStock_GrobalKey);
    return stored._ListString.value_or(std::vector<std::string>{});
}
void DataManager::set_ListTalkIDStock_Grobal(std::vector<std::string> list) {
    ListSerializableClassString wrapped;
    wrapped.set_list(std::move(list));
    SetObject(ListTalkIDStock_GrobalKey, wrapped);
}
// Gentler than ReadDate: an absent or unreadable date gives the earliest one, the store is not
// corrected, and a date in the future is returned as it is. A damaged text therefore warns on
// every call until UpdateLastCheckedTime overwrites it.
tp::DateTime DataManager::LastCheckedTime() const {
    const std::string text = Prefs().GetString(LastCheckedTimeKey);
    if (text.empty()) return tp::DateTime::MinValue();
    if (auto date = tp::DateTime::FromStoredText(text)) return *date;
    tp::Log::Warning("Stored date '" + LastCheckedTimeKey + "' is not a date; using the earliest date.");
    return tp::DateTime::MinValue();
}
void DataManager::UpdateLastCheckedTime() {
    WriteNow(LastCheckedTimeKey);
    DataSave();
}
// Saves by itself, so the list setters built on it reach the disk at once. The full JSON also goes
// to the log.
void DataManager::SetObject(const std::string& key, const ListSerializableClassString& obj) {
    const std::string json = obj.ToJson();
    tp::Log::Info("SetObject json = " + json);
    Prefs().SetString(key, json);
    DataSave();
}
ListSerializableClassString DataManager::GetObject(const std::string& key) const {
    const std::string json = Prefs().GetString(key);
    tp::Log::Info("GetObject json = " + json);
    return ListSerializableClassString::FromJson(json);
}
