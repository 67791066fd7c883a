/*
 * Steers where the body faces and where the weapon points, each by its own focus. Messages and
 * direct calls replace body_ or aim_; OnUpdate resolves them every frame, body first, and hands
 * the motor world positions. The weapon's direction is kept relative to the eye in currentAim_, so
 * it travels with the character. Scanning adds a random heading and a sweep to either side of it.
 */
#include "kit/ai/parts/ai_aim.h"

#include "foundation/modes/mode_manager.h"
#include "kit/actors/actor.h"
#include "kit/ai/debug_line.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

constexpr float kSlowAimDelay = 0.5f;
constexpr float kHeightSeconds = 3;
/// A fraction of the standing height.
constexpr float kEyeLevel = 0.75f;
constexpr float kDirectionReach = 8;
constexpr float kScanReach = 100;
constexpr int kScanAttempts = 10;
/// Metres walked after which a scan turns to the way it is going.
constexpr float kScanStride = 1;
constexpr float kSweepSnapAngle = 20;
// World heights. Cover levels are flat, and their rivals must not aim over the player's head.
constexpr float kCoverLevelCeiling = 2;
constexpr float kCoverLevelAimHeight = 1.8f;

}  // namespace

void AIAim::OnCreate() {
    actor_ = object().Get<Actor>();
    motor_ = object().Get<CharacterMotor>();
    height_ = (Target.Min + Target.Max) / 2;
    walkDirection_ = object().forward();
}

void AIAim::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToTurnAt, this, &AIAim::ToTurnAt);
    envelope.Deliver(Msg::ToTurnTo, this, &AIAim::ToTurnTo);
    envelope.Deliver(Msg::ToSlowlyTurnAt, this, &AIAim::ToSlowlyTurnAt);
    envelope.Deliver(Msg::ToSlowlyTurnTo, this, &AIAim::ToSlowlyTurnTo);
    envelope.Deliver(Msg::ToAimAt, this, &AIAim::ToAimAt);
    envelope.Deliver(Msg::ToAimTo, this, &AIAim::ToAimTo);
    envelope.Deliver(Msg::ToSlowlyAimAt, this, &AIAim::ToSlowlyAimAt);
    envelope.Deliver(Msg::ToSlowlyAimTo, this, &AIAim::ToSlowlyAimTo);
    envelope.Deliver(Msg::ToTarget, this, &AIAim::ToTarget);
    envelope.Deliver(Msg::ToFaceWalkDirection, this, &AIAim::ToFaceWalkDirection);
    envelope.Deliver(Msg::ToTurnToWalkDirection, this, &AIAim::ToTurnToWalkDirection);
    envelope.Deliver(Msg::ToScan, this, &AIAim::ToScan);
    envelope.Deliver(Msg::OnWalkDirection, this, &AIAim::OnWalkDirection);
}

void AIAim::Turn(const Focus& focus) {
    body_ = focus;
    // Until the weapon has had an order it takes the body's. Slowness is not passed on, so it
    // jumps there.
    if (aim_.mode == Mode::none) Aim({focus.mode, focus.value});
}

void AIAim::Aim(const Focus& focus) {
    aim_ = focus;
    aimDelay_ = focus.isSlow ? kSlowAimDelay : 0;
    // Emptying currentAim_ makes TurnAim jump to the focus. A slow order keeps it and waits half a
    // second before swinging over from there.
    if (!focus.isSlow) currentAim_.reset();
}

void AIAim::ToTarget(const ActorTarget& target) {
    target_ = target;
    // currentAim_ is left as it is, so the weapon swings over from its old direction instead of
    // jumping.
    body_ = aim_ = {Mode::actor};
    aimDelay_ = 0;
}

void AIAim::ToFaceWalkDirection() {
    body_ = aim_ = {Mode::walk};
    aimDelay_ = 0;
}

void AIAim::ToScan() {
    // Makes the next update choose a heading; a repeated order does not disturb a scan under way.
    if (body_.mode != Mode::scan) scanLeft_ = 0;
    body_ = aim_ = {Mode::scan};
}

void AIAim::OnWalkDirection(Vec3 direction) {
    walkDirection_ = direction;
    // lastScanPosition_ is also set when a heading is picked, so the character must walk over a
    // metre from there before its walk direction takes over.
    if (aim_.mode != Mode::scan || Distance(object().position(), lastScanPosition_) <= kScanStride) return;
    lastScanPosition_ = object().position();
    scanAngle_ = Util::HorizontalAngle(direction);
}

