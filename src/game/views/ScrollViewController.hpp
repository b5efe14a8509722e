#pragma once

#include "game/views/UIBase.hpp"

// The item list: a scrolling list of the 28 item cells and the random-talk button.
// In water-only mode (the opening) only the water cell takes taps.
class ScrollViewController : public UIBase {
public:
    // Sets the water-only mode; the main screen calls it with whether the opening is still running.
    void Init(bool enableWatarOnly);
    bool EnableWatarOnly() const { return _enableWatarOnly; }
    void set_EnableWatarOnly(bool value);

private:
    bool _enableWatarOnly = false;
};
