/*
 * Times DataSave against a store file in a fresh temporary folder. With the timer paused, each
 * iteration changes a set of values through the DataManager's setters, so that the save that
 * follows has new data to write. The folder is removed at the end, after the inner scope has
 * destroyed the scene and the store.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/LocalClock.hpp"
#include "engine/sys/Log.hpp"
#include "game/save/DataManager.hpp"

namespace {

// DataSave after what one item send changes: money, EN, HP, EXP, the send count,
// ranking points, the interstitial counter, both times and a few flags (a dozen keys).
void BM_DataSaveAfterASend(benchmark::State& state) {
    tp::Log::SetMinimumLevel(tp::LogLevel::Warning);
    std::string pattern = (std::filesystem::temp_directory_path() / "tp-bench-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and `folder`
    // may be taken from it only afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path folder = pattern;
    {
        tp::FakeClock clock;
        auto store = tp::PrefsStore::OpenFile(folder / "prefs.sqlite3");
        tp::Scene scene(tp::SceneServices{&clock, nullptr, nullptr, nullptr, nullptr});
        DataManager& data = scene.CreateObject("DataManager").AddComponent<DataManager>();
        data.Store = store.get();
        data.Initialize();
        int n = 0;
        for (auto _ : state) {
            state.PauseTiming();
            ++n;
            clock.Advance(60);
            data.SetMoney(n);
            data.SetEN(10000 - n % 1000);
            data.SetHP(1000 + n);
            data.SetEXP(n);
            data.IncreaseItemCount(static_cast<ItemType>(n % 28));
            data.AddRankingPoint(1);
            data.set_InterstatialCount(n);
            data.SetTimeHP();
            data.SetTimeEN();
            // The flags change at different rates: the first on each save, the others on some.
            // From n = 5 to 6 all three change, from 7 to 8 only the first.
            data.SetEventFragUnlock(FlagType::F_LetterPen, n % 2 == 0);
            data.SetEventFragUnlock(FlagType::F_FlowerBase, n % 3 == 0);
            data.SetEnding(EndingType::ED_Living, n % 5 == 0);
            state.ResumeTiming();
            data.DataSave();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_DataSaveAfterASend)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
