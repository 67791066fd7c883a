#include "engine/ui/queries.h"

#include <algorithm>

#include "engine/ui/image.h"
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

/// A frame of the screen canvases, as it is drawn.
struct Drawn {
    Frame* frame;
    /// Its part of the screen, inside the masks above it.
    Rect area;
    Surroundings around;
};

/// From the back to the front.
std::vector<Drawn> DrawingOrder() {
    std::vector<Drawn> frames;
    WalkScreen([&](Frame& frame, const Surroundings& around) {
        frames.push_back({&frame, Overlap(frame.ScreenRect(), around.clip), around});
    });
    return frames;
}

/// The front-most frame over the point that passes the test, if any.
template <class Test>
const Drawn* FrontAt(const std::vector<Drawn>& frames, Vec2 point, const Test& test) {
    const auto front = std::ranges::find_if(frames.rbegin(), frames.rend(), [&](const Drawn& drawn) {
        return HasArea(drawn.area) && drawn.area.Contains(point) && test(drawn);
    });
    return front == frames.rend() ? nullptr : &*front;
}

TouchTarget TargetIn(const std::vector<Drawn>& frames, Vec2 point) {
    const Drawn* front = FrontAt(frames, point, [](const Drawn& drawn) { return TakesTouches(drawn.frame->object()); });
    if (!front) return {};
    return {&front->frame->object(), ControlAtOrAbove(front->frame->object())};
}

/// A touch that lands on nothing falls through to the world, which covers nothing.
bool IsCoveredAt(const std::vector<Drawn>& frames, const Control& control, Vec2 point) {
    const TouchTarget front = TargetIn(frames, point);
    if (!front.object || front.control.get() == &control) return false;
    return !front.control || front.control->frame().canvas() != control.frame().canvas();
}

/// Whether the picture is drawn over what lies behind it thickly enough to hide it: an opaque panel or a dimming
/// backdrop of a screen in front, or a curtain that its own screen draws over the rest. A player can make out shapes
/// through a dimmer, but the screen in front is the one being read.
bool Veils(const Drawn& cover, std::size_t layer) {
    constexpr float kVeiling = 0.5f;
    const Object& object = cover.frame->object();
    const Image* image = Running<Image>(object);
    if (!image || image->color.a * OpacityOf(object) < kVeiling) return false;
    return cover.around.layer > layer || (image->touchTarget && !ControlAtOrAbove(object));
}

/// Whether something drawn after the frame veils it at the point.
bool IsHiddenAt(const std::vector<Drawn>& frames, const Drawn& drawn, Vec2 point) {
    return FrontAt(frames, point,
                   [&](const Drawn& cover) { return &cover > &drawn && Veils(cover, drawn.around.layer); }) != nullptr;
}

}  // namespace

TouchTarget TargetAt(Vec2 point) {
    return TargetIn(DrawingOrder(), point);
}

bool IsCovered(const Control& control) {
    const Ref<Control> front = TargetAt(control.frame().ScreenRect().centre()).control;
    return !front || front->frame().canvas() != control.frame().canvas();
}

std::vector<ControlInfo> VisibleControls() {
    const std::vector<Drawn> frames = DrawingOrder();
    std::vector<ControlInfo> found;
    for (const Drawn& drawn : frames) {
        Control* control = Running<Control>(drawn.frame->object());
        if (!control) continue;
        const Rect rect = drawn.frame->ScreenRect();
        if (!HasArea(rect) || !HasArea(drawn.around.window.value_or(drawn.area))) continue;
        const bool reachable = TargetIn(frames, rect.centre()).control.get() == control;
        const Vec2 middle = ShownMiddle(rect, drawn.around);
        const bool covered = !reachable && IsCoveredAt(frames, *control, middle);
        // A control that hides while covered is drawn clear.
        const bool hidden = OpacityOf(drawn.frame->object()) < kFaintest || IsHiddenAt(frames, drawn, middle);
        found.push_back({control, drawn.frame->object().name(), control->handlerNames(), rect, control->interactable,
                         reachable, covered, hidden});
    }
    return found;
}

std::vector<TextInfo> VisibleTexts() {
    const std::vector<Drawn> frames = DrawingOrder();
    std::vector<TextInfo> found;
    for (const Drawn& drawn : frames) {
        const Object& object = drawn.frame->object();
        Text* text = Running<Text>(object);
        if (!text || text->color.a * OpacityOf(object) < kFaintest) continue;
        std::string shown = text->plainText();
        if (shown.empty() || !HasArea(drawn.area)) continue;
        // Judged at its middle, where a touch on it would land.
        const bool hidden = IsHiddenAt(frames, drawn, drawn.area.centre());
        found.push_back(
            {Ref<Text>(text), std::move(shown), drawn.frame->ScreenRect(), text->block().overflows, hidden});
    }
    return found;
}

bool IsSeen(const Object& root) {
    const auto isUnder = [&](const Object& object) {
        for (const Object* above = &object; above; above = above->parent().get()) {
            if (above == &root) return true;
        }
        return false;
    };
    const std::vector<Drawn> frames = DrawingOrder();
    return std::ranges::any_of(frames, [&](const Drawn& drawn) {
        const Object& object = drawn.frame->object();
        const Image* image = Running<Image>(object);
        const Text* text = Running<Text>(object);
        const float alpha = image ? image->color.a : text ? text->color.a : 0;
        if (alpha * OpacityOf(object) < kFaintest || !HasArea(drawn.area) || !isUnder(object)) return false;
        return !IsHiddenAt(frames, drawn, drawn.area.centre());
    });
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
