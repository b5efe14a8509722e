#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tp {

// A point in time as the game sees it: an instant (UTC ticks of 100 ns since
// 0001-01-01 00:00:00 UTC) plus the UTC offset of the local zone at that instant.
// Local times compare and subtract by their wall-clock value, so a change of the
// zone's offset between two readings (daylight saving, travel) shows in the difference.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;

    // The earliest representable date (0001-01-01 00:00:00, no offset).
    static constexpr DateTime MinValue() { return DateTime(); }
    // A local time for the UTC instant, with the offset the local zone has then.
    static DateTime FromUtcTicks(std::int64_t utcTicks);
    static DateTime FromUnixSeconds(double unixSeconds);

    // The platform's 64-bit binary form of a local time: bit 63 set, bit 62 clear,
    // bits 0..61 the UTC instant in ticks. Negative as a signed number.
    std::int64_t ToBinary() const;
    static DateTime FromBinary(std::int64_t binary);
    // The stored date form: the decimal text of ToBinary. Empty on text that is not an integer.
    std::string ToStoredText() const;
    static std::optional<DateTime> FromStoredText(std::string_view text);

    std::int64_t UtcTicks() const { return _utcTicks; }
    std::int64_t LocalTicks() const { return _utcTicks + _offsetTicks; }
    std::int64_t OffsetTicks() const { return _offsetTicks; }
    double UnixSeconds() const;

    DateTime AddSeconds(double seconds) const;
    // Wall-clock difference in seconds (this minus other).
    double SecondsSince(const DateTime& other) const;

    // "YYYY-MM-DD hh:mm:ss" in local time.
    std::string ToString() const;

    bool operator==(const DateTime& o) const { return LocalTicks() == o.LocalTicks(); }
    auto operator<=>(const DateTime& o) const { return LocalTicks() <=> o.LocalTicks(); }

private:
    std::int64_t _utcTicks = 0;
    std::int64_t _offsetTicks = 0;
};

// UTC offset in seconds of the local zone (TZ) at the given Unix time.
long LocalUtcOffsetSeconds(std::int64_t unixSeconds);

}  // namespace tp
