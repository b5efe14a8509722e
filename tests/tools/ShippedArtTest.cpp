/*
 * Checks the pictures in assets/Images in two ways. The first test runs the generator into a
 * temporary folder and compares each file it wrote with the committed one; the second reads the
 * committed SVG files as text and needs no program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Platform.hpp"
#include "tools/AuthorRunner.hpp"

namespace {

namespace fs = std::filesystem;
using authortest::TempDir;

const fs::path kImages = fs::path(TP_SOURCE_DIR) / "assets" / "Images";

// The committed pictures must be exactly what scripts/gen-art.py draws.
TEST(ShippedArt, CommittedPicturesAreWhatTheGeneratorWrites) {
    TP_TEST_NEEDS(Programs);
    TempDir dir;
    auto result = authortest::Run("/usr/bin/env",
                                  {"python3", TP_SOURCE_DIR "/scripts/gen-art.py", dir.path().string()});
    // env exits with 127 when it cannot find the command, which is a gap in the machine and not a
    // fault in the pictures.
    if (result.exitCode == 127) GTEST_SKIP() << "python3 is not installed";
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    int drawn = 0;
    // The walk follows the generator's output, so a hand-written picture that it does not draw is
    // not compared.
    for (const auto& entry : fs::recursive_directory_iterator(dir.path())) {
        if (!entry.is_regular_file()) continue;
        ++drawn;
        const fs::path rel = fs::relative(entry.path(), dir.path());
        // The two fallback texts differ, so a file that cannot be read on either side still counts
        // as a difference.
        const std::string built = tp::ReadWholeFile(entry.path()).value_or("<not built>");
        const std::string committed = tp::ReadWholeFile(kImages / rel).value_or("<not committed>");
        EXPECT_TRUE(built == committed)
            << "assets/Images/" << rel.string()
            << " differs from what the generator writes: run python3 scripts/gen-art.py";
    }
    // With no output the loop would compare nothing and the test would pass.
    EXPECT_GT(drawn, 0) << "the generator wrote nothing";
}

// Every shipped picture, drawn or hand-written, keeps to what the game's SVG rasteriser
// draws: an element it ignores would leave a hole the artist never sees in a browser.
TEST(ShippedArt, PicturesUseOnlyWhatTheRasteriserDraws) {
    // The tags stay open so that they match with attributes too: "<use" finds "<use href=...>".
    const char* const kUnsupported[] = {"<text", "<filter", "<mask", "<clipPath", "<style", "<image", "<use"};
    for (const auto& entry : fs::recursive_directory_iterator(kImages)) {
        if (entry.path().extension() != ".svg") continue;
        // An unreadable file becomes empty text and fails the viewBox check below.
        const std::string svg = tp::ReadWholeFile(entry.path()).value_or("");
        SCOPED_TRACE(fs::relative(entry.path(), kImages).string());
        EXPECT_NE(svg.find("viewBox="), std::string::npos) << "no viewBox: it would not scale";
        for (const char* tag : kUnsupported) EXPECT_EQ(svg.find(tag), std::string::npos) << tag;
    }
}

}  // namespace
