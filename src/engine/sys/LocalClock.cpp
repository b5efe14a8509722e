/*
 * Turns the system time into a local DateTime, moved by the clock's shift.
 */
#include "engine/sys/LocalClock.hpp"

#include <chrono>

namespace tp {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t ticks = DateTime::kUnixEpochTicks + sinceEpoch / 100;
    // The shift goes in before the conversion, so the zone offset belongs to the shifted instant.
    return DateTime::FromUtcTicks(ticks +
                                  static_cast<std::int64_t>(_shiftSeconds * DateTime::kTicksPerSecond));
}

}  // namespace tp
