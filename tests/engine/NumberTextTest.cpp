#include "engine/sys/NumberText.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

namespace tp {
namespace {

struct ParseCase {
    std::string_view text;
    bool ok;
    double value;
    std::size_t read;  // characters consumed
};

// The same verdicts std::from_chars gives in its general format.
TEST(NumberText, ParsesWhatFromCharsParsesAndStopsWhereItStops) {
    const ParseCase cases[] = {
        {"1.5", true, 1.5, 3},
        {"-2e3", true, -2000.0, 4},
        {"0.25px", true, 0.25, 4},
        {".5", true, 0.5, 2},
        {"5.", true, 5.0, 2},
        {"1e", true, 1.0, 1},  // an exponent without digits is not read
        {"1e+", true, 1.0, 1},
        {"7,8", true, 7.0, 1},
        {"0x10", true, 0.0, 1},  // no hexadecimal
        {"-inf", true, -std::numeric_limits<double>::infinity(), 4},
        {" 1", false, 0, 0},  // no leading space
        {"+1", false, 0, 0},  // no leading plus
        {"", false, 0, 0},
        {"-", false, 0, 0},
        {"px", false, 0, 0},
        {".", false, 0, 0},
        {"1e400", false, 0, 5},  // out of range
    };
    for (const ParseCase& c : cases) {
        double value = -99.0;
        const NumberParse read = ParseDouble(c.text, value);
        EXPECT_EQ(read.ok, c.ok) << c.text;
        EXPECT_EQ(static_cast<std::size_t>(read.end - c.text.data()), c.read) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        } else {
            EXPECT_EQ(value, -99.0) << c.text << ": a failed parse leaves the value alone";
        }
    }
}

TEST(NumberText, FloatsReadNaNAndRoundToNearest) {
    float value = 0;
    ASSERT_TRUE(ParseFloat("nan", value).ok);
    EXPECT_TRUE(std::isnan(value));
    ASSERT_TRUE(ParseFloat("0.1", value).ok);
    EXPECT_EQ(value, 0.1f);
    EXPECT_FALSE(ParseFloat("1e39", value).ok);  // beyond a float
    // The view's end bounds the read even when the text goes on after it.
    const std::string_view text = "12345";
    ASSERT_TRUE(ParseFloat(text.substr(0, 2), value).ok);
    EXPECT_EQ(value, 12.0f);
}

TEST(NumberText, ShortestDoubleIsTheFloatsShortestDecimal) {
    EXPECT_EQ(ShortestDouble(0.1f), 0.1);
    EXPECT_EQ(ShortestDouble(2.5f), 2.5);
    EXPECT_EQ(ShortestDouble(-0.3f), -0.3);
    EXPECT_EQ(ShortestDouble(1.0f / 3.0f), 0.33333334);
    EXPECT_EQ(ShortestDouble(16777216.0f), 16777216.0);
    EXPECT_TRUE(std::isinf(ShortestDouble(std::numeric_limits<float>::infinity())));
    // Whatever it picks reads back as the same float.
    for (float f : {1e-8f, 3.14159f, 123456.789f, std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::denorm_min()})
        EXPECT_EQ(static_cast<float>(ShortestDouble(f)), f) << f;
}

}  // namespace
}  // namespace tp
