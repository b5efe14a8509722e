#include "app/FramePacer.hpp"

#include "engine/sys/Log.hpp"

namespace {

constexpr double kFallbackHz = 60.0;

}  // namespace

FramePacer::FramePacer(double refreshHz, bool claimsVsync)
    : _interval(1.0 / (refreshHz > 0.0 ? refreshHz : kFallbackHz)), _probes(claimsVsync ? 0 : kProbes) {}

void FramePacer::NoteProbe(double presentSeconds) {
    if (!Probing()) return;
    ++_probes;
    // A present right after another waits a whole refresh when it waits at all;
    // a driver that is merely slow (GL on the CPU) takes a part of one.
    if (presentSeconds >= 0.8 * _interval) ++_slowProbes;
    if (Probing()) return;
    _waits = 2 * _slowProbes > kProbes;
    tp::Log::Info(_waits ? "Presents wait for the display's refresh: they pace the frames."
                         : "Presents do not wait for the display's refresh: the loop keeps its own pace.");
}

double FramePacer::NextFrameAt(double now, bool presented, double presentSeconds) {
    if (_waits && presented) {
        // A present that waits far less than a refresh, many times running, no longer waits
        // (a hidden window, a driver that dropped vsync): keep the pace by sleeping instead.
        _quickPresents = presentSeconds < 0.25 * _interval ? _quickPresents + 1 : 0;
        if (_quickPresents >= kQuickPresentsToDistrust) {
            _waits = false;
            tp::Log::Info("Presents stopped waiting for the display's refresh: the loop keeps its own pace.");
        } else {
            _deadline = now;  // a still frame after it keeps one refresh apart
            return now;
        }
    }
    // An exact schedule, so that oversleeping a little does not slow the rate; a
    // loop more than a frame behind starts a new schedule rather than rushing.
    _deadline = _deadline ? *_deadline + _interval : now + _interval;
    if (*_deadline < now - _interval) _deadline = now;
    return *_deadline;
}