void AIAim::OnUpdate() {
    if (!actor_ || !motor_ || !actor_->IsAlive()) return;
    VaryHeight();
    if (body_.mode == Mode::none) ToTurnTo(object().forward());
    TurnBody();
    TurnAim();
    aimDelay_ -= Time::delta();

    // Both branches of TurnAim leave currentAim_ filled, so it has to run before this.
    const Vec3 point = KeptLow(Eye() + *currentAim_, aim_);
    motor_->SetAimTarget(point);
    if (const Ref<BaseGun> gun = motor_->EquippedWeapon().Gun()) gun->AddErrorThisFrame(AccuracyError);
    if (DebugAim) DrawDebugLine(Eye(), point, Rgb(0xffd030));
}

void AIAim::VaryHeight() {
    if ((heightLeft_ -= Time::delta()) <= 0) {
        heightLeft_ = kHeightSeconds;
        wantedHeight_ = Random().Range(Target.Min, Target.Max);
    }
    height_ = Util::Lerp(height_, wantedHeight_, 1);
}

void AIAim::TurnBody() {
    if (body_.mode == Mode::scan && (scanLeft_ -= Time::delta()) <= 0) ChooseScanAngle();
    const float speed = body_.mode == Mode::walk ? 2 * Speed : body_.isSlow ? SlowSpeed : Speed;
    motor_->SetBodyTarget(KeptLow(PointOf(body_), body_), speed);
}

void AIAim::TurnAim() {
    if (aim_.mode == Mode::scan) return Sweep();
    const Vec3 wanted = PointOf(aim_) - Eye();
    if (!currentAim_) currentAim_ = wanted;
    if (aimDelay_ <= 0) currentAim_ = Util::Slerp(*currentAim_, wanted, aim_.isSlow ? SlowSpeed : Speed);
}

void AIAim::ChooseScanAngle() {
    scanLeft_ = Random().Range(MinScanDuration, MaxScanDuration);
    sweepDuration_ = Random().Range(MinSweepDuration, MaxSweepDuration);
    scanAngle_ = Util::RandomUnobstructedAngle(object(), Eye(), MinScanDistance, kScanAttempts);
    lastScanPosition_ = object().position();
}

void AIAim::Sweep() {
    // A crossing from -1 to 1 is 2 wide, hence the factor: with 5 seconds and a frame of 0.02 the
    // sweep moves 0.008. The lower bound prevents division by zero.
    sweep_ += sweepDirection_ * 2 * Time::delta() / std::max(sweepDuration_, Time::kPhysicsStep);
    if (std::abs(sweep_) >= 1) {
        // Clamping keeps the weapon within the arc and gives the new direction a size of exactly
        // 1.
        sweep_ = Sign(sweep_);
        sweepDirection_ = -sweep_;
    }
    // A SweepFOV of 30 swings 15 to either side of scanAngle_. When a new heading opens a gap
    // above 20, the weapon jumps there instead of easing over.
    const Vec3 wanted = Util::HorizontalVector(scanAngle_ + sweep_ * SweepFOV / 2) * kScanReach;
    const bool snaps = !currentAim_ || Angle(*currentAim_, wanted) > kSweepSnapAngle;
    currentAim_ = snaps ? wanted : Util::Slerp(*currentAim_, wanted, Speed);
}

Vec3 AIAim::PointOf(const Focus& focus) const {
    switch (focus.mode) {
        // At a height_ of 0.65, an actor whose top is 2 up is aimed at 1.3 above its position.
        case Mode::actor: return target_.Position + target_.RelativeTopPosition * height_;
        case Mode::position: return focus.value;
        case Mode::direction: return Eye() + Normalized(focus.value) * kDirectionReach;
        case Mode::scan: return Eye() + Util::HorizontalVector(scanAngle_) * kScanReach;
        // Serves walk and also none, which aim_ still holds if ToTurnToWalkDirection was the first
        // order.
        default: return Eye() + walkDirection_ * kDirectionReach;
    }
}

Vec3 AIAim::KeptLow(Vec3 point, const Focus& focus) const {
    // An actor's point at 2.3 drops to 1.8, while one at 1.9 stays. Other kinds of focus pass
    // unchanged.
    if (focus.mode == Mode::actor && point.y > kCoverLevelCeiling && IsRunning(ModeKind::Cover)) {
        point.y = kCoverLevelAimHeight;
    }
    return point;
}

Vec3 AIAim::Eye() const {
    return object().position() + actor_->RelativeStandingTopPosition() * kEyeLevel;
}

}  // namespace zv::Kelvro
