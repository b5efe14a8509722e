#pragma once

#include <array>
#include <string>

#include "engine/math/Rect.hpp"
#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"

namespace tp {

class GameObject;

enum class Axis { Horizontal, Vertical };

// The rectangle of a UI element, placed in its parent's rectangle by anchors.
//
// anchorMin/anchorMax are fractions of the parent's rectangle (0,0 bottom left,
// 1,1 top right). The element's size is the anchors' span plus sizeDelta; its pivot
// (0..1 of its own rectangle) sits at the anchor reference point (the anchors' span
// sampled at the pivot) plus anchoredPosition. Units are canvas units, y up.
//
// The RectTransform drives the object's Transform: the transform's local position
// is the pivot's position in the parent's local space (the parent's pivot is its
// origin). Code that writes transform().localPosition directly moves the element
// as if anchoredPosition had changed by the same amount; the rectangle picks the
// change up the next time it is read or laid out.
class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return _anchorMin; }
    Vec2 anchorMax() const { return _anchorMax; }
    Vec2 pivot() const { return _pivot; }
    Vec2 sizeDelta() const { return _sizeDelta; }
    Vec2 anchoredPosition() const;

    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    // Keeps anchoredPosition: the rectangle moves around the new pivot point.
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    // Sets the element's size on one axis, whatever its anchors span.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // The lower left and upper right edges relative to the anchors (stretching layouts).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    // The element's rectangle in its own local space, relative to its pivot.
    Rect rect() const;
    Vec2 size() const { return SizeGiven(ParentRect()); }
    // The element's rectangle in its parent's local space.
    Rect RectInParent() const;
    // Corners in order bottom left, top left, top right, bottom right. Rotation is not applied.
    std::array<Vec3, 4> GetLocalCorners() const;
    std::array<Vec3, 4> GetWorldCorners() const;
    // The bounds of the world corners (canvas units for an element under a canvas).
    Rect WorldRect() const;

    RectTransform* parentRectTransform() const;

    // Writes the local position of this element's transform (and first adopts an
    // outside write of it). The canvas does this for the whole tree every frame.
    void ApplyToTransform() const;
    // Applies this element and every descendant, parents first.
    void ApplyTree() const;

    // The same computations given the parent's rectangle (used by tree walks that
    // already know it).
    Vec2 SizeGiven(const Rect& parentRect) const;
    Rect RectGiven(const Rect& parentRect) const;
    Vec2 LocalPositionGiven(const Rect& parentRect) const;
    void ApplyToTransformGiven(const Rect& parentRect) const;

private:
    Rect ParentRect() const;
    Vec2 AnchorReference(const Rect& parentRect) const;
    void Changed();
    // Folds an outside write of the transform's local position into anchoredPosition.
    void Adopt() const;

    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    mutable Vec2 _anchoredPosition;
    Vec2 _sizeDelta{100.0f, 100.0f};
    // The local position this component last wrote, to notice writes made by others.
    mutable Vec2 _applied;
    mutable bool _hasApplied = false;
};

// A new child object that carries a RectTransform (a UI element).
RectTransform& CreateUIObject(GameObject& parent, std::string name);

}  // namespace tp
