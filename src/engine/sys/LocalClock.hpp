#pragma once

#include "engine/sys/DateTime.hpp"

namespace tp {

// The device's local clock. The game reads real elapsed time only through this,
// so tests and scripts can move it.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual DateTime Now() const = 0;
};

// The system clock, optionally shifted (a script's "clock +S" moves it forward).
class SystemClock final : public LocalClock {
public:
    DateTime Now() const override;
    void Shift(double seconds) { _shiftSeconds += seconds; }

private:
    double _shiftSeconds = 0.0;
};

// A clock that moves only when told; starts at the given instant.
class FakeClock final : public LocalClock {
public:
    explicit FakeClock(DateTime start = DateTime::FromUnixSeconds(1'704'067'200.0)) : _now(start) {}
    DateTime Now() const override { return _now; }
    void Set(DateTime now) { _now = now; }
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

private:
    DateTime _now;
};

}  // namespace tp
