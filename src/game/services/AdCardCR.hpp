#pragma once

#include <functional>

#include "engine/object/Component.hpp"

// The demo advertising service's interstitial: a full-screen card over the game
// that says it stands in for an advertisement, closed by a tap anywhere on it.
class AdCardCR : public tp::Component {
public:
    // Shows the card; `onClosed` runs when the player taps it away.
    void Show(std::function<void()> onClosed);
    // The tap on the card.
    void OnButtonPushed();
    bool IsShowing() const;

private:
    std::function<void()> _onClosed;
};
