/*
 * Keeps an on/off state, its check graphic and its group in step. Clicks and both setters end in
 * Set, which does nothing when the value is unchanged. The group holds weak references and turns
 * the others off through SetIsOn, so their listeners run before those of the toggle being turned
 * on.
 */
#include "engine/ui/Toggle.hpp"

#include <algorithm>

#include "engine/ui/Graphic.hpp"

namespace tp {

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}
void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    _isOn = value;
    if (_isOn && _group) _group->TurnOthersOff(*this);
    UpdateGraphic();
    if (notify) onValueChanged.Invoke(_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (_group.Get() == group) return;
    if (ToggleGroup* old = _group.Get()) old->Unregister(*this);
    // Stored before TurnOthersOff runs listeners, so they already see the new group.
    _group = group;
    if (group != nullptr) {
        group->Register(*this);
        if (_isOn) group->TurnOthersOff(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    // This stops only clicks; code can still turn the last toggle off.
    if (_isOn && _group && !_group->allowSwitchOff) return;
    SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = _group.Get()) g->Unregister(*this);
}

void Toggle::UpdateGraphic() {
    if (graphic != nullptr) graphic->SetEnabled(_isOn);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& weak : _toggles)
        if (Toggle* t = weak.Get(); t != nullptr && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::Register(Toggle& toggle) {
    _toggles.emplace_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) {
    // Entries whose toggle is gone are dropped along the way.
    std::erase_if(_toggles, [&toggle](const Weak<Toggle>& w) { return w.Raw() == &toggle || !w; });
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
    // Works on a copy, because listeners run by SetIsOn may add or remove toggles and so change
    // _toggles during the loop.
    const auto toggles = _toggles;
    for (const auto& weak : toggles)
        if (Toggle* t = weak.Get(); t != nullptr && t != &on) t->SetIsOn(false);
}

}  // namespace tp
