#include "engine/ui/queries.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_block.h"
#include "engine/ui/widgets.h"

namespace zv::ui {
namespace {

constexpr float kFaintest = 0.02f;

/// What a widget inherits from those above it, and from itself.
struct Surroundings {
    Rect clip;
    /// Inside a scroll view: the part of the screen that the widget can be scrolled into.
    std::optional<Rect> window;
};

template <class T>
T* Running(const Object& object) {
    T* component = object.Get<T>().get();
    return component && component->running() ? component : nullptr;
}

template <class Visit>
void Walk(Frame& frame, Surroundings around, const Visit& visit) {
    const Object& object = frame.object();
    if (frame.opacity < kFaintest) return;
    if (Running<Mask>(object)) around.clip = Overlap(around.clip, frame.ScreenRect());
    visit(frame, around);
    if (!around.window && Running<ScrollView>(object)) around.window = Overlap(around.clip, frame.ScreenRect());
    for (Object* child : object.children()) {
        if (Frame* inner = FrameOfChild(*child)) Walk(*inner, around, visit);
    }
}

/// Visits every frame of the screen canvases, from the back to the front.
template <class Visit>
void WalkScreen(const Visit& visit) {
    for (const Canvas* canvas : Use<Widgets>().SortedCanvases()) {
        const Ref<Frame> frame = canvas->object().Get<Frame>();
        if (frame && canvas->mode != CanvasMode::World) Walk(*frame, {.clip = {{}, ScreenSize()}}, visit);
    }
}

bool TakesTouches(const Object& object) {
    const Graphic* graphic = Running<Graphic>(object);
    return (graphic && graphic->touchTarget) || Running<Control>(object);
}

Control* ControlAtOrAbove(const Object& object) {
    if (Control* control = Running<Control>(object)) return control;
    return object.parent() && !object.Get<Canvas>() ? ControlAtOrAbove(*object.parent()) : nullptr;
}

/// Animations included.
float OpacityOf(const Object& object) {
    float opacity = object.Get<Frame>()->opacity;
    for (const Ref<Widget>& widget : object.GetAll<Widget>()) opacity *= widget->running() ? widget->look().tint.a : 1;
    return object.Get<Canvas>() ? opacity : opacity * OpacityOf(*object.parent());
}

}  // namespace

TouchTarget TargetAt(Vec2 point) {
    Object* front = nullptr;
    WalkScreen([&](Frame& frame, const Surroundings& around) {
        if (!TakesTouches(frame.object())) return;
        const Rect area = Overlap(frame.ScreenRect(), around.clip);
        if (HasArea(area) && area.Contains(point)) front = &frame.object();
    });
    if (!front) return {};
    return {front, ControlAtOrAbove(*front)};
}

bool IsCovered(const Control& control) {
    const Ref<Control> front = TargetAt(control.frame().ScreenRect().centre()).control;
    return !front || front->frame().canvas() != control.frame().canvas();
}

std::vector<ControlInfo> VisibleControls() {
    std::vector<ControlInfo> found;
    WalkScreen([&](Frame& frame, const Surroundings& around) {
        Control* control = Running<Control>(frame.object());
        if (!control) return;
        const Rect rect = frame.ScreenRect();
        if (!HasArea(rect) || !HasArea(around.window.value_or(Overlap(rect, around.clip)))) return;
        const bool reachable = TargetAt(rect.centre()).control.get() == control;
        found.push_back(
            {control, frame.object().name(), control->handlerNames(), rect, control->interactable, reachable});
    });
    return found;
}

std::vector<TextInfo> VisibleTexts() {
    std::vector<TextInfo> found;
    WalkScreen([&](Frame& frame, const Surroundings& around) {
        const Text* text = Running<Text>(frame.object());
        if (!text || text->color.a * OpacityOf(frame.object()) < kFaintest) return;
        std::string shown = text->plainText();
        const Rect rect = frame.ScreenRect();
        if (!shown.empty() && HasArea(Overlap(rect, around.clip))) {
            found.push_back({std::move(shown), rect, text->block().overflows});
        }
    });
    return found;
}

void ScrollIntoView(Ref<Object> widget) {
    const Ref<Frame> frame = widget->Get<Frame>();
    if (!frame) return;
    for (Ref<Object> above = widget->parent(); above; above = above->parent()) {
        ScrollView* view = Running<ScrollView>(*above);
        if (view) view->Reveal(*frame);
    }
}

}  // namespace zv::ui
