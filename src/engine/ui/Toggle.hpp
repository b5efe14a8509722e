#pragma once

#include <vector>

#include "engine/object/Object.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Signal.hpp"

namespace tp {

class Graphic;
class ToggleGroup;

// An on/off switch: a click flips it. In a group, turning one on turns the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Signal<bool> onValueChanged;
    // Shown while on (a check mark); optional.
    Graphic* graphic = nullptr;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    ToggleGroup* group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    void UpdateGraphic();

    bool _isOn = false;
    Weak<ToggleGroup> _group;
};

class ToggleGroup : public Component {
public:
    // Whether clicking the toggle that is on turns it off (leaving none on).
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;

private:
    friend class Toggle;
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void TurnOthersOff(Toggle& on);

    std::vector<Weak<Toggle>> _toggles;
};

}  // namespace tp
