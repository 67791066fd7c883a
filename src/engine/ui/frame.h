#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/edges.h"

namespace zv::ui {

class Canvas;
class Painter;

/// The rectangle of a widget, in canvas units with y up. Layout turns it into the object's local x and y at the end of
/// every frame; scale and rotation stay the object's own. A canvas ignores whatever lies below an object without one.
class Frame : public Behaviour<Frame> {
public:
    /// Two corners as fractions of the parent. Apart on an axis, the frame stretches with the parent.
    Vec2 anchorMin = kCentre;
    Vec2 anchorMax = kCentre;
    Vec2 pivot = kCentre;
    /// Of the pivot, from the anchors.
    Vec2 position;
    /// Added to the distance between the anchors.
    Vec2 size{100, 100};
    /// Fades the widget and all below it.
    float opacity = 1;
    /// In a `Stack`: above 0, this frame's share of the room left over, in place of its own length.
    float grow = 0;
    /// In a `Stack` that is too short for its content, gives up its own length to make room.
    bool squeezes = false;
    /// Keeps its own place in a `Stack` or `GridLayout`.
    bool floating = false;

    /// Puts anchors and pivot on one point of the parent.
    void Pin(Vec2 point, Vec2 offset = {});
    /// Covers the parent but for a margin.
    void Fill(Edges margin = {});
    /// Places the lower left and upper right corners relative to their anchors.
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);

    /// In the object's own space, as last laid out.
    const Rect& bounds() const { return bounds_; }
    /// In pixels from the top left, as last laid out. Empty outside a canvas.
    Rect ScreenRect() const;
    /// From pixels to the object's own space.
    Vec2 FromScreen(Vec2 point) const;
    /// The nearest canvas at or above this object, or null.
    Canvas* canvas() const;

    /// Works out `bounds` and the object's position. Called by layout.
    void Resolve(const Rect& parentBounds);
    /// For a canvas, which places its object itself.
    void SetBounds(const Rect& bounds) { bounds_ = bounds; }

private:
    Rect bounds_;
};

/// A new object with a frame.
Ref<Frame> NewFrame(std::string name, Ref<Object> parent);

/// A change to how a widget and all below it are drawn. Layout and touches take no notice of it.
struct Look {
    Vec2 offset;
    float scale = 1;
    /// Degrees, anticlockwise.
    float turn = 0;
    Color tint = kWhite;
};

/// The base of components that take part in a canvas.
class Widget : public Component {
public:
    /// The object's frame, added if it has none.
    Frame& frame() const;

    /// Sets the frame's size from its content. Children are measured first.
    virtual void Measure() {}
    /// Places the children once the frame's bounds are known. Parents arrange first.
    virtual void Arrange() {}
    virtual Look look() const { return {}; }
    virtual void Draw(Painter&) const {}
};

/// The base of `Image` and `Text`.
class Graphic : public Widget {
public:
    struct Outline {
        Color color = kClear;
        float width = 0;
    };
    struct Shadow {
        Color color = kClear;
        Vec2 offset;
    };

    Color color = kWhite;
    Outline outline;
    Shadow shadow;
    /// Stops touches from reaching what lies behind. A control needs none: its frame is its target.
    bool touchTarget = false;

private:
    void OnCreate() override { frame(); }
};

}  // namespace zv::ui
