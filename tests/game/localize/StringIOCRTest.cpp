/*
 * Checks that text written through StringIOCR comes back from disk with one line feed added, and
 * that a write or load that fails says so in its return value. Each test makes its own TempFolder,
 * so it brings the files and folders it needs.
 */
#include "game/localize/StringIOCR.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/Resources.hpp"
#include "engine/sys/Log.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace fs = std::filesystem;

TEST(StringIOCR, WritesTheTextAndOneLineFeedReplacingTheFile) {
    tp::test::TempFolder folder;
    const std::string target = (folder / "Localize" / "English").string();
    ASSERT_TRUE(StringIOCR::WriteTextFile("first version, longer", target, "English.json"));
    // The whole path goes in as one argument here. This text is shorter than the first, so
    // leftover bytes of the old file would show in the comparison.
    ASSERT_TRUE(StringIOCR::WriteTextFile("{\"a\":1}", target + "/English.json"));
    EXPECT_EQ(tp::ReadWholeFile(fs::path(target) / "English.json"), "{\"a\":1}\n");
    EXPECT_EQ(StringIOCR::LoadTextFile(target, "English.json"), "{\"a\":1}\n");
}

TEST(StringIOCR, LoadingAMissingFileGivesNothingAndMakesTheFolder) {
    tp::test::TempFolder folder;
    const std::string missing = (folder / "CSV").string();
    EXPECT_FALSE(StringIOCR::LoadTextFile(missing, "localizecsv.csv").has_value());
    EXPECT_TRUE(fs::is_directory(missing));
}

TEST(StringIOCR, AFolderThatCannotBeMadeIsReported) {
    tp::test::TempFolder folder;
    // A plain file now stands where the next write needs a folder.
    ASSERT_TRUE(StringIOCR::WriteTextFile("x", folder.path().string(), "file"));
    tp::LogCapture log;
    EXPECT_FALSE(StringIOCR::WriteTextFile("y", (folder / "file" / "sub").string(), "out.txt"));
    EXPECT_GE(log.Count(tp::LogLevel::Error), 1);
    EXPECT_FALSE(StringIOCR::LoadTextFile((folder / "file").string(), "x").has_value());
}

}  // namespace
