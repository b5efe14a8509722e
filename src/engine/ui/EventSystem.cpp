/*
 * Turns an input snapshot into pointer calls on the UI. Process reads the snapshot, then Press,
 * Drag and Release follow one gesture through the shared _data and _pressing. Targets come from a
 * raycast over the canvases, followed by a climb through the parents to the first object with a
 * suitable handler. They are held weakly, since a handler may destroy objects while the gesture is
 * still going on.
 */
#include "engine/ui/EventSystem.hpp"

#include <vector>

#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/UiNode.hpp"
#include "engine/ui/UiParts.hpp"

namespace tp {
namespace {

// The first object from `from` upwards with an active component implementing I.
template <class I>
GameObject* FindHandler(GameObject* from) {
    // An inactive handler does not end the search; the climb goes on to its parents.
    for (GameObject* o = from; o != nullptr; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<I*>(c.get()) != nullptr && c->IsActiveAndEnabled()) return o;
    return nullptr;
}

// Calls `call` on every active component of the object implementing I. Handlers may
// change the tree, so the components are taken first and checked again before each call.
template <class I, class F>
void Send(const Weak<GameObject>& target, F&& call) {
    GameObject* object = target.Get();
    if (object == nullptr || !object->activeInHierarchy()) return;
    std::vector<Weak<Component>> handlers;
    for (const auto& c : object->components())
        if (dynamic_cast<I*>(c.get()) != nullptr) handlers.emplace_back(c.get());
    for (const auto& weak : handlers) {
        Component* c = weak.Get();
        if (c == nullptr || !c->IsActiveAndEnabled()) continue;
        call(*dynamic_cast<I*>(c));
    }
}

// Walks a canvas in drawing order and overwrites `hit` at each match, so the last match wins.
struct HitWalk {
    Vec2 point;  // canvas units
    GameObject* hit = nullptr;

    void Visit(GameObject& object, const UiNode& node, bool hasClip, const Rect& clip) {
        bool clipped = hasClip;
        Rect clipRect = clip;
        const Rect world = node.WorldRect();
        const UiParts parts = GetUiParts(object);
        // This ends the walk for the whole branch, so a group further down cannot turn raycasts
        // back on.
        if (parts.group != nullptr && !parts.group->blocksRaycasts)
            return;  // the subtree lets the pointer through
        Graphic* graphic = parts.graphic;
        const bool mask = parts.mask;
        if (graphic != nullptr && graphic->enabled() && graphic->raycastTarget && world.width > 0.0f &&
            world.height > 0.0f && world.Contains(point))
            hit = &object;  // later in drawing order is on top
        if (mask) {
            // Nested masks narrow the clip to the area they share. Leaving when the point is
            // outside is what clips the descendants: they are never visited, so the graphic test
            // above needs no clip check.
            clipRect = clipped ? IntersectRects(clipRect, world) : world;
            clipped = true;
            if (!clipRect.Contains(point)) return;
        }
        for (const auto& child : object.children()) {
            if (!child->activeSelf() || child->IsDestroyPending()) continue;
            Visit(*child, node.Child(*child, FastRectTransform(*child)), clipped, clipRect);
        }
    }
};

// The last drawn button marked for the back key that takes taps.
void FindBackKey(GameObject& object, Button*& found) {
    const UiParts parts = GetUiParts(object);
    // An invisible group hides its buttons from the back key, while the pointer walk above does
    // not look at alpha.
    if (parts.group != nullptr && (!parts.group->blocksRaycasts || parts.group->alpha <= 0.0f)) return;
    if (Button* button = object.GetComponent<Button>(); button != nullptr && button->answersBackKey &&
                                                        button->IsActiveAndEnabled() &&
                                                        button->IsInteractable())
        found = button;
    for (const auto& child : object.children())
        if (child->activeSelf() && !child->IsDestroyPending()) FindBackKey(*child, found);
}

}  // namespace

Button* FindBackKeyButton(const Scene& scene) {
    Button* found = nullptr;
    for (Canvas* canvas : CanvasesInDrawOrder(scene))
        if (canvas->gameObject().activeInHierarchy()) FindBackKey(canvas->gameObject(), found);
    return found;
}

GameObject* EventSystem::RaycastAt(Vec2 screen) const {
    return RaycastUi(scene(), screen);
}

GameObject* RaycastUi(const Scene& scene, Vec2 screen) {
    const auto canvases = CanvasesInDrawOrder(scene);
    // Goes from the last drawn canvas back to the first, so the topmost canvas with a hit wins and
    // the ones beneath are not searched.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas& canvas = **it;
        // Handlers may have moved or added elements since the last layout, so positions are
        // brought up to date before the hit test.
        canvas.UpdateLayout();
        GameObject& root = canvas.gameObject();
        HitWalk walk{canvas.ScreenToCanvas(screen)};
        walk.Visit(root, UiNode::Root(root, &canvas.rectTransform()), false, Rect{});
        if (walk.hit != nullptr) return walk.hit;
    }
    return nullptr;
}

void EventSystem::Update(float) {
    Process(scene().Input());
}

void EventSystem::OnDisable() {
    // Ends the gesture as canceled, so handlers get their pointer up and end of drag but no click.
    if (_pressing) Release(_data.position, true);
}

