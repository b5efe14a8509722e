#pragma once

#include <optional>

// Keeps the frame loop to the display's refresh. A present that really waits
// for the refresh paces the loop by itself; one that does not (SDL's software
// renderer claims vsync without waiting, and so may a driver with no display
// to wait for) leaves the loop to sleep to an exact schedule of its own, or it
// runs faster than the display shows. Times are seconds on the loop's clock.
class FramePacer {
public:
    // Back-to-back presents of one frame timed to tell whether presents wait,
    // after a few frames shown (the first ones also compile the driver's shaders).
    static constexpr int kProbes = 3;
    static constexpr int kFramesBeforeProbing = 10;
    // Quick presents in a row after which a waiting present is no longer trusted.
    static constexpr int kQuickPresentsToDistrust = 10;

    // `refreshHz` 0 or less when the display does not say: 60. `claimsVsync`:
    // what the renderer says; without it presents are never trusted to wait.
    FramePacer(double refreshHz, bool claimsVsync);

    double Interval() const { return _interval; }
    // A frame was shown; true when probe presents are wanted now.
    bool WantsProbe() { return _probes < kProbes && ++_shown > kFramesBeforeProbing; }
    bool Probing() const { return _probes < kProbes; }
    void NoteProbe(double presentSeconds);
    // Whether the loop lets the present keep its pace.
    bool PresentWaits() const { return _waits; }

    // When the next frame should start, after a frame that ended at `now` and
    // presented (or not) in `presentSeconds`. At `now` or before: at once.
    double NextFrameAt(double now, bool presented, double presentSeconds);

private:
    double _interval;
    int _probes;
    int _slowProbes = 0;
    int _shown = 0;
    bool _waits = false;
    int _quickPresents = 0;
    std::optional<double> _deadline;
};
