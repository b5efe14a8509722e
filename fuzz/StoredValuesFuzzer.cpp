// The values read back from the save: every figure, date, setting and list the game
// takes from the preferences store, on a store filled from the input. The store is
// the memory form, so a run costs no file I/O; the file form hands the readers the
// same values (32-bit integers, anything else as its text).
//
// Input: one value a line, `KEY=VALUE` (an integer when VALUE is one that fits 32
// bits, else its text, as the file store reads it) or `KEY~VALUE` (always text).
// `@now=VALUE` sets the clock from a stored date instead.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "FuzzSupport.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/DateTime.hpp"
#include "engine/sys/LocalClock.hpp"
#include "game/core/Enums.hpp"
#include "game/localize/StringKeys.hpp"
#include "game/save/DataManager.hpp"
#include "game/save/ListSerializableClass.hpp"
#include "game/talk/TalkText.hpp"

namespace {

int g_warnings = 0;

void Fill(std::string_view text, tp::PrefsStore& store, tp::FakeClock& clock) {
    for (std::string_view line : SplitLines(text)) {
        const size_t cut = line.find_first_of("=~");
        if (cut == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, cut);
        const std::string_view value = line.substr(cut + 1);
        if (key == "@now") {
            if (auto date = tp::DateTime::FromStoredText(value)) clock.Set(*date);
            continue;
        }
        int number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (line[cut] == '=' && !value.empty() && error == std::errc() && end == value.data() + value.size())
            store.SetInt(key, number);
        else
            store.SetString(key, value);
    }
}

// Every read the game makes of the save, and the uses that turn a value into a name.
void ReadAll(DataManager& data) {
    data.GetLoops();
    data.GetTutrialIsDone();
    data.GetHP();
    data.GetEXP();
    data.GetEN();
    data.GetMoney();
    data.GetTimeHP();
    data.GetTimeEN();
    EnumName(data.GetNowEnding());
    EndingTitleKey(data.GetNowEnding());
    data.IsFirstLaunch();
    for (int n = 0; n < ToInt(ItemType::I_Count); ++n) data.GetItemCount(static_cast<ItemType>(n));
    for (int n = 0; n < ToInt(FlagType::F_Count); ++n) data.GetEventFrag(static_cast<FlagType>(n));
    data.GetEndingUnlockedCount();
    data.IsEndingUnlocked();
    data.AD_Setting();
    data.INFINITY_Setting();
    data.InterstatialCount();
    data.RewardAD_Count();
    ColorNameKey(data.SisonColor());
    data.Ranking_Message();
    data.Ranking_Point();
    data.Ranking_ID();
    data.IsUpdate30MessageIsDone();
    data.Language();
    data.FirstLanguageSetting();
    for (const std::string& name : data.TalkDataFileNameList()) data.GetTalkDataOriginal(name);
    data.ListTalkIDStock_Grobal();
    data.Now().SecondsSince(data.LastCheckedTime());
    data.Now().SecondsSince(data.GetTimeHP());
}

// The store a first start leaves, in the input form: the seed the corpus grows from
// (scripts/fuzz.sh asks for it through TP_FUZZ_FRESH_STORE=FILE).
void WriteFreshStore(const char* path) {
    auto store = tp::PrefsStore::InMemory();
    tp::SystemClock clock;
    DataManager data;
    data.Store = store.get();
    data.Clock = &clock;
    data.Initialize();
    std::FILE* file = std::fopen(path, "w");
    if (file == nullptr) std::exit(1);
    for (const auto& [key, value] : store->Values()) {
        if (const int* number = std::get_if<int>(&value))
            std::fprintf(file, "%s=%d\n", key.c_str(), *number);
        else
            std::fprintf(file, "%s~%s\n", key.c_str(), std::get<std::string>(value).c_str());
    }
    std::exit(std::fclose(file) == 0 ? 0 : 1);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* path = std::getenv("TP_FUZZ_FRESH_STORE")) WriteFreshStore(path);
    const bool print = fuzz::LogWanted();
    tp::Log::ExchangeSink([print](tp::LogLevel level, std::string_view message) {
        if (level != tp::LogLevel::Info) ++g_warnings;
        if (print) std::fprintf(stderr, "[log] %.*s\n", static_cast<int>(message.size()), message.data());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
    const std::string_view text = fuzz::AsText(input, size);
    auto store = tp::PrefsStore::InMemory();
    tp::FakeClock clock;
    Fill(text, *store, clock);
    DataManager data;
    data.Store = store.get();
    data.Clock = &clock;
    data.Initialize();

    ReadAll(data);
    // Damage is reported once and healed: a second pass finds nothing to say.
    g_warnings = 0;
    if (fuzz::LogWanted()) std::fprintf(stderr, "[second pass]\n");
    ReadAll(data);
    FUZZ_CHECK(g_warnings == 0, "a damaged value is repaired when first read");
    FUZZ_CHECK(data.GetHP() >= 0 && data.GetEN() >= 0 && data.GetMoney() >= 0, "figures are never negative");
    const tp::DateTime now = data.Now();
    FUZZ_CHECK(now.SecondsSince(data.GetTimeHP()) >= -86400.0, "the HP time is never a day ahead");
    FUZZ_CHECK(now.SecondsSince(data.GetTimeEN()) >= -86400.0, "the EN time is never a day ahead");

    // The updates that read a value and write it back.
    data.IncreaseLoops();
    data.IncreaseItemCount(ItemType::I_Water);
    data.IncreaseRewardADCount();
    data.AddRankingPoint(data.GetItemCount(ItemType::I_Dog));

    // The lists' own form, and the stored date form, straight from the text.
    ListSerializableClassString::FromJson(std::string(text));
    ListSerializableClassInt::FromJson(std::string(text));
    if (auto date = tp::DateTime::FromStoredText(text)) {
        date->ToString();
        FUZZ_CHECK(tp::DateTime::FromStoredText(date->ToStoredText()) == date, "a date survives its text");
    }
    return 0;
}
