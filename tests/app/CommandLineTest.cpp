/*
 * Checks how an argument list turns into either a filled AppOptions or an error text. A small
 * helper passes each list to ParseCommandLine, and the tests then look at which of the two the
 * returned variant holds. They cover the defaults, one line that sets many options at once, and a
 * table of lines that must be refused. No state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.hpp"
#include "engine/sys/SystemLanguage.hpp"

namespace {

namespace Lang = tp::SystemLanguage;

// Taking a vector lets the tests write the arguments as a braced list. The views point at string
// literals, which live for the whole program, so they stay valid after the vector is gone.
std::variant<AppOptions, std::string> Parse(std::vector<std::string_view> args) {
    return ParseCommandLine(args);
}

TEST(CommandLineTest, DefaultsWithNoOptions) {
    // std::get throws if the parser returned an error text, so an unexpected refusal fails the
    // test here before any option is read.
    const auto o = std::get<AppOptions>(Parse({}));
    EXPECT_FALSE(o.headless);
    EXPECT_FALSE(o.dataDir);
    EXPECT_FALSE(o.language);
    EXPECT_FALSE(o.fixedDt);
    EXPECT_FALSE(o.script);
    EXPECT_FALSE(o.size);
    EXPECT_FALSE(o.demoAds);
    EXPECT_EQ(o.screenshotDir, "screenshots");
}

TEST(CommandLineTest, ReadsEveryOption) {
    // The seed is the largest 64-bit unsigned value, 2^64 - 1, which would not survive a trip
    // through a signed integer or a double.
    const auto o = std::get<AppOptions>(Parse({"--headless",
                                               "--data-dir",
                                               "D",
                                               "--lang",
                                               "ja",
                                               "--fixed-dt",
                                               "0.05",
                                               "--seed",
                                               "18446744073709551615",
                                               "--script",
                                               "s.txt",
                                               "--screenshot-dir",
                                               "P",
                                               "--size",
                                               "360x640",
                                               "--preview-talk",
                                               "I_Water_0",
                                               "--ads",
                                               "demo",
                                               "--assets",
                                               "A"}));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.dataDir, std::filesystem::path("D"));
    EXPECT_EQ(o.language, Lang::Japanese);
    EXPECT_EQ(o.fixedDt, 0.05);
    EXPECT_EQ(o.seed, 18446744073709551615ull);
    EXPECT_EQ(o.script, std::filesystem::path("s.txt"));
    EXPECT_EQ(o.screenshotDir, "P");
    // The extra parentheses keep the comma inside the braces from being read as a separator
    // between macro arguments.
    EXPECT_EQ(o.size, (tp::Vec2{360, 640}));
    EXPECT_EQ(o.previewTalk, "I_Water_0");
    EXPECT_TRUE(o.demoAds);
    EXPECT_EQ(o.assets, std::filesystem::path("A"));
    // When an option is repeated the last value counts: "demo" followed by "none" leaves the ads
    // off.
    EXPECT_FALSE(std::get<AppOptions>(Parse({"--ads", "demo", "--ads", "none"})).demoAds);
    EXPECT_EQ(std::get<AppOptions>(Parse({"--lang", "en"})).language, Lang::English);
    EXPECT_TRUE(std::get<AppOptions>(Parse({"--help"})).help);
}

TEST(CommandLineTest, RejectsWhatItCannotUse) {
    struct Case {
        std::vector<std::string_view> args;
        const char* fragment;
    };
    // The rows sit at the edges of what is accepted: a time step must be above zero, a seed may
    // not be negative, and neither side of a size may be 0. In "450x800px" both numbers are fine,
    // but text left over after them still spoils the value.
    const Case cases[] = {
        {{"--fullscreen"}, "unknown option \"--fullscreen\""},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--assets"}, "--assets needs a value"},
        {{"--lang", "fr"}, "--lang takes ja or en"},
        {{"--fixed-dt", "0"}, "--fixed-dt takes seconds"},
        {{"--fixed-dt", "-1"}, "--fixed-dt takes seconds"},
        {{"--fixed-dt", "fast"}, "--fixed-dt takes seconds"},
        {{"--seed", "-3"}, "--seed takes a whole number"},
        {{"--size", "450"}, "--size takes WxH"},
        {{"--size", "0x800"}, "--size takes WxH"},
        {{"--size", "450x800px"}, "--size takes WxH"},
        {{"--script"}, "--script needs a value"},
        {{"--ads", "real"}, "--ads takes none or demo"},
        {{"--ads"}, "--ads needs a value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fragment);
        const auto result = Parse(c.args);
        // Stops this test if the line was accepted, because the std::get below would then throw
        // instead of giving a readable failure.
        ASSERT_TRUE(std::holds_alternative<std::string>(result));
        EXPECT_NE(std::get<std::string>(result).find(c.fragment), std::string::npos)
            << std::get<std::string>(result);
    }
}

}  // namespace
