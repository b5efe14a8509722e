#pragma once

#include "engine/math/Vector.hpp"
#include "engine/object/Component.hpp"
#include "engine/ui/Text.hpp"

namespace tp {

class GameObject;
class RectTransform;

struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children of its object inside its rectangle (minus padding).
// Children are anchored at the top left and keep their own pivots. The layout runs
// with the canvas layout every frame, innermost groups first.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    // Where the block of children sits when it is smaller than the inner rectangle.
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    // Sets this rectangle's height to what the children need (a scroll view's content).
    bool fitHeightToChildren = false;

    // Places the children now.
    virtual void ApplyLayout() = 0;

protected:
    RectTransform* OwnRect() const;
    // The horizontal and vertical share (0, 0.5, 1) of the free space before the block.
    Vec2 AlignmentShare() const;
    // Puts a child's top left corner at (x, y) from the inner top left, with this size.
    static void Place(RectTransform& child, float x, float y, Vec2 size);
    void FitHeight(float contentHeight);
};

// Children one under the other, top to bottom, each at its own height.
class VerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    // Stretch every child to the inner width.
    bool childControlWidth = false;

    void ApplyLayout() override;
};

// Children in rows of equal cells, left to right, then top to bottom.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount };

    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    // Flexible fits as many columns as the width allows.
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
};

// Runs every enabled layout group in the active part of the subtree, innermost first.
void ApplyLayoutGroups(GameObject& root);

}  // namespace tp
