/*
 * Turns tilting, holding a button and looking into input events, either for keys and mouse or for
 * fingers on a touch screen. The constructor builds and lays out a page of controls, and the touch
 * versions of Tilt and Hold press where those controls lie on the screen. Tilt and Look remember
 * whether their finger is in use, so that a drag carries on from one call to the next.
 */
#include "support/game/play_pad.h"

#include <map>

#include "content/theme/theme.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace zv {
namespace {

using Input::TouchPhase;

// The stick, the view and each button in kButtons have a finger number of their own, so that they
// can be held at the same time.
constexpr int kStickFinger = 0;
constexpr int kLookFinger = 1;
constexpr float kStickPixels = 120;

struct Binding {
    int finger;
    std::string_view key;
};

const std::map<std::string, Binding> kButtons = {{"Fire", {2, Input::kMouseLeft}},
                                                 {"Zoom", {3, "Z"}},
                                                 {"Jump", {4, "Space"}},
                                                 {"Crouch", {5, "C"}},
                                                 {"Reload", {6, "R"}}};

Ref<Object> BuildControls() {
    using namespace content::theme;
    const Page page = Hud("Controls");
    SwipePad(page.body);
    Joystick(page.body);
    FireButton(page.body).Named("Fire").At(kBottomRight, {-130, 120});
    TouchButton(page.body, Symbol::Jump, "Jump").Named("Jump").At(kBottomRight, {-26, 250});
    TouchButton(page.body, Symbol::Crouch, "Crouch").Named("Crouch").At(kBottomRight, {-26, 30});
    TouchButton(page.body, Symbol::Reload, "Reload").Named("Reload").At(kBottomRight, {-300, 40});
    TouchButton(page.body, Symbol::Zoom, "Zoom").Named("Zoom").At(kBottomRight, {-170, 300});
    return Place(page.root);
}

}  // namespace

PlayPad::PlayPad(Hands hands) : hands_(hands), root_(BuildControls()), lookFinger_(Vec2(ScreenSize()) * 0.4f) {
    // PlaceOf reads screen rectangles, so the layout is done here and not left to a later frame.
    ui::LayOutNow(root_);
    if (hands != Hands::Desk) return;
    // A click on the view starts mouse look.
    Input::FeedMouseMove(lookFinger_, {1, 0});
    Input::FeedKey(Input::kMouseLeft, true);
    Input::FeedKey(Input::kMouseLeft, false);
}

Vec2 PlayPad::PlaceOf(const std::string& control) const {
    return root_->FindDescendant(control)->Get<ui::Frame>()->ScreenRect().centre();
}

void PlayPad::Tilt(Vec2 tilt) {
    if (hands_ == Hands::Desk) {
        // All four keys are fed on each call, so that a direction no longer wanted is released:
        // going from {1, 1} to {0, 1} lets D go and keeps W down.
        Input::FeedKey("W", tilt.y > 0);
        Input::FeedKey("S", tilt.y < 0);
        Input::FeedKey("D", tilt.x > 0);
        Input::FeedKey("A", tilt.x < 0);
        return;
    }
    const Vec2 rest = PlaceOf("Stick");
    // The exchange stores the new state and yields the old one, so a drag begins at the stick's
    // centre and the event below moves it: a tilt of {0, 1} takes 120 off the y of that place.
    if (!std::exchange(isTilting_, tilt != Vec2())) Input::FeedTouch(kStickFinger, TouchPhase::Began, rest);
    Input::FeedTouch(kStickFinger, isTilting_ ? TouchPhase::Held : TouchPhase::Ended,
                     rest + Vec2(tilt.x, -tilt.y) * kStickPixels);
}

void PlayPad::Hold(const std::string& button, bool down) {
    const Binding& binding = kButtons.at(button);
    if (hands_ == Hands::Desk) {
        Input::FeedKey(binding.key, down);
    } else {
        Input::FeedTouch(binding.finger, down ? TouchPhase::Began : TouchPhase::Ended, PlaceOf(button));
    }
}

void PlayPad::Look(Vec2 pixels) {
    if (hands_ == Hands::Desk) {
        Input::FeedMouseMove(lookFinger_, pixels);
        return;
    }
    // The finger goes down on the first call and is not lifted here, so later calls add their
    // pixels to the same drag.
    if (!std::exchange(isLooking_, true)) Input::FeedTouch(kLookFinger, TouchPhase::Began, lookFinger_);
    lookFinger_ += pixels;
    Input::FeedTouch(kLookFinger, TouchPhase::Held, lookFinger_);
}

}  // namespace zv
