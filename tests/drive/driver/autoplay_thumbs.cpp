#include "drive/driver/autoplay_thumbs.h"

#include "drive/driver/actions.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/touch_controls.h"

namespace zv::drive {
namespace {

/// Where a swipe starts, and how far it goes before the finger is put back, as shares of the screen.
constexpr Vec2 kSwipeStart{0.6f, 0.5f};
constexpr float kSwipeReach = 0.4f;
/// Canvas units swiped in a frame for each degree still to turn, and at most.
constexpr Vec2 kSwipeGain{1.3f, 2.4f};
constexpr float kFastestSwipe = 40;
/// A swipe lags by about this many frames, so a mark that drifts sideways is led. More degrees a frame is a new mark.
constexpr float kLeadFrames = 3.2f;
constexpr float kFastestDrift = 3;

/// A touch may queue behind the same finger's release before it reaches its control.
constexpr int kPatienceFrames = 3;

float PixelsPerUnit(const ui::Control& control) {
    return control.frame().canvas()->scale();
}

}  // namespace

bool Thumbs::Finger::Touch(Ref<ui::Control> target, Vec2 point) {
    if (place && control && control->held()) return true;
    if (place) {
        if (++framesWaited > kPatienceFrames) Lift();
    } else if (target && ui::TargetAt(point).control == target) {
        control = target;
        place = point;
        framesWaited = 0;
        Input::FeedTouch(id, Input::TouchPhase::Began, point);
    }
    return false;
}

void Thumbs::Finger::Move(Vec2 point) {
    place = point;
    Input::FeedTouch(id, Input::TouchPhase::Held, point);
}

void Thumbs::Finger::Lift() {
    if (place) Input::FeedTouch(id, Input::TouchPhase::Ended, *std::exchange(place, std::nullopt));
}

void Thumbs::Walk(Vec3 direction) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 ahead = AngleAxis(-Yaw(camera->object().forward()), kUp) * Normalized(Flat(direction));
    Tilt({ahead.x, ahead.z});
}

float Thumbs::AimAt(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return kInfinity;
    const Vec3 view = camera->object().forward();
    const Vec3 wanted = point - camera->object().position();
    const float drift = DeltaAngle(std::exchange(aimedYaw_, Yaw(wanted)), Yaw(wanted));
    const float lead = std::abs(drift) < kFastestDrift ? drift * kLeadFrames : 0;
    Turn({DeltaAngle(Yaw(view), Yaw(wanted)) + lead, Angle(kUp, view) - Angle(kUp, wanted)});
    return Angle(view, wanted);
}

void Thumbs::Tap(std::string control) {
    const auto finger = buttons_.find(control);
    if (finger == buttons_.end() || !finger->second.place) Hold(std::move(control));
}

void Thumbs::Commit() {
    WorkStick();
    WorkPad();
    WorkButtons();
    tilt_ = turn_ = std::nullopt;
    wanted_.clear();
}

void Thumbs::WorkStick() {
    const Ref<ui::Joystick> stick = Find<ui::Joystick>();
    if (!stick || !tilt_) return stick_.Lift();
    const Vec2 centre = stick->frame().ScreenRect().centre();
    if (!stick_.Touch(stick, centre)) return;
    stick_.Move(centre + Vec2(tilt_->x, -tilt_->y) * stick->radius * PixelsPerUnit(*stick));
}

void Thumbs::WorkPad() {
    const Ref<ui::SwipePad> pad = Find<ui::SwipePad>();
    if (!pad || !turn_) return pad_.Lift();
    const Vec2 screen(ScreenSize());
    if (!pad_.Touch(pad, screen * kSwipeStart)) return;
    if (Length(*pad_.place / screen - kSwipeStart) > kSwipeReach) return pad_.Lift();
    const Vec2 swipe = glm::clamp(*turn_ * kSwipeGain, -kFastestSwipe, kFastestSwipe) * PixelsPerUnit(*pad);
    pad_.Move(*pad_.place + Vec2(swipe.x, -swipe.y));
}

void Thumbs::WorkButtons() {
    for (auto& [name, finger] : buttons_) {
        if (!wanted_.contains(name)) finger.Lift();
    }
    for (const std::string& name : wanted_) {
        const int freeId = kFirstId + 2 + static_cast<int>(buttons_.size());
        Finger& finger = buttons_.try_emplace(name, Finger{.id = freeId}).first->second;
        if (finger.place) {
            finger.Touch(finger.control, *finger.place);
            continue;
        }
        const std::vector<ui::ControlInfo> controls = ControlsNamed(name);
        const auto control = std::ranges::find_if(controls, &ui::ControlInfo::reachable);
        if (control != controls.end()) finger.Touch(control->control, control->rect.centre());
    }
}

}  // namespace zv::drive
