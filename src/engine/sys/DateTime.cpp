/*
 * Keeps a moment as UTC ticks plus the local offset in force at that moment, and converts it to
 * and from Unix seconds, a 64-bit binary form and text. The factories and AddSeconds all end in
 * FromUtcTicks, which works out the offset afresh.
 */
#include "engine/sys/DateTime.hpp"

#include <charconv>
#include <cstdio>
#include <ctime>

namespace tp {
namespace {

// The top two bits hold the kind and the low 62 the ticks. ToBinary marks values as local, which
// makes them negative; FromBinary drops both bits.
constexpr std::uint64_t kLocalKindMask = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;

// Rounds down where plain division rounds towards zero: -1 / 10 gives -1, not 0. Moments before
// 1970 need this.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

long LocalUtcOffsetSeconds(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // Falls back to UTC when the time cannot be converted.
    if (localtime_r(&t, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

DateTime DateTime::FromUtcTicks(std::int64_t utcTicks) {
    DateTime d;
    d._utcTicks = utcTicks;
    const std::int64_t unixSeconds = FloorDiv(utcTicks - kUnixEpochTicks, kTicksPerSecond);
    d._offsetTicks = static_cast<std::int64_t>(LocalUtcOffsetSeconds(unixSeconds)) * kTicksPerSecond;
    return d;
}

DateTime DateTime::FromUnixSeconds(double unixSeconds) {
    return FromUtcTicks(kUnixEpochTicks + static_cast<std::int64_t>(unixSeconds * kTicksPerSecond));
}

double DateTime::UnixSeconds() const {
    return static_cast<double>(_utcTicks - kUnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

std::int64_t DateTime::ToBinary() const {
    const std::uint64_t ticks = static_cast<std::uint64_t>(_utcTicks) & kTicksMask;
    return static_cast<std::int64_t>(ticks | kLocalKindMask);
}

DateTime DateTime::FromBinary(std::int64_t binary) {
    const std::int64_t ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(binary) & kTicksMask);
    return FromUtcTicks(ticks);
}

std::string DateTime::ToStoredText() const {
    return std::to_string(ToBinary());
}

std::optional<DateTime> DateTime::FromStoredText(std::string_view text) {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // The whole text must be a number: "12x" stops early and gives nothing.
    if (text.empty() || ec != std::errc() || ptr != last) return std::nullopt;
    return FromBinary(value);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return FromUtcTicks(_utcTicks + static_cast<std::int64_t>(seconds * kTicksPerSecond));
}

double DateTime::SecondsSince(const DateTime& other) const {
    // Subtracts LocalTicks(), where UnixSeconds uses _utcTicks.
    return static_cast<double>(LocalTicks() - other.LocalTicks()) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToString() const {
    // Civil date from days since 0001-01-01 (proleptic Gregorian).
    const std::int64_t localSeconds = FloorDiv(LocalTicks(), kTicksPerSecond);
    const std::int64_t unixLocal = localSeconds - kUnixEpochTicks / kTicksPerSecond;
    std::int64_t days = FloorDiv(unixLocal, 86400);
    const std::int64_t secOfDay = unixLocal - days * 86400;
    // Howard Hinnant's days-to-civil.
    days += 719468;
    // Years here start in March, so a leap day falls at the end. For 1970-01-01 days is 719468,
    // which gives era 4, doe 135080, yoe 369, doy 306 and mp 10, hence day 1 of month 1.
    const std::int64_t era = FloorDiv(days, 146097);
    const std::int64_t doe = days - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t y = yoe + era * 400;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next civil year: the example's 1969 becomes 1970.
    if (m <= 2) ++y;
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld",
                  static_cast<long long>(y), static_cast<long long>(m), static_cast<long long>(d),
                  static_cast<long long>(secOfDay / 3600), static_cast<long long>(secOfDay / 60 % 60),
                  static_cast<long long>(secOfDay % 60));
    return buffer;
}

}  // namespace tp
