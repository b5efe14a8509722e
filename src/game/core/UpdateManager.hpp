#pragma once

#include <vector>

#include "engine/object/Object.hpp"
#include "game/core/CommonBase.hpp"
#include "game/core/IUpdatable.hpp"

// The per-frame dispatcher: ticks every registered IUpdatable, in registration
// order, whose component is alive and active in the hierarchy.
class UpdateManager : public CommonBase {
public:
    // The scene's dispatcher; set when it becomes active and kept when it goes inactive.
    static UpdateManager* Instance() { return _instance.Get(); }

    // Appends `o` unless it is already registered; logs "Register failed." without a dispatcher.
    static void Register(IUpdatable* o);
    static void Unregister(IUpdatable* o);

    size_t Count() const { return objects.size(); }
    bool Contains(const IUpdatable* o) const;

    // Runs before every other per-frame step.
    int UpdateOrder() const override { return -1000; }

protected:
    void OnEnable() override;
    void Update(float deltaTime) override;

private:
    struct Entry {
        IUpdatable* updatable;
        tp::Weak<tp::Component> component;  // empty for an updatable that is not a component
    };
    std::vector<Entry> objects;
    static tp::Weak<UpdateManager> _instance;
};
