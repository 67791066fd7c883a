/*
 * Carries out the chained calls that name, place, style and animate a widget. Each changes the
 * object in place and returns a handle to it, so a chain is a list of edits in order, and a later
 * placement can undo an earlier one. Calls that fix a length first stop the widget's own text or
 * layout from fitting itself to its content. The animation calls just add and set up motion
 * components.
 */
#include "content/theme/node.h"

#include "engine/ui/control.h"
#include "engine/ui/layout.h"
#include "engine/ui/motion.h"
#include "engine/ui/text.h"

namespace zv::content::theme {
namespace {

constexpr Color kUnseen{1, 1, 1, 0};
constexpr float kSlide = 220;

/// Stops the widget from taking its length on that axis from its content.
void FixLength(Object& object, ui::Axis axis) {
    if (const Ref<ui::Text> text = object.Get<ui::Text>())
        (axis == ui::kHorizontal ? text->fitWidth : text->fitHeight) = false;
    // A layout has one switch along its axis and one across it, so the side to fix decides which
    // is cleared: fixing the width of a column clears `fitAcross`.
    if (const Ref<ui::Layout> layout = object.Get<ui::Layout>()) {
        (axis == layout->axis ? layout->fitContent : layout->fitAcross) = false;
    }
}

void FixSize(Object& object) {
    FixLength(object, ui::kHorizontal);
    FixLength(object, ui::kVertical);
}

// The look an entrance starts from. All of them start fully transparent, and vertical slides cover
// 110 units, half the sideways distance.
ui::Look StartOf(Enter how) {
    switch (how) {
        case Enter::Pop: return {.scale = 0.55f, .tint = kUnseen};
        case Enter::Stamp: return {.scale = 2.2f, .turn = -10, .tint = kUnseen};
        case Enter::FromLeft: return {.offset = {-kSlide, 0}, .tint = kUnseen};
        case Enter::FromRight: return {.offset = {kSlide, 0}, .tint = kUnseen};
        case Enter::FromTop: return {.offset = {0, kSlide / 2}, .tint = kUnseen};
        case Enter::FromBottom: return {.offset = {0, -kSlide / 2}, .tint = kUnseen};
        // Falls through to the plain transparent look below, without movement.
        case Enter::Fade: break;
    }
    return {.tint = kUnseen};
}

Ref<ui::Entrance> AddEntrance(Object& object, Enter how) {
    const Ref<ui::Entrance> entrance = object.Add<ui::Entrance>();
    entrance->from = StartOf(how);
    return entrance;
}

}  // namespace

Node Node::Named(std::string name) const {
    object_->SetName(std::move(name));
    return *this;
}

Node Node::Hidden() const {
    object_->SetActive(false);
    return *this;
}

Node Node::At(Vec2 point, Vec2 offset) const {
    frame().Pin(point, offset);
    frame().floating = true;
    return *this;
}

Node Node::Over(Vec2 point, Vec2 offset) const {
    // `At` comes first because it pins the widget by the matching point; replacing the pivot
    // afterwards brings the middle there.
    At(point, offset).frame().pivot = kCentre;
    return *this;
}

Node Node::Sized(float width, float height) const {
    FixSize(*object_);
    ui::Frame& box = frame();
    // On a stretched frame the size counts on top of the parent's, so the anchors are brought
    // together first. Without this a `Group`, which starts out filling its parent, would come out
    // larger than asked.
    if (box.anchorMin != box.anchorMax) box.Pin(box.pivot, box.position);
    box.size = {width, height};
    return *this;
}

Node Node::Fill(Edges margin) const {
    FixSize(*object_);
    frame().Fill(margin);
    frame().floating = true;
    return *this;
}

Node Node::Across(Vec2 point, float height, float sideMargin, float offsetY) const {
    // Once the anchors below span the parent, the width is added to the parent's, hence the
    // negative value: a margin of 9 in a tile 132 wide gives a strip of 114. The anchors must be
    // spread last, since `Sized` would pin them together again.
    Sized(-2 * sideMargin, height).At({0.5f, point.y}, {0, offsetY});
    frame().anchorMin.x = 0;
    frame().anchorMax.x = 1;
    return *this;
}

Node Node::Grow(float share) const {
    // The parent must have a layout, as its axis decides which length may grow.
    FixLength(*object_, object_->parent()->Get<ui::Layout>()->axis);
    frame().grow = share;
    return *this;
}

Node Node::Turned(float degrees) const {
    object_->SetLocalRotation(AngleAxis(degrees, kForward));
    return *this;
}

Node Node::Tinted(Color color) const {
    object_->Get<ui::Graphic>()->color = color;
    return *this;
}

Node Node::Aligned(Vec2 point) const {
    if (const Ref<ui::Text> text = object_->Get<ui::Text>()) text->alignment = point;
    if (const Ref<ui::Layout> layout = object_->Get<ui::Layout>()) layout->alignment = point;
    return *this;
}

Node Node::Key(std::string key) const {
    // Looks at or below the widget, so the control has to be added before this call.
    Get<ui::Control>()->keys.push_back(std::move(key));
    return *this;
}

Node Node::Enters(Enter how, float delay) const {
    AddEntrance(*object_, how)->delay = delay;
    return *this;
}

Node Node::ChildrenEnter(Enter how, float delay, float step) const {
    // Children that are switched off use up a step as well. With a delay of 0.2 and a step of
    // 0.06, the third child starts at 0.32.
    for (int i = 0; i < object_->childCount(); ++i) child(i).Enters(how, delay + step * i);
    return *this;
}

Node Node::Flashes(Enter how, float staySeconds) const {
    const Ref<ui::Entrance> entrance = AddEntrance(*object_, how);
    entrance->seconds = 0.2f;
    entrance->staySeconds = staySeconds;
    return *this;
}

Node Node::Pulse(float amount) const {
    Add<ui::Sway>()->to.scale = 1 + amount;
    return *this;
}

Node Node::Bob(Vec2 by, float period) const {
    const Ref<ui::Sway> sway = Add<ui::Sway>();
    sway->to.offset = by;
    sway->period = period;
    return *this;
}

Node Node::Blinks(float period) const {
    const Ref<ui::Sway> sway = Add<ui::Sway>();
    sway->to.tint.a = 0.35f;
    sway->period = period;
    return *this;
}

Node Node::Spins(float degreesPerSecond) const {
    Add<ui::Spin>()->speed = degreesPerSecond;
    return *this;
}

}  // namespace zv::content::theme
