#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/PrefsStore.hpp"
#include "engine/sys/Log.hpp"
#include "support/Platform.hpp"
#include "support/TempFolder.hpp"

namespace tp {
namespace {

namespace fs = std::filesystem;

// The child: opens the store and saves ever larger related values (two integers
// and a text that must always agree) until it is killed. It writes one byte to
// `started` once the store is open, so the parent's kill lands among the saves
// however slowly a loaded machine starts the child.
[[noreturn]] void SaveForever(const fs::path& file, int started) {
    auto store = PrefsStore::OpenFile(file);
    const char ready = 1;
    [[maybe_unused]] const ssize_t written = ::write(started, &ready, 1);
    int n = store->GetInt("a", 0);
    for (;;) {
        ++n;
        store->SetInt("a", n);
        store->SetString("text", "value " + std::to_string(n));
        store->SetInt("b", n);
        store->Save();
    }
}

TEST(PrefsCrashSafety, AKilledSaveLeavesTheLastCompleteSave) {
    TP_TEST_NEEDS(Programs);
    test::TempFolder folder;
    const fs::path file = folder / "prefs.sqlite3";
    std::mt19937 random(20240101);
    std::uniform_int_distribution<int> killAfterMicros(0, 15000);
    constexpr int kRuns = 300;
    int last = 0;
    int runsThatSaved = 0;
    for (int run = 0; run < kRuns; ++run) {
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            Log::ExchangeSink([](LogLevel, std::string_view) {});
            SaveForever(file, started[1]);
        }
        ::close(started[1]);
        char ready = 0;
        ASSERT_EQ(::read(started[0], &ready, 1), 1) << "run " << run;
        ::close(started[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "run " << run;

        LogCapture log;
        auto store = PrefsStore::OpenFile(file);
        ASSERT_TRUE(store->IsPersistent()) << "run " << run;
        ASSERT_FALSE(store->MovedAsideTo().has_value()) << "run " << run;
        ASSERT_EQ(log.Count(LogLevel::Error), 0) << "run " << run;
        const int a = store->GetInt("a", 0);
        if (a == 0) {
            // Killed before the first save ever completed: nothing at all is there.
            ASSERT_TRUE(store->Values().empty()) << "run " << run;
        } else {
            ASSERT_EQ(store->GetInt("b", -1), a) << "run " << run;
            ASSERT_EQ(store->GetString("text"), "value " + std::to_string(a)) << "run " << run;
        }
        ASSERT_GE(a, last) << "a completed save was lost in run " << run;
        if (a > last) ++runsThatSaved;
        last = a;
    }
    // The kills must have landed while saves were going on, not only before the first.
    EXPECT_GT(runsThatSaved, kRuns / 4);
}

}  // namespace
}  // namespace tp
