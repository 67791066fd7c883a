#include "services/adverts/toast.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/edges.h"
#include "engine/ui/frame.h"
#include "engine/ui/queries.h"
#include "engine/ui/text.h"
#include "engine/ui/touch_controls.h"

namespace zv {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSinkSpeed = 5;
/// Canvas units between the places it tries, to get clear of the controls.
constexpr float kSearchStep = 12;
/// Canvas units it keeps from a control, for the badges that stand out over their edges.
constexpr float kControlClearance = 12;
/// Narrower strips it may take, as parts of its width; the text shrinks to fit.
constexpr float kNarrowings[] = {1, 0.75f, 0.6f};
/// How far, in canvas units of rise, each narrowing is worth going to keep the strip whole; a step aside is worth
/// half a step up.
constexpr float kNarrowingCost = 100;
constexpr float kShiftCost = 0.5f;

struct Placement {
    Vec2 anchor;
    Vec2 position;
    Vec2 size;
    float textSize;
};

constexpr Placement kAtBottom{ui::kBottom, {0, 82}, {784.7f, 88.3f}, 50};
constexpr Placement kBesideRectangle{ui::kBottomRight, {-450, 75}, {750, 75}, 31};

/// A stick takes the touches of its whole corner of the screen but shows only its base, which is what a player aims
/// at. Other controls without handlers, such as scroll areas and the swipe pad, are no target of their own.
std::optional<Rect> ShownTarget(const ui::ControlInfo& control) {
    if (const Ref<ui::Joystick> stick = control.control->object().Get<ui::Joystick>(); stick && stick->base)
        return stick->base->ScreenRect();
    if (control.handlers.empty()) return std::nullopt;
    return control.rect;
}

/// Of the controls that a touch would reach now, where they show, grown by the clearance, in pixels.
std::vector<Rect> ReachableControls(float clearancePixels) {
    std::vector<Rect> rects;
    for (const ui::ControlInfo& control : ui::VisibleControls()) {
        const std::optional<Rect> target = control.reachable ? ShownTarget(control) : std::nullopt;
        if (target) rects.push_back({target->min - Vec2(clearancePixels), target->max + Vec2(clearancePixels)});
    }
    return rects;
}

/// In canvas units, from the strip's first place.
struct Move {
    float rise = 0;
    float shift = 0;
    float narrowing = 1;
    float cost = 0;
};

/// A strip of the same height, `scale` pixels to a unit.
struct Search {
    Rect strip;
    Rect screen;
    float scale;
    std::vector<Rect> controls;

    bool IsClear(const Rect& place) const {
        return screen.Contains(place.min) && screen.Contains(place.max) &&
               std::ranges::none_of(controls,
                                    [&](const Rect& control) { return ui::HasArea(ui::Overlap(place, control)); });
    }

    /// The cheapest place of that width that hides no control. The lowest clear place may lie far aside, where one a
    /// little higher in the middle would do.
    std::optional<Move> CheapestClear(float narrowing) const {
        const Vec2 half{strip.size().x * narrowing / 2, strip.size().y / 2};
        std::optional<Move> best;
        for (float rise = 0; strip.min.y - rise * scale >= screen.min.y; rise += kSearchStep) {
            if (best && rise >= best->cost) break;
            for (float shift = 0; shift * scale <= screen.size().x / 2; shift += kSearchStep) {
                const float cost = rise + shift * kShiftCost;
                if (best && cost >= best->cost) break;
                for (const float side : {shift, -shift}) {
                    const Vec2 centre = strip.centre() + Vec2(side, -rise) * scale;
                    if (IsClear({centre - half, centre + half})) {
                        best = Move{rise, side, narrowing, cost};
                        break;
                    }
                }
            }
        }
        return best;
    }
};

bool AreSame(const std::vector<Rect>& some, const std::vector<Rect>& others) {
    return std::ranges::equal(
        some, others, [](const Rect& one, const Rect& other) { return one.min == other.min && one.max == other.max; });
}

/// The cheapest move, over all widths, to where the strip hides no control; none if nowhere on the screen is clear.
std::optional<Move> FindClearMove(const Rect& strip, const Rect& screen, float scale, std::vector<Rect> controls) {
    const Search search{strip, screen, scale, std::move(controls)};
    std::optional<Move> best;
    for (std::size_t i = 0; i < std::size(kNarrowings); ++i) {
        std::optional<Move> move = search.CheapestClear(kNarrowings[i]);
        if (!move) continue;
        move->cost += kNarrowingCost * static_cast<float>(i);
        if (!best || move->cost < best->cost) best = move;
    }
    return best;
}

}  // namespace

Ref<Object> Toast::Show(Ref<Object> original, Object& menu, std::string statement, bool isBesideRectangle,
                        float staySeconds) {
    Ref<ui::Canvas> canvas = menu.GetUpward<ui::Canvas>();
    if (!canvas) canvas = menu.GetInTree<ui::Canvas>();
    if (!canvas) {
        Log::Warning("The toast \"{}\" has no canvas on {}", statement, menu.path());
        return {};
    }

    const Ref<Object> strip = Instantiate(original, canvas->object());
    strip->SetLayerOfTree(canvas->object().layer());
    const Ref<Toast> toast = strip->Get<Toast>();
    toast->label->text = std::move(statement);
    toast->Place(isBesideRectangle);
    StartDetached(FadeAway(strip, staySeconds));
    return strip;
}

void Toast::OnUpdate() {
    if (followsControls && !AreSame(ControlsNow(), controlsSeen_)) Place(isBesideRectangle_);
}

void Toast::Place(bool isBesideRectangle) {
    isBesideRectangle_ = isBesideRectangle;
    const Placement& placement = isBesideRectangle ? kBesideRectangle : kAtBottom;
    ui::Frame& frame = *object().Get<ui::Frame>();
    frame.anchorMin = frame.anchorMax = placement.anchor;
    frame.pivot = ui::kCentre;
    frame.position = placement.position;
    frame.size = placement.size;
    label->size = placement.textSize;
    MoveClearOfControls();
}

// It takes no touches, but it would hide what the player may want to tap for its whole stay. Where nothing is clear
// it stays where it is expected.
void Toast::MoveClearOfControls() {
    ui::Frame& frame = *object().Get<ui::Frame>();
    const Ref<ui::Frame> screen = object().parent() ? object().parent()->Get<ui::Frame>() : Ref<ui::Frame>();
    ui::LayOutNow(object());
    if (!frame.canvas() || !screen) return;
    controlsSeen_ = ControlsNow();
    const std::optional<Move> move =
        FindClearMove(frame.ScreenRect(), screen->ScreenRect(), frame.canvas()->scale(), controlsSeen_);
    if (!move) return;
    frame.position += Vec2(move->shift, move->rise);
    frame.size.x *= move->narrowing;
}

std::vector<Rect> Toast::ControlsNow() const {
    const ui::Canvas* canvas = object().Get<ui::Frame>()->canvas();
    return canvas ? ReachableControls(kControlClearance * canvas->scale()) : std::vector<Rect>();
}

// Detached, so that a toast on a hidden HUD still goes.
Sequence Toast::FadeAway(Ref<Object> strip, float staySeconds) {
    co_await RealSeconds(staySeconds);
    if (!strip) co_return;
    strip->Get<Toast>()->followsControls = false;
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
