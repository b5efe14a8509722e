// Saves the stored-values fuzzer found the game reading badly: each is reported once,
// read as its fallback, and then reads back quietly.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "engine/sys/Log.hpp"
#include "game/save/DataManager.hpp"
#include "support/GameFixture.hpp"

namespace {

using game_test::GameScene;

struct Finding {
    const char* name;
    const char* key;
    std::string stored;
    std::optional<tp::DateTime> clock;  // where the device clock stands, when it matters
    std::function<tp::DateTime(DataManager&)> read;
    // The value read, from the clock's now.
    std::function<tp::DateTime(const tp::DateTime&)> expected;
};

TEST(StoredValueFindings, ADamagedDateIsReportedOnceAndThenReadsQuietly) {
    const auto timeHP = [](DataManager& data) { return data.GetTimeHP(); };
    const auto lastChecked = [](DataManager& data) { return data.LastCheckedTime(); };
    const auto now = [](const tp::DateTime& clock) { return clock; };
    const auto earliest = [](const tp::DateTime&) { return tp::DateTime::MinValue(); };
    const std::string aDate2024 = tp::DateTime::FromUnixSeconds(1'704'067'200.0).ToStoredText();
    for (const Finding& f : {
             Finding{"a last check that is not a date", "LastCheckedTimeKey", "{\"_ListString\":[\"x\"]}",
                     std::nullopt, lastChecked, earliest},
             // A flat clock battery starts the device at 1970: dates stored then must count.
             Finding{"a clock at 1970", "PrefKey_7", aDate2024, tp::DateTime::FromUnixSeconds(0.0), timeHP,
                     now},
             // The fuzzer's own clock: the stored date "-0", the first instant there is.
             Finding{"a clock at year one", "PrefKey_7", aDate2024, tp::DateTime::FromBinary(0), timeHP, now},
         }) {
        GameScene game;
        game.data->Initialize();
        if (f.clock) game.clock.Set(*f.clock);
        game.store->SetString(f.key, f.stored);
        tp::LogCapture log;
        const tp::DateTime first = f.read(*game.data);
        EXPECT_EQ(first, f.expected(game.clock.Now())) << f.name;
        EXPECT_EQ(log.Count(tp::LogLevel::Warning, f.key), 1) << f.name;
        log.Clear();
        EXPECT_EQ(f.read(*game.data), first) << f.name;
        EXPECT_EQ(log.Count(tp::LogLevel::Warning), 0) << f.name;
    }
}

}  // namespace
