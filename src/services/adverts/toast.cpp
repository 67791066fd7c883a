#include "services/adverts/toast.h"

#include "engine/core/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/frame.h"
#include "engine/ui/text.h"

namespace zv {
namespace {

constexpr float kStaySeconds = 2;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSinkSpeed = 5;

struct Placement {
    Vec2 anchor;
    Vec2 position;
    Vec2 size;
    float textSize;
};

constexpr Placement kAtBottom{ui::kBottom, {0, 82}, {784.7f, 88.3f}, 50};
constexpr Placement kBesideRectangle{ui::kBottomRight, {-450, 75}, {750, 75}, 31};

}  // namespace

void Toast::Show(Ref<Object> original, Object& menu, std::string statement, bool isBesideRectangle) {
    Ref<ui::Canvas> canvas = menu.GetUpward<ui::Canvas>();
    if (!canvas) canvas = menu.GetInTree<ui::Canvas>();
    if (!canvas) return Log::Warning("The toast \"{}\" has no canvas on {}", statement, menu.path());

    const Ref<Object> strip = Instantiate(original, canvas->object());
    strip->SetLayerOfTree(canvas->object().layer());
    const Ref<Toast> toast = strip->Get<Toast>();
    toast->label->text = std::move(statement);
    toast->Place(isBesideRectangle);
    StartDetached(FadeAway(strip));
}

void Toast::Place(bool isBesideRectangle) {
    const Placement& placement = isBesideRectangle ? kBesideRectangle : kAtBottom;
    ui::Frame& frame = *object().Get<ui::Frame>();
    frame.anchorMin = frame.anchorMax = placement.anchor;
    frame.pivot = ui::kCentre;
    frame.position = placement.position;
    frame.size = placement.size;
    label->size = placement.textSize;
}

// Detached, so that a toast on a hidden HUD still goes.
Sequence Toast::FadeAway(Ref<Object> strip) {
    co_await RealSeconds(kStaySeconds);
    if (!strip) co_return;
    const Ref<ui::Frame> frame = strip->Get<ui::Frame>();
    const float startY = frame->position.y;
    const std::function<void(float)> sink = [frame, startY](float progress) {
        if (!frame) return;
        frame->opacity = 1 - progress;
        frame->position.y = startY - kSinkSpeed * kFadeSeconds * progress;
    };
    const TweenSettings fade{.seconds = kFadeSeconds, .ease = Ease::Linear, .realTime = true};
    co_await Tween(fade, sink);
    Destroy(strip);
}

}  // namespace zv
