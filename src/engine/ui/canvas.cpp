/*
 * Lays out trees of widgets. A canvas first gives its root frame its bounds, since nothing else
 * resolves the root; then sizes are measured from the leaves up, and places are arranged from the
 * root down. Canvases and screen reserves list themselves in the shared Widgets while enabled, and
 * safe areas read the reserves from there while measuring.
 */
#include "engine/ui/canvas.h"

#include "engine/render/camera.h"
#include "engine/ui/widgets.h"

namespace zv::ui {
namespace {

// Children go first, so that a widget can size itself by what they measured. A child for which
// FrameOfChild() gives nothing is left out with all below it.
void MeasureTree(Object& object) {
    for (Object* child : object.children()) {
        if (FrameOfChild(*child)) MeasureTree(*child);
    }
    for (const Ref<Widget>& widget : object.GetAll<Widget>()) {
        if (widget->enabled()) widget->Measure();
    }
}

// The frame's own widgets go first, as they may still change the bounds that its children are
// resolved against.
void ArrangeTree(Frame& frame) {
    for (const Ref<Widget>& widget : frame.object().GetAll<Widget>()) {
        if (widget->enabled()) widget->Arrange();
    }
    for (Object* child : frame.object().children()) {
        if (Frame* inner = FrameOfChild(*child)) {
            inner->Resolve(frame.bounds());
            ArrangeTree(*inner);
        }
    }
}

/// Leaves a pose that is right alone, so that the tree's matrices stay cached.
void PoseInWorld(Object& object, Vec3 position, Quat rotation, float scale) {
    const Vec3 inherited = object.parent() ? object.parent()->scale() : Vec3(1);
    // A parent flattened to zero cannot be divided out, so the pose is left as it is.
    if (inherited.x * inherited.y * inherited.z == 0) return;
    // Dividing by the parent's scale gives the wanted size in the world: 2 under a parent of 4
    // becomes 0.5.
    if (object.localScale() != scale / inherited) object.SetLocalScale(scale / inherited);
    if (object.position() != position || object.rotation() != rotation) object.SetPose(position, rotation);
}

/// In pixels.
Edges ReservedStrips() {
    const float height = ScreenSize().y;
    Edges strips;
    for (const Ref<ScreenReserve>& reserve : Use<Widgets>().reserves) {
        const Rect rect = reserve->frame().ScreenRect();
        if (!HasArea(rect)) continue;
        // The half that holds the centre decides the side, and the strip runs from that edge of
        // the screen to the far side of the frame. On a height of 720, a frame from 640 to 720
        // reserves 80 at the bottom. Strips on one side overlap, so the largest counts, not their
        // sum.
        if (rect.centre().y < height / 2) {
            strips.top = std::max(strips.top, rect.max.y);
        } else {
            strips.bottom = std::max(strips.bottom, height - rect.min.y);
        }
    }
    return strips;
}

}  // namespace

void Canvas::OnEnable() {
    object().GetOrAdd<Frame>();
    Use<Widgets>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Use<Widgets>().canvases, self());
}

CanvasMode Canvas::space() const {
    const bool cameraIsOff = mode == CanvasMode::Camera && !(camera && camera->running());
    return cameraIsOff ? CanvasMode::Overlay : mode;
}

