/*
 * Sizes frames to their content and places their children in rows, columns or grids. `Measure`
 * works from the children's sizes, so they must be measured before their parent; `Arrange` needs
 * the parent's resolved bounds and writes each child's anchors, size and position through `Put`.
 * The children's own `Resolve` then turns these into bounds. Code for both directions is shared by
 * indexing vectors with `axis` and its opposite.
 */
#include "engine/ui/layout.h"

#include "engine/ui/widgets.h"

namespace zv::ui {
namespace {

int Across(Axis axis) {
    return 1 - axis;
}

/// The top left corner of a box of that size aligned in the room.
Vec2 AlignedCorner(const Rect& room, Vec2 size, Vec2 alignment) {
    // Since y points up, adding the height moves from the lower left corner to the top left.
    return room.min + (room.size() - size) * alignment + Vec2(0, size.y);
}

/// Rightward and downward.
constexpr Vec2 kFlow{1, -1};

}  // namespace

std::vector<Frame*> Layout::Items() const {
    std::vector<Frame*> items;
    for (Object* child : object().children()) {
        if (Frame* item = FrameOfChild(*child); item && !item->floating) items.push_back(item);
    }
    return items;
}

void Layout::FitTo(Vec2 contentSize) {
    const Vec2 size = contentSize + padding.total();
    if (fitContent) frame().size[axis] = size[axis];
    if (fitAcross) frame().size[Across(axis)] = size[Across(axis)];
}

void Layout::Put(Frame& item, Vec2 topLeft, Vec2 size) const {
    const Rect& bounds = frame().bounds();
    // With both anchors on one point nothing stretches, so the size given is the size the child
    // gets.
    item.anchorMin = item.anchorMax = kTopLeft;
    item.size = size;
    // Finds the pivot, then makes it relative to the parent's top left corner. A child of 100 by
    // 40 with a central pivot sits 50 right of and 20 below its own corner.
    item.position = topLeft + size * (item.pivot - kTopLeft) - Vec2(bounds.min.x, bounds.max.y);
}

float Stack::FixedLength(const std::vector<Frame*>& items) const {
    float length = items.empty() ? 0 : spacing * (items.size() - 1);
    // Growing items count as 0 here, but the gaps beside them still count.
    for (const Frame* item : items) length += item->grow > 0 ? 0 : item->size[axis];
    return length;
}

void Stack::Measure() {
    if (!fitContent && !fitAcross) return;
    const std::vector<Frame*> items = Items();
    Vec2 size;
    size[axis] = FixedLength(items);
    for (const Frame* item : items) size[Across(axis)] = std::max(size[Across(axis)], item->size[Across(axis)]);
    FitTo(size);
}

void Stack::Arrange() {
    const std::vector<Frame*> items = Items();
    const Rect room = Room();
    float shares = 0;
    for (const Frame* item : items) shares += item->grow;
    for (Frame* item : items) {
        if (!item->squeezes) continue;
        // The length is worked out anew for each item, so earlier ones give way first. With 40 too
        // much, a first item of 30 shrinks to 0 and the next gives up the other 10.
        item->size[axis] -= std::clamp(FixedLength(items) - room.size()[axis], 0.0f, std::max(item->size[axis], 0.0f));
    }
    const float fixed = FixedLength(items);
    const float spare = shares > 0 ? std::max(room.size()[axis] - fixed, 0.0f) : 0;

    // When items grow, the spare room is part of the length, so content that fits fills the room
    // and the alignment along the axis has no effect.
    float cursor = AlignedCorner(room, Vec2(fixed + spare), alignment)[axis];
    for (Frame* item : items) {
        Vec2 size = item->size;
        if (item->grow > 0) size[axis] = spare * item->grow / shares;
        if (stretch) size[Across(axis)] = room.size()[Across(axis)];
        Vec2 corner = AlignedCorner(room, size, alignment);
        // Alignment decides only the position across the axis; along it the cursor does.
        corner[axis] = cursor;
        Put(*item, corner, size);
        // A row moves right and a column moves down, where y falls.
        cursor += kFlow[axis] * (size[axis] + spacing);
    }
}

Size GridLayout::CellCounts(int items) const {
    const int across = Across(axis);
    // At least 1, so that cells without size or gap cannot cause a division by zero.
    const float pitch = std::max(cellSize[across] + spacing[across], 1.0f);
    // The last cell has no gap after it, hence the extra spacing: a room of 320 with cells of 100
    // and gaps of 10 holds 330 / 110 = 3.
    const int fitting = static_cast<int>((Room().size()[across] + spacing[across]) / pitch);
    Size counts;
    // Never more lanes than items, so that a short single line is aligned by its real length.
    counts[across] = std::clamp(lanes > 0 ? lanes : fitting, 1, std::max(items, 1));
    // Rounds up: 7 items in 3 lanes need 3 lines, and no items need none.
    counts[axis] = (items + counts[across] - 1) / counts[across];
    return counts;
}

Vec2 GridLayout::Extent(Size counts) const {
    // Takes off the gap after the last cell; without cells that would go below 0.
    return glm::max(Vec2(counts) * (cellSize + spacing) - spacing, Vec2());
}

void GridLayout::Measure() {
    FitTo(Extent(CellCounts(static_cast<int>(Items().size()))));
}

void GridLayout::Arrange() {
    const std::vector<Frame*> items = Items();
    const int count = static_cast<int>(items.size());
    const Size counts = CellCounts(count);
    const Vec2 first = AlignedCorner(Room(), Extent(counts), alignment);
    for (int i = 0; i < count; ++i) {
        Size cell;
        cell[axis] = i / counts[Across(axis)];
        cell[Across(axis)] = i % counts[Across(axis)];
        Put(*items[i], first + kFlow * Vec2(cell) * (cellSize + spacing), cellSize);
    }
}

}  // namespace zv::ui
