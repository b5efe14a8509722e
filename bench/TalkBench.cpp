// Talk set loading and lookup: a set of the shipped size (360 talks, 1,300 pages),
// generated here so the figure does not move with the content.
#include <benchmark/benchmark.h>

#include <string>

#include "game/talk/TalkDataManager.hpp"
#include "game/talk/TalkDataSet.hpp"

namespace {

// These two figures and the four-or-three split in GeneratedSetJson belong together; change one
// and the others have to follow.
constexpr int kTalks = 360;
constexpr int kPages = 1300;

std::string GeneratedSetJson() {
    TalkDataSet set;
    set.ListTalkDatas = std::make_shared<std::vector<TalkDataPtr>>();
    int pagesLeft = kPages;
    for (int t = 0; t < kTalks; ++t) {
        // 220 talks of four pages and 140 of three make 1,300 pages.
        const int pages = t < 220 ? 4 : 3;
        TalkData::Builder builder = TalkData::Builder::Instance();
        builder.SetID("Random" + std::to_string(t));
        for (int p = 0; p < pages; ++p) {
            // The doubled backslash puts a backslash and an n into the page text, two characters
            // instead of a line feed.
            auto page =
                std::make_shared<Page>("ご先祖さま、今日は" + std::to_string(p) +
                                           "回目のお話です。\\n空が、すこしだけ\\n明るく見えました。[val]",
                                       FukidashiEventType::EV_Nothing);
            builder.AddPage(page);
        }
        pagesLeft -= pages;
        set.ListTalkDatas->push_back(builder.BuildTalkData());
    }
    // A split that misses kPages ends the run before anything is timed: 361 talks would leave -3
    // here.
    if (pagesLeft != 0) std::abort();
    return set.ToJson();
}

// The text is built on the first call and then shared. Each benchmark calls this before its loop,
// so generating the set stays out of the timings.
const std::string& SetJson() {
    static const std::string json = GeneratedSetJson();
    return json;
}

void BM_TalkSetLoad(benchmark::State& state) {
    const std::string& json = SetJson();
    for (auto _ : state) {
        // A fresh manager per iteration makes every load start from nothing; its construction and
        // destruction are part of the measured time.
        TalkDataManager manager;
        const bool loaded = manager.LoadTalkDataText(json, "bench");
        benchmark::DoNotOptimize(loaded);
        benchmark::DoNotOptimize(manager.DicTalkData.size());
    }
    state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_TalkSetLoad)->Unit(benchmark::kMillisecond);

void BM_TalkLookup(benchmark::State& state) {
    TalkDataManager manager;
    manager.LoadTalkDataText(SetJson(), "bench");
    for (auto _ : state) {
        TalkDataPtr talk = manager.GetTalkData("Random17");  // four pages, copied deeply
        benchmark::DoNotOptimize(talk.get());
    }
}
BENCHMARK(BM_TalkLookup)->Unit(benchmark::kMicrosecond);

// Asks for the same talk as BM_TalkLookup, so the gap between the two figures is what the second
// argument costs.
void BM_TalkLookupWithReplace(benchmark::State& state) {
    TalkDataManager manager;
    manager.LoadTalkDataText(SetJson(), "bench");
    for (auto _ : state) {
        TalkDataPtr talk = manager.GetTalkData("Random17", "4");
        benchmark::DoNotOptimize(talk.get());
    }
}
BENCHMARK(BM_TalkLookupWithReplace)->Unit(benchmark::kMicrosecond);

}  // namespace