void EventSystem::Process(const InputSnapshot& input) {
    Vec2 position;
    bool down = false;
    bool up = false;
    bool canceled = false;
    // While there are touches, the mouse fields are ignored and only the first touch counts.
    if (!input.touches.empty()) {
        const Touch& touch = input.touches.front();
        position = touch.position;
        down = touch.phase == TouchPhase::Began;
        up = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        canceled = touch.phase == TouchPhase::Canceled;
    } else {
        position = input.mousePosition;
        down = input.mouseDown && !input.keyTap;
        up = input.mouseUp && !input.keyTap;
    }
    // The delta needs the old position, so it is taken before the overwrite: moving from (100,
    // 200) to (104, 203) gives (4, 3). A press resets _data, so its frame has no delta.
    _data.delta = position - _data.position;
    _data.position = position;

    if (down) {
        if (_pressing) Release(position, true);  // the release was never seen
        Press(position);
    }
    // Press, drag and release run in this order within one pass, so a tap that goes down and up in
    // a single frame still becomes a click.
    if (_pressing) Drag();
    if (up && _pressing) Release(position, canceled);

    if (input.escapePressed)
        if (Button* back = FindBackKeyButton(scene())) back->Click();

    _data.scrollDelta = input.scrollDelta;
    if (input.scrollDelta.x != 0.0f || input.scrollDelta.y != 0.0f) {
        if (GameObject* target = FindHandler<IScrollHandler>(RaycastAt(position)))
            Send<IScrollHandler>(target, [this](IScrollHandler& h) { h.OnScroll(_data); });
    }
}

void EventSystem::Press(Vec2 position) {
    // Clears what the previous gesture left behind, including its targets and drag state.
    _data = PointerEventData{};
    _data.position = position;
    _data.pressPosition = position;
    _data.eligibleForClick = true;
    _pressing = true;
    GameObject* hit = RaycastAt(position);
    _data.rawPointerPress = hit;
    if (hit == nullptr) return;

    // A pointer down handler takes the press first. Without one, the nearest click handler is
    // remembered, so that Release can match it.
    GameObject* press = FindHandler<IPointerDownHandler>(hit);
    if (press != nullptr)
        Send<IPointerDownHandler>(press, [this](IPointerDownHandler& h) { h.OnPointerDown(_data); });
    else
        press = FindHandler<IPointerClickHandler>(hit);
    _data.pointerPress = press;

    // The drag target is searched separately from the same hit, so it can be an ancestor of the
    // pressed object, such as a scroll view around a button.
    GameObject* drag = FindHandler<IDragHandler>(hit);
    _data.pointerDrag = drag;
    if (drag != nullptr)
        Send<IInitializePotentialDragHandler>(
            drag, [this](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(_data); });
}

void EventSystem::Drag() {
    if (!_data.pointerDrag) return;
    // The distance is measured from the press point, not from the last frame, so slow movement
    // adds up: 6 pixels right and 8 up make 10, which reaches the default threshold.
    if (!_data.dragging && (_data.position - _data.pressPosition).Length() >= dragThreshold) {
        _data.dragging = true;
        Send<IBeginDragHandler>(_data.pointerDrag, [this](IBeginDragHandler& h) { h.OnBeginDrag(_data); });
        // An object that handles both the press and the drag keeps its press, and can still be
        // clicked on release.
        if (_data.pointerPress.Raw() != _data.pointerDrag.Raw()) {
            // The drag handler takes the pointer over: the press ends here, without a click.
            Send<IPointerUpHandler>(_data.pointerPress,
                                    [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
            _data.eligibleForClick = false;
            _data.pointerPress = nullptr;
        }
    }
    if (_data.dragging && (_data.delta.x != 0.0f || _data.delta.y != 0.0f))
        Send<IDragHandler>(_data.pointerDrag, [this](IDragHandler& h) { h.OnDrag(_data); });
}

void EventSystem::Release(Vec2 position, bool canceled) {
    _data.position = position;
    // A local copy, because a handler called below may change _data.
    const Weak<GameObject> press = _data.pointerPress;
    Send<IPointerUpHandler>(press, [this](IPointerUpHandler& h) { h.OnPointerUp(_data); });
    if (!canceled && _data.eligibleForClick && press) {
        // The climb from the release point must end at the pressed object, so letting go over a
        // label inside a button still clicks it.
        GameObject* hit = RaycastAt(position);
        GameObject* clickTarget = hit != nullptr ? FindHandler<IPointerClickHandler>(hit) : nullptr;
        if (clickTarget != nullptr && clickTarget == press.Get())
            Send<IPointerClickHandler>(press, [this](IPointerClickHandler& h) { h.OnPointerClick(_data); });
    }
    if (_data.dragging)
        Send<IEndDragHandler>(_data.pointerDrag, [this](IEndDragHandler& h) { h.OnEndDrag(_data); });
    // Cleared only after the handlers have run, so that they still see the gesture's state.
    _data.dragging = false;
    _data.pointerPress = nullptr;
    _data.pointerDrag = nullptr;
    _data.eligibleForClick = false;
    _pressing = false;
}

}  // namespace tp