float Canvas::scale() const {
    if (mode == CanvasMode::World || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Vec2 ratio = Vec2(glm::max(ScreenSize(), 1)) / referenceSize;
    // The smaller ratio lets both sides fit: 1920 by 1440 against 1280 by 720 gives 1.5 and not 2,
    // and the canvas becomes 1280 by 960 units.
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ToScreen(Vec3 world) const {
    // An overlay's world is in pixels with y up, while the screen counts down from the top.
    if (space() == CanvasMode::Overlay) return {world.x, ScreenSize().y - world.y};
    const Ref<Camera> viewer = mode == CanvasMode::Camera ? camera : Camera::Main();
    return viewer ? Vec2(viewer->WorldToScreen(world)) : Vec2();
}

void Canvas::LayOut() {
    // A canvas that was never enabled has had no chance to add its frame.
    Frame& frame = *object().GetOrAdd<Frame>();
    if (mode == CanvasMode::World) {
        // Puts the pivot at the object's origin: a width of 200 with pivot 0.5 runs from -100 to
        // 100.
        frame.SetBounds({-frame.size * frame.pivot, frame.size * (1.0f - frame.pivot)});
        if (const Ref<Camera> viewer = faceCamera ? Camera::Main() : nullptr) {
            // Right beside the lens it would fill the screen, so it fades out as it comes near.
            constexpr float kGoneWithin = 2, kWholeBeyond = 3;
            const Object& eye = viewer->object();
            object().SetRotation(eye.rotation());
            // Depth along the view counts, not distance: 2.5 ahead of the eye gives 0.5.
            frame.opacity =
                InverseLerp(kGoneWithin, kWholeBeyond, Dot(object().position() - eye.position(), eye.forward()));
        }
    } else {
        CoverScreen(frame);
    }
    MeasureTree(object());
    ArrangeTree(frame);
}

void Canvas::CoverScreen(Frame& frame) {
    const Vec2 pixels = glm::max(ScreenSize(), 1);
    const Vec2 units = pixels / scale();
    frame.SetBounds({-units / 2.0f, units / 2.0f});
    if (space() == CanvasMode::Overlay) {
        PoseInWorld(object(), {pixels / 2.0f, 0}, Quat(), scale());
        return;
    }
    // The mode is not World here, so space() has just vouched that the camera exists and runs.
    const Object& eye = camera->object();
    const float viewHeight = 2 * camera->HalfExtentAt(distance, camera->aspect()).y;
    // The height seen at that distance is shared out among the units: 9 metres over 720 units
    // makes a scale of 0.0125.
    PoseInWorld(object(), eye.position() + eye.forward() * distance, eye.rotation(), viewHeight / units.y);
}

void LayOutNow(Ref<Object> widget) {
    const Ref<Frame> frame = widget ? widget->Get<Frame>() : nullptr;
    if (Canvas* canvas = frame ? frame->canvas() : nullptr) canvas->LayOut();
}

void ScreenReserve::OnEnable() {
    Use<Widgets>().reserves.push_back(this);
}
void ScreenReserve::OnDisable() {
    std::erase(Use<Widgets>().reserves, self());
}

void SafeArea::Measure() {
    constexpr float kLeastScale = 0.5f;
    Frame& area = frame();
    const Canvas& canvas = *area.canvas();
    const Edges strips = ReservedStrips();
    const Vec2 room = (Vec2(ScreenSize()) - strips.total()) / canvas.scale();
    const float shrink = std::clamp(room.y / std::max(canvas.referenceSize.y, 1.0f), kLeastScale, 1.0f);

    // Half the difference centres it between the strips: 100 at the bottom alone moves it up by 50
    // pixels.
    area.Pin(kCentre, {0, (strips.bottom - strips.top) / 2 / canvas.scale()});
    // The size is divided by what the scale takes away. At canvas scale 1 and a reference height
    // of 720, a room of 648 shrinks by 0.9 and the area is 720 high inside.
    area.size = room / shrink;
    if (object().localScale() != Vec3(shrink)) object().SetLocalScale(Vec3(shrink));
}

void WholeScreen::Arrange() {
    const Vec2 screen = ScreenSize();
    // Runs after the parent has resolved this frame, and so overrides that. The corners are the
    // screen's bottom left and top right, as y runs down there.
    frame().SetBounds({frame().FromScreen({0, screen.y}), frame().FromScreen({screen.x, 0})});
}

void Lift::Arrange() {
    const Canvas& canvas = *frame().canvas();
    // Drops the depth of the last lift, so that lifts do not add up.
    const Vec3 onCanvas(Vec2(object().localPosition()), 0);
    const bool lifted = canvas.space() == CanvasMode::Camera && object().parent() && object().parent()->scale().x != 0;
    const Vec3 eye = lifted ? object().parent()->PointToLocal(canvas.camera->object().position()) : onCanvas;
    object().SetLocalPosition(Lerp(onCanvas, eye, amount));
    // Size and distance shrink alike: an amount of 0.3 leaves 0.7 of both, which looks the same
    // from the camera.
    object().SetLocalScale(Vec3(lifted ? 1 - amount : 1));
}

}  // namespace zv::ui
