/*
 * Switches the card's object on to show it, and on a tap switches it off and runs the stored
 * callback once.
 */
#include "game/services/AdCardCR.hpp"

#include <utility>

#include "engine/object/GameObject.hpp"

void AdCardCR::Show(std::function<void()> onClosed) {
    _onClosed = std::move(onClosed);
    gameObject().SetActive(true);
}

void AdCardCR::OnButtonPushed() {
    gameObject().SetActive(false);
    // The callback is taken out before it runs, so it may call Show again with a new one.
    if (auto closed = std::exchange(_onClosed, {})) closed();
}

bool AdCardCR::IsShowing() const {
    return gameObject().activeSelf();
}
