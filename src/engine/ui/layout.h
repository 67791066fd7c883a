#pragma once

#include <vector>

#include "engine/ui/frame.h"

namespace zv::ui {

/// The base of components that place their object's children, in order, skipping inactive and floating ones.
class Layout : public Widget {
public:
    /// The direction in which it grows: rightward or downward.
    Axis axis = kHorizontal;
    Edges padding;
    /// Where the children gather when there is room to spare.
    Vec2 alignment = kCentre;
    /// Sets the frame's length along `axis` to that of its content.
    bool fitContent = false;
    /// The same on the other axis.
    bool fitAcross = false;

protected:
    std::vector<Frame*> Items() const;
    Rect Room() const { return padding.Inside(frame().bounds()); }
    void FitTo(Vec2 contentSize);
    void Put(Frame& item, Vec2 topLeft, Vec2 size) const;
};

/// A row or a column.
class Stack : public Behaviour<Stack, Layout> {
public:
    float spacing = 0;
    /// Makes the children as wide as a column or as high as a row.
    bool stretch = false;

private:
    void Measure() override;
    void Arrange() override;
    float FixedLength(const std::vector<Frame*>& items) const;
};

/// Equal cells. Growing downward it fills row after row; growing rightward, column after column.
class GridLayout : public Behaviour<GridLayout, Layout> {
public:
    GridLayout() { axis = kVertical; }

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    /// The number of cells across `axis`. Zero: as many as fit.
    int lanes = 0;

private:
    void Measure() override;
    void Arrange() override;
    Size CellCounts(int items) const;
    Vec2 Extent(Size counts) const;
};

}  // namespace zv::ui
