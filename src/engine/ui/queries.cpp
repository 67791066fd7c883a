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
    /// The place of its screen in the drawing order.
    std::size_t layer = 0;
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
    const std::vector<Canvas*> canvases = Use<Widgets>().SortedCanvases();
    for (std::size_t layer = 0; layer < canvases.size(); ++layer) {
        const Canvas& canvas = *canvases[layer];
        const Ref<Frame> frame = canvas.object().Get<Frame>();
        if (frame && canvas.mode != CanvasMode::World)
            Walk(*frame, {.clip = {{}, ScreenSize()}, .layer = layer}, visit);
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

/// Where a touch on the widget lands once it is scrolled into view: its middle, brought inside what shows.
Vec2 ShownMiddle(Rect rect, const Surroundings& around) {
    const Rect shown = around.window.value_or(around.clip);
    return glm::clamp(rect.centre(), shown.min, glm::max(shown.min, shown.max));
}

/// A touch that lands on nothing falls through to the world, which covers nothing.
bool IsCoveredAt(const Control& control, Vec2 point) {
    const TouchTarget front = TargetAt(point);
    if (!front.object || front.control.get() == &control) return false;
    return !front.control || front.control->frame().canvas() != control.frame().canvas();
}

struct Cover {
    std::size_t layer;
    Rect area;
};

/// The backdrops and panels that stop touches and let nothing behind them show.
std::vector<Cover> OpaqueCovers() {
    constexpr float kOpaque = 0.98f;
    std::vector<Cover> covers;
    WalkScreen([&](Frame& frame, const Surroundings& around) {
        const Graphic* graphic = Running<Graphic>(frame.object());
        if (!graphic || !graphic->touchTarget || graphic->color.a * OpacityOf(frame.object()) < kOpaque) return;
        covers.push_back({around.layer, Overlap(frame.ScreenRect(), around.clip)});
    });
    return covers;
}

bool Encloses(Rect outer, Rect inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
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
        const bool covered = !reachable && IsCoveredAt(*control, ShownMiddle(rect, around));
        found.push_back(
            {control, frame.object().name(), control->handlerNames(), rect, control->interactable, reachable, covered});
    });
    return found;
}

std::vector<TextInfo> VisibleTexts() {
    const std::vector<Cover> covers = OpaqueCovers();
    std::vector<TextInfo> found;
    WalkScreen([&](Frame& frame, const Surroundings& around) {
        const Text* text = Running<Text>(frame.object());
        if (!text || text->color.a * OpacityOf(frame.object()) < kFaintest) return;
        std::string shown = text->plainText();
        const Rect rect = frame.ScreenRect();
        const Rect visible = Overlap(rect, around.clip);
        if (shown.empty() || !HasArea(visible)) return;
        const bool hidden = std::ranges::any_of(
            covers, [&](const Cover& cover) { return cover.layer > around.layer && Encloses(cover.area, visible); });
        found.push_back({std::move(shown), rect, text->block().overflows, hidden});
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
