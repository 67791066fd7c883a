/*
 * Scrolls by moving the content's position, which is the only record of the offset. Drag follows
 * the pointer and measures a velocity; Poll carries that on and draws the content back inside the
 * ends once nothing holds it. Arrange pins the content, and the scrollbar reads and sets the same
 * offset as a fraction.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/time.h"
#include "engine/ui/canvas.h"

namespace zv::ui {
namespace {

// Rates of decay, per second.
constexpr float kFriction = 4;
constexpr float kBrake = 30;
constexpr float kSpring = 14;

constexpr float kTopSpeed = 4000;
constexpr float kRestSpeed = 4;
/// How much of a drag past an end moves the content.
constexpr float kResistance = 0.35f;

/// The way the content moves as the view scrolls towards the end.
constexpr Vec2 kTravel{-1, 1};

float Decay(float rate) {
    // Two half steps multiply to one whole step, so the decay does not depend on the frame rate.
    return std::exp(-rate * Time::realDelta());
}

}  // namespace

float ScrollView::range() const {
    // Content of 1000 in a view of 300 gives 700; content that fits gives 0.
    return content ? std::max(content->size[axis] - frame().bounds().size()[axis], 0.0f) : 0;
}

float ScrollView::offset() const {
    return content ? content->position[axis] * kTravel[axis] : 0;
}

void ScrollView::SetOffset(float offset) {
    if (content) content->position[axis] = offset * kTravel[axis];
}

void ScrollView::JumpTo(float offset) {
    velocity_ = 0;
    SetOffset(std::clamp(offset, 0.0f, range()));
}

float ScrollView::progress() const {
    return range() > 0 ? Clamp01(offset() / range()) : 0;
}

float ScrollView::visibleFraction() const {
    return range() > 0 ? 1 - range() / content->size[axis] : 1;
}

void ScrollView::SetProgress(float progress) {
    LayOutNow(object());
    JumpTo(progress * range());
}

void ScrollView::Reveal(const Frame& item) {
    LayOutNow(object());
    // An item 150 to the right of the middle gives a gap of -150, which `kTravel` turns into 150
    // more offset.
    const Vec2 gap = frame().bounds().centre() - frame().FromScreen(item.ScreenRect().centre());
    JumpTo(offset() + gap[axis] * kTravel[axis]);
    LayOutNow(object());
}

void ScrollView::Nudge(float distance) {
    // A speed that decays at rate k covers speed / k in all, so 100 units need 400 a second.
    velocity_ += distance * kFriction;
}

void ScrollView::Drag(const Pointer& pointer) {
    const Vec2 moved = frame().FromScreen(pointer.position) - frame().FromScreen(pointer.position - pointer.delta);
    const bool pastAnEnd = offset() < 0 || offset() > range();
    const float step = moved[axis] * kTravel[axis] * (pastAnEnd ? kResistance : 1);
    SetOffset(offset() + step);
    if (Time::realDelta() > 0) {
        // Averaged with the earlier speed, so that one uneven frame does not decide the glide.
        velocity_ = Lerp(velocity_, std::clamp(step / Time::realDelta(), -kTopSpeed, kTopSpeed), 0.5f);
    }
}

void ScrollView::Poll() {
    if (held() || range() == 0) return;
    const float moved = offset() + velocity_ * Time::realDelta();
    const float inside = std::clamp(moved, 0.0f, range());
    // Only the part past an end shrinks: at 720 with a range of 700, the 20 decays towards 0.
    const float excess = (moved - inside) * Decay(kSpring);
    velocity_ *= Decay(moved == inside ? kFriction : kBrake);
    if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;
    SetOffset(inside + (std::abs(excess) < 0.1f ? 0 : excess));
}

void ScrollView::Arrange() {
    if (!content) return;
    // Pinned to the start, so that a position of 0 means an offset of 0.
    content->anchorMin[axis] = content->anchorMax[axis] = content->pivot[axis] = kTopLeft[axis];
    const float spare = frame().bounds().size()[axis] - content->size[axis];
    // A spare 100 at alignment 0.5 gives an offset of -50, which centres the content.
    if (spare >= 0) SetOffset(-spare * restAlignment);
}

void Scrollbar::SetValue(float value) {
    if (view) view->SetProgress(value);
}

void Scrollbar::Drag(const Pointer& pointer) {
    if (!view) return;
    const Rect& track = frame().bounds();
    const Axis axis = view->axis;
    // Half the handle's length: on a track of 200 with 0.3 in view, the pointer works from 30 to
    // 170.
    const float margin = track.size()[axis] * view->visibleFraction() / 2;
    const float at = frame().FromScreen(pointer.position)[axis];
    const float part = InverseLerp(track.min[axis] + margin, track.max[axis] - margin, at);
    SetValue(axis == kHorizontal ? part : 1 - part);
}

void Scrollbar::Arrange() {
    if (!view || !handle) return;
    const Axis axis = view->axis;
    const float length = view->visibleFraction();
    // The handle's start covers only what its length leaves free: length 0.3 at the far right
    // spans 0.7 to 1. Vertical values count from the top, anchors from the bottom.
    handle->anchorMin[axis] = (axis == kHorizontal ? value() : 1 - value()) * (1 - length);
    handle->anchorMax[axis] = handle->anchorMin[axis] + length;
}

}  // namespace zv::ui
