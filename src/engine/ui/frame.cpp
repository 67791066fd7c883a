/*
 * Turns anchors, pivot, position and size into a rectangle round the object's origin, and converts
 * between that space and the screen. `Resolve` must run before `bounds` or `ScreenRect` mean
 * anything, and it needs the parent's bounds to be settled first. Both screen conversions go
 * through the nearest canvas and give an empty result without one.
 */
#include "engine/ui/frame.h"

#include "engine/ui/canvas.h"

namespace zv::ui {

void Frame::Pin(Vec2 point, Vec2 offset) {
    anchorMin = anchorMax = pivot = point;
    position = offset;
}

void Frame::Fill(Edges margin) {
    anchorMin = kBottomLeft;
    anchorMax = kTopRight;
    pivot = kCentre;
    // Margins point inward, so the upper right ones are negated. A margin of 10 all round gives a
    // size of (-20, -20) and a position of (0, 0).
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
}

void Frame::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    size = upperRight - lowerLeft;
    position = lowerLeft + size * pivot;
}

void Frame::Resolve(const Rect& parentBounds) {
    const Vec2 low = parentBounds.min + parentBounds.size() * anchorMin;
    const Vec2 span = parentBounds.size() * (anchorMax - anchorMin);
    // With stretched anchors, a size of -20 in a parent 400 wide leaves 380. Margins larger than
    // the parent give 0 instead of a rectangle turned inside out.
    const Vec2 extent = glm::max(span + size, Vec2());
    // The pivot is the object's origin, so scale and rotation act about it.
    bounds_ = {-extent * pivot, extent * (1.0f - pivot)};

    const Vec3 place(low + span * pivot + position, object().localPosition().z);
    // Leaves the object untouched when nothing has moved.
    if (place != object().localPosition()) object().SetLocalPosition(place);
}

Canvas* Frame::canvas() const {
    for (const Object* above = &object(); above; above = above->parent().get()) {
        if (const Ref<Canvas> found = above->Get<Canvas>()) return found.get();
    }
    return nullptr;
}

Rect Frame::ScreenRect() const {
    const Canvas* root = canvas();
    if (!root) return {};
    return Enclosing(bounds_, [&](Vec2 corner) { return root->ToScreen(object().PointToWorld({corner, 0})); });
}

Vec2 Frame::FromScreen(Vec2 point) const {
    const Canvas* root = canvas();
    if (!root) return {};
    // Long arms keep the difference of two projections precise.
    constexpr float kArm = 500;
    const auto project = [&](Vec3 local) { return root->ToScreen(object().PointToWorld(local)); };
    const Vec2 origin = project({});
    const glm::mat2 axes(project(kRight * kArm) - origin, project(kUp * kArm) - origin);
    // The axes collapse when the object is scaled to nothing or seen edge-on, and then no inverse
    // exists.
    if (glm::determinant(axes) == 0) return {};
    // The inverse yields fractions of an arm, which the arm's length turns back into local units.
    return glm::inverse(axes) * (point - origin) * kArm;
}

Ref<Frame> NewFrame(std::string name, Ref<Object> parent) {
    return NewObject(std::move(name), parent)->Add<Frame>();
}

Frame& Widget::frame() const {
    return *object().GetOrAdd<Frame>();
}

}  // namespace zv::ui
