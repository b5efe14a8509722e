#pragma once

// A scene component ticked once per frame by UpdateManager while it is active.
// Implementers register in OnEnable and unregister in OnDisable.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;
    virtual void OnUpdate(float delta_time) = 0;
};
