/*
 * Runs the object tree frame by frame and makes the lifecycle calls. SyncComponent compares what a
 * component should be with the flags of what it was already told, and makes just the calls that
 * are due. Any such call may destroy objects, so lists are walked through weak handles and checked
 * again afterwards. Destroy only marks and queues an object; the end of the frame notifies its
 * components and frees it.
 */
#include "engine/object/Scene.hpp"

#include <algorithm>

namespace tp {

Scene::Scene(SceneServices services) : _services(services) {}

Scene::~Scene() {
    // Tear down without lifecycle calls: the scene is going away as a whole.
    _scheduler = Scheduler();
    // Cleared in the body, so object destructors run while the scene's other members still exist.
    _roots.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& ref = *object;
    ref._parent = parent;
    (parent != nullptr ? parent->_children : _roots).push_back(std::move(object));
    // No lifecycle sync is needed here: a new object has no components, and attaching one syncs
    // it.
    HierarchyChanged();
    return ref;
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    for (const auto& root : _roots) {
        if (root->_destroyPending || (!includeInactive && !root->_activeSelf)) continue;
        if (root->name() == name) return root.get();
        if (GameObject* found = root->FindChild(name, includeInactive)) return found;
    }
    return nullptr;
}

Scene::DeferredLifecycle::~DeferredLifecycle() {
    // Of nested deferrals, only the outermost gets past this line.
    if (--_scene->_deferDepth > 0) return;
    // The depth is 0 now, so the syncs below act at once. An object queued several times does no
    // harm, as the flags keep its calls from repeating.
    auto pending = std::move(_scene->_pendingSync);
    _scene->_pendingSync.clear();
    for (auto& weak : pending)
        if (GameObject* o = weak.Get()) _scene->SyncLifecycle(*o);
}

void Scene::CollectComponents(GameObject& object, std::vector<Weak<Component>>& out) const {
    for (const auto& c : object._components) out.emplace_back(c.get());
    for (const auto& child : object._children) CollectComponents(*child, out);
}

void Scene::SyncLifecycle(GameObject& root) {
    if (_deferDepth > 0) {
        _pendingSync.emplace_back(&root);
        return;
    }
    std::vector<Weak<Component>> components;
    CollectComponents(root, components);
    for (auto& weak : components)
        if (Component* c = weak.Get()) SyncComponent(*c);
}

void Scene::SyncComponent(Component& c) {
    if (_deferDepth > 0) {
        // Queues the owning object, so its whole subtree is synced when the deferral ends.
        _pendingSync.emplace_back(&c.gameObject());
        return;
    }
    GameObject& object = c.gameObject();
    const bool inHierarchy = object.activeInHierarchy() && !object._destroyPending;
    Weak<Component> alive(&c);
    if (inHierarchy && !c._awoken) {
        // Set before the call, so that a sync started from within Awake does not call it again.
        c._awoken = true;
        c.Awake();
        if (!alive) return;
    }
    // Activity is read again because Awake may have deactivated the object or disabled the
    // component.
    const bool shouldBeEnabled = inHierarchy && c._enabled && object.activeInHierarchy();
    if (shouldBeEnabled && !c._enableNotified) {
        c._enableNotified = true;
        c.OnEnable();
        if (!alive) return;
        if (!c._started && !c._startQueued) {
            c._startQueued = true;
            _startQueue.emplace_back(&c);
        }
    } else if (!shouldBeEnabled && c._enableNotified) {
        c._enableNotified = false;
        c.OnDisable();
        if (!alive) return;
    }
    // Tasks depend on the object's activity alone: disabling just the component leaves its timers
    // and routines running.
    if (!c.gameObject().activeInHierarchy() && _scheduler.HasTasksOf(c)) _scheduler.StopAllOf(c);
}

void Scene::RunStarts() {
    // Starts queued by other Starts run in the same pass.
    for (size_t i = 0; i < _startQueue.size(); ++i) {
        // Reached by index because a Start may append to the queue and move its storage.
        Component* c = _startQueue[i].Get();
        if (c == nullptr || c->_started) continue;
        if (!c->IsActiveAndEnabled()) {
            c->_startQueued = false;  // starts when next enabled
            continue;
        }
        c->_started = true;
        c->Start();
    }
    _startQueue.clear();
}

void Scene::RunFrame(float deltaTime) {
    _clock.Advance(deltaTime);
    RunStarts();

    // What this frame's updates add or move joins the order in the next frame.
    const std::vector<Weak<Component>>& components = UpdateOrderList();
    // The list stays unchanged during the loop: changes to the tree only set the stale flag, and
    // the rebuild waits for the next RunFrame.
    for (auto& weak : components) {
        Component* c = weak.Get();
        // A component enabled during this pass has not started yet, so its first Update comes in
        // the next frame.
        if (c != nullptr && c->_started && c->IsActiveAndEnabled() && !c->gameObject()._destroyPending)
            c->Update(deltaTime);
    }

    _scheduler.RunDue(_clock.time, _clock.frameCount);

    // Same list as for Update, so a component added during this frame gets no LateUpdate until the
    // next.
    for (auto& weak : components) {
        Component* c = weak.Get();
        if (c != nullptr && c->_started && c->IsActiveAndEnabled() && !c->gameObject()._destroyPending)
            c->LateUpdate(deltaTime);
    }

    _scheduler.RunEndOfFrame(_clock.time, _clock.frameCount);
    FlushDestroyed();
}

const std::vector<Weak<Component>>& Scene::UpdateOrderList() {
    if (!_updateOrderStale) return _updateOrder;
    _updateOrder.clear();
    for (const auto& root : _roots) CollectComponents(*root, _updateOrder);
    // Stable, so equal orders keep hierarchy order: A 0, B -1, C 0 becomes B, A, C.
    std::stable_sort(_updateOrder.begin(), _updateOrder.end(),
                     [](const Weak<Component>& a, const Weak<Component>& b) {
                         // Raw is enough here, as the handles were collected from living objects
                         // just above.
                         return a.Raw()->UpdateOrder() < b.Raw()->UpdateOrder();
                     });
    _updateOrderStale = false;
    return _updateOrder;
}

void Scene::Destroy(GameObject& object) {
    if (object._destroyPending) return;
    // Takes effect at once: the object's own components get no further Update or LateUpdate and
    // searches by name pass it over, though it stays alive until the flush.
    object._destroyPending = true;
    _destroyQueue.emplace_back(&object);
}

void Scene::NotifyDestroyed(GameObject& object) {
    object._destroyPending = true;
    std::vector<Weak<Component>> components;
    CollectComponents(object, components);
    for (auto& weak : components) {
        Component* c = weak.Get();
        if (c == nullptr) continue;
        // Tasks stop before OnDisable runs, so no timer or routine of a component fires after it
        // was told.
        _scheduler.StopAllOf(*c);
        if (c->_enableNotified) {
            c->_enableNotified = false;
            c->OnDisable();
        }
    }
    // A second pass, so OnDisable has gone through the whole subtree before the first OnDestroy.
    // Components that were never awoken get none.
    for (auto& weak : components)
        if (Component* c = weak.Get(); c != nullptr && c->_awoken) c->OnDestroy();
}

void Scene::DestroyImmediate(GameObject& object) {
    Weak<GameObject> alive(&object);
    NotifyDestroyed(object);
    // A callback may itself have destroyed the object, leaving nothing to detach.
    if (!alive) return;
    // Holds the object until the function returns; the subtree is freed there, after its
    // notifications.
    std::unique_ptr<GameObject> owned = object.Detach();
    HierarchyChanged();
}

void Scene::FlushDestroyed() {
    // OnDisable and OnDestroy may queue more objects; the loop goes on until none are left, so
    // they go in this frame too.
    while (!_destroyQueue.empty()) {
        auto queue = std::move(_destroyQueue);
        _destroyQueue.clear();
        // A queued child may already have gone with its parent; its handle is then empty and is
        // skipped.
        for (auto& weak : queue)
            if (GameObject* o = weak.Get()) DestroyImmediate(*o);
    }
}

}  // namespace tp
