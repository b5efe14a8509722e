/*
 * Checks that a time is stored as the same UTC instant in any time zone, while its text and its
 * differences follow the local clock. The zone tests switch the process's TZ variable for their
 * own duration, write a known instant, read it back and compare both.
 */
#include "engine/sys/DateTime.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <optional>
#include <string>

#include "support/Platform.hpp"

namespace tp {
namespace {

// Sets TZ for the test's life and restores the previous zone.
class ScopedZone {
public:
    explicit ScopedZone(const char* zone) {
        // The old value is copied because setenv may invalidate the pointer from getenv. If TZ was
        // not set, `_old` stays empty and the destructor removes the variable instead of setting
        // it to an empty text.
        if (const char* old = std::getenv("TZ")) _old = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedZone() {
        _old ? ::setenv("TZ", _old->c_str(), 1) : ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> _old;
};

constexpr double kNewYear2024Utc = 1'704'067'200.0;
constexpr const char* kNewYear2024Stored = "-8584975396854775808";

// The zone is a POSIX rule, whose sign is the reverse of the offset's: "JST-9" lies nine hours
// ahead of UTC, so its offset is +9 * 3600.
struct ZoneCase {
    const char* zone;
    long offsetSeconds;
    const char* localText;
};

class DateTimeZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(DateTimeZones, TheStoredFormIsTheUtcInstantWhateverTheZone) {
    TP_TEST_NEEDS(TimeZones);
    const ZoneCase& c = GetParam();
    ScopedZone zone(c.zone);
    const DateTime newYear = DateTime::FromUnixSeconds(kNewYear2024Utc);
    EXPECT_EQ(newYear.ToStoredText(), kNewYear2024Stored);
    EXPECT_EQ(newYear.OffsetTicks(), c.offsetSeconds * DateTime::kTicksPerSecond);
    EXPECT_EQ(newYear.ToString(), c.localText);

    const std::optional<DateTime> read = DateTime::FromStoredText(kNewYear2024Stored);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->UtcTicks(), newYear.UtcTicks());
    EXPECT_EQ(read->UnixSeconds(), kNewYear2024Utc);
    EXPECT_EQ(read->ToString(), c.localText);
    EXPECT_EQ(read->ToBinary(), newYear.ToBinary());
}

INSTANTIATE_TEST_SUITE_P(
    Zones, DateTimeZones,
    ::testing::Values(ZoneCase{"UTC0", 0, "2024-01-01 00:00:00"},
                      ZoneCase{"JST-9", 9 * 3600, "2024-01-01 09:00:00"},
                      ZoneCase{"EST5EDT,M3.2.0,M11.1.0", -5 * 3600, "2023-12-31 19:00:00"},
                      ZoneCase{"<+0545>-5:45", 5 * 3600 + 45 * 60, "2024-01-01 05:45:00"}));

TEST(DateTime, StoredTextsThatAreNotIntegersReadAsNothing) {
    // The whole text has to be a plain integer: blanks, a plus sign, trailing characters and a
    // number too large for 64 bits are all refused.
    for (const char* text : {"", "abc", "12x", " 1", "1 ", "1.5", "+1", "99999999999999999999", "-"})
        EXPECT_FALSE(DateTime::FromStoredText(text).has_value()) << "'" << text << "'";
}

TEST(DateTime, ElapsedTimeIsTheDifferenceOfLocalTimes) {
    TP_TEST_NEEDS(TimeZones);
    ScopedZone zone("EST5EDT,M3.2.0,M11.1.0");
    // 2024-03-10 06:00 UTC is 01:00 EST; two real hours later the clocks show 04:00 EDT.
    const DateTime before = DateTime::FromUnixSeconds(1'710'050'400.0);
    const DateTime after = before.AddSeconds(2 * 3600);
    // The clocks go from 01:00 to 04:00, so the difference is three hours although only two have
    // passed.
    EXPECT_EQ(after.SecondsSince(before), 3 * 3600.0);
    EXPECT_EQ(before.AddSeconds(59.5).SecondsSince(before), 59.5);
    EXPECT_EQ(before.SecondsSince(after), -3 * 3600.0);
}

}  // namespace
}  // namespace tp
