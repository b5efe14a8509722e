#include "game/views/ScrollViewController.hpp"

void ScrollViewController::Init(bool enableWatarOnly) {
    set_EnableWatarOnly(enableWatarOnly);
}

void ScrollViewController::set_EnableWatarOnly(bool value) {
    _enableWatarOnly = value;
}
