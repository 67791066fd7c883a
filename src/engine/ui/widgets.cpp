/*
 * Routes touches and the wheel to controls, passes on what the controls feed into `Input`, and
 * lays out and paints the canvases. The order in `Run` matters: touches come first, so that
 * polling sees this frame's presses, and the pointer lock comes last, because it needs the offers
 * made during polling. A grip ties a finger to the control it holds, from `Begin` through
 * `Continue` until the control is released. Axis and button values gather between two polls and go
 * out together.
 */
#include "engine/ui/widgets.h"

#include "engine/render/render_scene.h"
#include "engine/ui/painter.h"
#include "engine/ui/queries.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/touch_controls.h"

namespace zv::ui {
namespace {

/// How far a finger on a button may stray, as a part of the screen's height, before it drags the view instead.
constexpr float kDragThreshold = 0.018f;
constexpr float kWheelStep = 160;

Pointer PointerOf(const Input::Touch& touch) {
    return {touch.position, touch.delta, touch.id == Input::kMouseTouch};
}

bool CanBeTaken(Ref<Control> control) {
    // Refusing a held control keeps a second finger from taking it over from the first.
    return control && control->running() && control->interactable && !control->held();
}

}  // namespace

Frame* FrameOfChild(Object& child) {
    if (!child.activeSelf() || child.doomed() || child.Get<Canvas>()) return nullptr;
    return child.Get<Frame>().get();
}

Widgets::Widgets() {
    Use<RenderScene>().flatSources.push_back(this);
}

std::vector<Canvas*> Widgets::SortedCanvases() const {
    std::vector<Canvas*> sorted;
    for (const Ref<Canvas>& canvas : canvases) sorted.push_back(&*canvas);
    std::ranges::stable_sort(sorted, {}, [](const Canvas* canvas) {
        // The flag is compared first and false sorts before true, so overlay canvases come last
        // whatever their order. The stable sort keeps ties as they are listed.
        return std::pair(canvas->space() == CanvasMode::Overlay, canvas->order);
    });
    return sorted;
}

void Widgets::Run(Stage stage) {
    if (stage == Stage::Widgets) {
        RouteTouches();
        RouteWheel();
        PollControls();
        UpdatePointerLock();
    } else if (stage == Stage::Layout) {
        // Goes over a copy, so that a canvas added or removed during layout does not upset the
        // loop; the check passes over one that has gone.
        for (const Ref<Canvas>& canvas : std::vector(canvases)) {
            if (canvas) Guarded(canvas.get(), [&] { canvas->LayOut(); });
        }
    }
}

void Widgets::Collect(std::vector<FlatLayer>& layers) {
    for (const Canvas* canvas : SortedCanvases()) {
        FlatLayer layer = Painter::Paint(*canvas);
        if (!layer.batches.empty()) layers.push_back(std::move(layer));
    }
}

void Widgets::RouteTouches() {
    const std::vector<Input::Touch> touches = Input::touches();
    for (Grip& grip : grips_) {
        if (!grip.control || !grip.control->held()) continue;
        const auto touch = std::ranges::find(touches, grip.touch, &Input::Touch::id);
        // A touch that begins under an id still in a grip is a new finger. The old grip ends
        // without a click, and the loop at the end starts a new one.
        if (touch == touches.end() || touch->phase == Input::TouchPhase::Began) {
            grip.control->Release(false);
        } else {
            Continue(grip, *touch);
        }
    }
    // Must come before new presses: a control pressed again would count as held and bring its old
    // grip back to life.
    std::erase_if(grips_, [](const Grip& grip) { return !grip.control || !grip.control->held(); });
    for (const Input::Touch& touch : touches) {
        if (touch.phase == Input::TouchPhase::Began) Begin(touch);
    }
}

void Widgets::Begin(const Input::Touch& touch) {
    Ref<Control> control = TargetAt(touch.position).control;
    // Lets a finger that lands on a disabled control still drag the scroll view around it.
    if (control && !control->interactable) control = control->object().GetUpward<ScrollView>();
    if (!CanBeTaken(control)) return;
    grips_.push_back({touch.id, control, touch.position});
    control->Press(PointerOf(touch));
}

void Widgets::Continue(Grip& grip, const Input::Touch& touch) {
    // On a screen 1000 high, the finger may move 18 before the view takes over.
    const bool strayed = Length(touch.position - grip.start) > kDragThreshold * ScreenSize().y;
    if (strayed && !grip.control->keepsDrag()) {
        if (const Ref<Control> view = grip.control->object().GetUpward<ScrollView>(); CanBeTaken(view)) {
            // The grip changes hands before the release, which may run handlers that remove the
            // view; hence the check that follows.
            std::exchange(grip.control, view)->Release(false);
            if (!view) return;
            view->Press(PointerOf(touch));
        }
    }
    grip.control->Drag(PointerOf(touch));
    // Dragged first, so the last position counts. The drag may have removed the control, so the
    // reference is checked again.
    if (touch.phase == Input::TouchPhase::Ended && grip.control) {
        // Losing focus lifts every finger, which is no click.
        grip.control->Release(World::current().focused() && TargetAt(touch.position).control == grip.control);
    }
}

void Widgets::RouteWheel() {
    if (Input::wheel() == 0 || Input::pointerLocked()) return;
    const Ref<Object> target = TargetAt(Input::mousePosition()).object;
    if (!target) return;
    if (const Ref<ScrollView> view = target->GetUpward<ScrollView>(); CanBeTaken(view)) {
        view->Nudge(-Input::wheel() * kWheelStep);
    }
}

void Widgets::AddToAxis(const std::string& name, float value) {
    // Skipping zeros keeps an idle control from listing its axis.
    if (value != 0) axes_[name] += value;
}

void Widgets::PollControls() {
    mouseLookOffers_.clear();
    for (const Ref<Control>& control : std::vector(controls)) {
        if (control && control->running()) control->Poll();
    }
    // A name stays listed for one frame after its last use, which is what puts it back to rest.
    for (const auto& [name, value] : axes_) Input::SetAxis(name, value);
    for (const auto& [name, held] : buttons_) Input::SetButton(name, held);
    // Erasing must come before the reset, or each name would go at once and never be sent as 0. An
    // axis fed 0.5 in a single frame goes out as 0.5, is set to 0, goes out as 0 in the next frame
    // and is then erased.
    std::erase_if(axes_, [](const auto& axis) { return axis.second == 0; });
    std::erase_if(buttons_, [](const auto& button) { return !button.second; });
    for (auto& [name, value] : axes_) value = 0;
    for (auto& [name, held] : buttons_) held = false;
}

void Widgets::UpdatePointerLock() {
    mouseSeen_ = mouseSeen_ || Input::mouseMotion() != Vec2();
    // The key counts only while a control offers mouse look, so pressing it elsewhere leaves no
    // wish behind.
    if (mouseLookOffered() && Input::KeyPressed(kPointerKey)) wantsMouseLook_ = !wantsMouseLook_;
    if (!World::current().focused()) wantsMouseLook_ = false;

    const auto usable = [](const Ref<Control>& control) { return control && !IsCovered(*control); };
    const bool lock = wantsMouseLook_ && Time::scale() > 0 && std::ranges::any_of(mouseLookOffers_, usable);
    // Frees the pointer only if the lock was wanted here the frame before, so a lock taken by
    // other code stays. A lock that is wanted but not in force is asked for again each frame.
    if (lock != Input::pointerLocked() && (lock || holdsPointer_)) Input::SetPointerLocked(lock);
    holdsPointer_ = lock;
}

}  // namespace zv::ui
