/*
 * Checks the committed talk sets and string tables. The first test rebuilds them into a temporary
 * folder and compares the bytes; the second runs the author tool's check command on the committed
 * files themselves. Both start programs, so they skip where the platform cannot.
 */
#include <gtest/gtest.h>

#include "support/Platform.hpp"
#include "tools/AuthorRunner.hpp"

namespace {

using authortest::RunAuthor;
using authortest::TempDir;

// The committed content must be exactly what its sources build, with the same
// command lines the content script uses.
TEST(ShippedContent, CommittedFilesAreWhatTheSourcesBuild) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    // The script gets the author program of this build and a folder of its own, so the committed
    // files stay as they are for the comparison.
    auto result = authortest::Run("/bin/bash", {TP_SOURCE_DIR "/scripts/build-content.sh", "--author",
                                                TP_AUTHOR_BIN, "--out", dir.path().string()});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    for (const char* file : {"Talk/JP.json", "Talk/EN.json", "Localize/Japanese/Japanese.json",
                             "Localize/English/English.json"}) {
        // Distinct fallbacks keep two missing files from comparing equal.
        const std::string built = tp::ReadWholeFile(dir / file).value_or("<not built>");
        const std::string committed =
            tp::ReadWholeFile(std::string(TP_SOURCE_DIR "/assets/") + file).value_or("<not committed>");
        EXPECT_TRUE(built == committed) << file << " differs from its sources: run scripts/build-content.sh";
    }
}

// The check's exit status is the verdict, and its output is shown only on failure. EXPECT lets the
// loop go on, so one bad file does not hide the others.
TEST(ShippedContent, ShippedSetsAndTablesHoldEverythingTheGameAsksFor) {
    TP_TEST_NEEDS(Programs);
    struct Case {
        const char* kind;
        const char* file;
    };
    for (const Case& c : {Case{"talk", "/assets/Talk/JP.json"}, Case{"talk", "/assets/Talk/EN.json"},
                          Case{"strings", "/assets/Localize/Japanese/Japanese.json"},
                          Case{"strings", "/assets/Localize/English/English.json"}}) {
        const char* file = c.file;
        auto result = RunAuthor({c.kind, "check", std::string(TP_SOURCE_DIR) + file});
        EXPECT_EQ(result.exitCode, 0) << file << "\n" << result.out << result.err;
    }
}

}  // namespace
