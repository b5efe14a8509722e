/*
 * Places children in a column or a grid by writing their anchors, sizes and positions. Each group
 * measures its block of children, fits its own height if asked, and only then reads its rectangle
 * to share out the free space. ApplyLayoutGroups runs this from the leaves upwards, so an outer
 * group measures children whose fitted heights are already set.
 */
#include "engine/ui/LayoutGroup.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/GameObject.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UiParts.hpp"

namespace tp {
namespace {

std::vector<RectTransform*> LaidOutChildren(const GameObject& object) {
    std::vector<RectTransform*> out;
    // Children that are skipped here take up no slot and no spacing.
    for (const auto& child : object.children())
        if (child->activeSelf() && !child->IsDestroyPending())
            if (RectTransform* rt = FastRectTransform(*child)) out.push_back(rt);
    return out;
}

}  // namespace

RectTransform* LayoutGroup::OwnRect() const {
    return gameObject().GetComponent<RectTransform>();
}

Vec2 LayoutGroup::AlignmentShare() const {
    const int index = static_cast<int>(childAlignment);
    // Relies on TextAnchor listing its values row by row, three to a row: index 5 gives (1, 0.5),
    // the right edge at middle height.
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vec2 size) {
    child.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vec2 pivot = child.pivot();
    // Converts a top left corner with y down to a pivot position with y up: a 100 x 40 child with
    // a centred pivot at (10, 20) goes to (60, -40).
    child.SetAnchoredPosition({x + pivot.x * size.x, -(y + (1.0f - pivot.y) * size.y)});
}

void LayoutGroup::FitHeight(float contentHeight) {
    if (RectTransform* own = OwnRect())
        own->SetSizeWithCurrentAnchors(Axis::Vertical, contentHeight + padding.top + padding.bottom);
}

void VerticalLayoutGroup::ApplyLayout() {
    RectTransform* own = OwnRect();
    if (own == nullptr) return;
    const auto children = LaidOutChildren(gameObject());
    float total = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) total += children[i]->size().y + (i > 0 ? spacing : 0.0f);
    // Must come before rect() is read, or the alignment would use the old height.
    if (fitHeightToChildren) FitHeight(total);

    const Rect r = own->rect();
    const float innerWidth = r.width - padding.left - padding.right;
    const float innerHeight = r.height - padding.top - padding.bottom;
    const Vec2 share = AlignmentShare();
    // Children too tall for the space start at the top padding and run over the bottom, whatever
    // the alignment.
    float y = padding.top + std::max(0.0f, innerHeight - total) * share.y;
    for (RectTransform* child : children) {
        Vec2 size = child->size();
        if (childControlWidth) size.x = innerWidth;
        const float x = padding.left + (innerWidth - size.x) * share.x;
        Place(*child, x, y, size);
        y += size.y + spacing;
    }
}

void GridLayoutGroup::ApplyLayout() {
    RectTransform* own = OwnRect();
    if (own == nullptr) return;
    const auto children = LaidOutChildren(gameObject());
    const float innerWidth = own->rect().width - padding.left - padding.right;
    int columns = constraintCount;
    if (constraint == Constraint::Flexible) {
        const float step = cellSize.x + spacing.x;
        // n columns need n - 1 gaps, so one gap is added to the width before dividing: (320 + 10)
        // / 110 gives 3. The small term keeps rounding from losing a column that fits exactly.
        columns = step > 0.0f ? static_cast<int>(std::floor((innerWidth + spacing.x) / step + 1e-4f)) : 1;
    }
    columns = std::max(1, columns);
    const int count = static_cast<int>(children.size());
    // With fewer children than columns, only the used columns are aligned, so two cells in a grid
    // of five are centred as a pair.
    const int usedColumns = std::min(columns, std::max(count, 1));
    // Rounds up, so 7 children in 3 columns take 3 rows, and none take 0.
    const int rows = (count + columns - 1) / columns;
    const float blockWidth = usedColumns * cellSize.x + (usedColumns - 1) * spacing.x;
    const float blockHeight = rows > 0 ? rows * cellSize.y + (rows - 1) * spacing.y : 0.0f;
    if (fitHeightToChildren) FitHeight(blockHeight);

    // Read again because FitHeight may have changed it.
    const float innerHeight = own->rect().height - padding.top - padding.bottom;
    const Vec2 share = AlignmentShare();
    const float x0 = padding.left + (innerWidth - blockWidth) * share.x;
    const float y0 = padding.top + std::max(0.0f, innerHeight - blockHeight) * share.y;
    for (int i = 0; i < count; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        Place(*children[static_cast<size_t>(i)], x0 + column * (cellSize.x + spacing.x),
              y0 + row * (cellSize.y + spacing.y), cellSize);
    }
}

void ApplyLayoutGroups(GameObject& root) {
    if (!root.activeSelf()) return;
    for (const auto& child : root.children()) ApplyLayoutGroups(*child);
    if (LayoutGroup* group = GetUiParts(root).layout) group->ApplyLayout();
}

}  // namespace tp
