#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/time/FrameClock.hpp"
#include "engine/time/Scheduler.hpp"

namespace tp {

class LocalClock;
class Random;
class AudioMixer;
class Resources;
struct Device;
class LinkOpener;

// What the scene reaches outside itself. Owned by the app (or the test); every
// pointer outlives the scene.
struct SceneServices {
    LocalClock* clock = nullptr;
    Random* random = nullptr;
    AudioMixer* audio = nullptr;
    Resources* resources = nullptr;
    const Device* device = nullptr;
    LinkOpener* links = nullptr;  // web links; none: links are refused with a log line
};

// The one scene of the game: a tree of objects, the frame clock, the frame's
// input and the scheduler. RunFrame performs one frame in the fixed order
// (starts, updates, timers and routines, late updates, end of frame, removal of
// destroyed objects); drawing happens after it.
class Scene {
public:
    explicit Scene(SceneServices services = {});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // A new root object (or a child of `parent`).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // First object of that name, depth-first over the roots; nullptr when none.
    GameObject* Find(std::string_view name, bool includeInactive = true) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        for (const auto& root : _roots)
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }

    // Removed at the end of the frame; OnDisable and OnDestroy run then.
    void Destroy(GameObject& object);
    // Removed at once (tests, or objects never shown).
    void DestroyImmediate(GameObject& object);

    // While a DeferredLifecycle lives, lifecycle calls wait; at its end every new or changed
    // object gets Awake and OnEnable in hierarchy order, so fields set after
    // AddComponent are in place when the component first runs.
    class DeferredLifecycle {
    public:
        explicit DeferredLifecycle(Scene& scene) : _scene(&scene) { ++_scene->_deferDepth; }
        ~DeferredLifecycle();
        DeferredLifecycle(const DeferredLifecycle&) = delete;
        DeferredLifecycle& operator=(const DeferredLifecycle&) = delete;

    private:
        Scene* _scene;
    };
    DeferredLifecycle DeferLifecycle() { return DeferredLifecycle(*this); }

    void RunFrame(float deltaTime);

    const FrameClock& Time() const { return _clock; }
    InputSnapshot& Input() { return _input; }
    const InputSnapshot& Input() const { return _input; }
    Scheduler& Tasks() { return _scheduler; }
    const SceneServices& Services() const { return _services; }
    SceneServices& MutableServices() { return _services; }

    // Brings the lifecycle state of the subtree in line with activation and enabled flags.
    void SyncLifecycle(GameObject& root);

private:
    friend class GameObject;
    friend class Component;

    void SyncComponent(Component& component);
    void RunStarts();
    void FlushDestroyed();
    void NotifyDestroyed(GameObject& object);
    void CollectComponents(GameObject& object, std::vector<Weak<Component>>& out) const;
    // An object or component came, went or moved: the update order is made again.
    void HierarchyChanged() { _updateOrderStale = true; }
    const std::vector<Weak<Component>>& UpdateOrderList();

    SceneServices _services;
    std::vector<std::unique_ptr<GameObject>> _roots;
    FrameClock _clock;
    InputSnapshot _input;
    Scheduler _scheduler;
    std::vector<Weak<Component>> _startQueue;
    std::vector<Weak<GameObject>> _destroyQueue;
    std::vector<Weak<GameObject>> _pendingSync;
    int _deferDepth = 0;
    // Every component in update order, made again only after a change of the
    // hierarchy: a still screen's frame would otherwise collect and sort them all.
    std::vector<Weak<Component>> _updateOrder;
    bool _updateOrderStale = true;
};

}  // namespace tp
