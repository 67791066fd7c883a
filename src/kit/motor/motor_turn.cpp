/*
 * Turns the body towards the yaw that the current activity calls for. The targets set from outside
 * become angles in `UpdateAngles`; `UpdateRemainingTurn` then picks a yaw and stores the
 * difference from the heading in `facing_.remaining`. `Turn` and `TurnBy` use up that remainder,
 * so it has to be worked out before they are called.
 */
#include "engine/physics/collider.h"
#include "kit/common/util.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

/// Turn speeds are this many times the rate of the smoothing they drive.
constexpr float kTurnRateScale = 0.3f;
/// Seconds of aiming before a character at a tall cover snaps round; until then it is seen to turn.
constexpr float kSnapAfterAiming = 0.2f;

}  // namespace

void CharacterMotor::SetBodyTarget(Vec3 target, float speed) {
    // The first target is taken over whole, as there is no earlier one to smooth from.
    if (!facing_.hasBodyTarget) facing_.smoothBodyTarget = target;
    // The aim goes along with the body target until `SetAimTarget` gives it one of its own.
    if (!facing_.hasAimTarget) facing_.aimTarget = target;
    facing_.hasBodyTarget = true;
    facing_.bodyTarget = target;
    facing_.targetSpeed = speed;
    UpdateAngles();
}

void CharacterMotor::SetAimTarget(Vec3 target) {
    facing_.aimTarget = target;
    facing_.hasAimTarget = true;
}

void CharacterMotor::UpdateAngles() {
    const Vec3 head = VirtualHead();
    // Until it is told where to look, a character looks the way it was placed.
    if (!facing_.hasBodyTarget) facing_.bodyTarget = facing_.smoothBodyTarget = head + object().forward() * 1000.0f;
    const Vec3 toTarget = facing_.bodyTarget - head;
    // A target straight above or below has no heading, so the last one is kept.
    if (SquaredLength(Flat(toTarget)) > 1e-6f) facing_.horizontal = Util::HorizontalAngle(toTarget);
    facing_.vertical = Util::VerticalAngle(toTarget);
}

void CharacterMotor::UpdateRemainingTurn() {
    // A sprinting character looks where it runs, whatever target it was given.
    if (IsSprinting() && walk_.current.IsMoving()) facing_.horizontal = Yaw(walk_.current.Direction);
    facing_.smoothBodyTarget = Util::Lerp(facing_.smoothBodyTarget, facing_.bodyTarget, facing_.targetSpeed);

    if (IsInCover() && IsAiming() && !peek_.aim.LeaveAfterAiming && !wishes_.choseFacing) FaceTheAim();
    facing_.remaining = DeltaAngle(Heading(), WantedYaw());
    if (IsInCover()) ChooseWayRound();
}

// The order is the priority: a roll overrides a jump, a jump a throw, and a throw a melee attack.
// The look direction counts only when none of these, nor the cover, claims the body.
float CharacterMotor::WantedYaw() const {
    if (IsRolling()) return roll_.angle;
    if (jump_.isIntended || jump_.isRunning) return jump_.angle;
    if (IsThrowingGrenade()) return throw_.bodyAngle;
    if (attack_.isRunning) return Yaw(attack_.target - object().position());

    const bool isReturning = peek_.side.IsExiting() || peek_.back.IsExiting();
    if (IsInCover() && !IsInCoverOffset() && (isReturning || IsInAnimatedCover())) {
        return cover_.state.FaceAngle(IsCrouching());
    }
    return facing_.horizontal;
}

void CharacterMotor::TurnWhileWalking() {
    const bool maySnap = !IsInAnimatedCover() && (aim_.aimingFor > kSnapAfterAiming || !cover_.state.IsTall());
    if (IsInProcess() || (wishes_.turnImmediately && maySnap)) {
        // Takes the whole remainder in one frame, with no smoothing.
        TurnBy(facing_.remaining);
    } else {
        Turn(WalkingTurnSpeed());
    }
}

float CharacterMotor::WalkingTurnSpeed() const {
    if (throw_.isRunning) return TurnSettings.GrenadeRotationSpeed;
    if (IsInCover()) return IsInTallCover() ? CoverSettings.TallRotationSpeed : CoverSettings.LowRotationSpeed;
    if (IsSprinting()) return TurnSettings.SprintingRotationSpeed;
    if (hands_.held.HasMelee() && !hands_.held.Gun()) return TurnSettings.MeleeIdleRotationSpeed;
    // `walk_.amount` passes 0.5 once `walk_.local` is longer than 0.25.
    if (!hands_.held.IsNull() || walk_.amount > 0.5f) return TurnSettings.RunningRotationSpeed;
    return TurnSettings.StandingRotationSpeed;
}

void CharacterMotor::Turn(float speed) {
    // Turns by a share of what is left, so the turn slows as it nears its end. A speed of 20 gives
    // a rate of 6.
    TurnBy(facing_.remaining * Util::Approach(speed * kTurnRateScale));
}

void CharacterMotor::TurnBy(float degrees) {
    if (std::abs(degrees) < 1e-4f) return;
    object().SetRotation(Euler(0, Heading() + degrees, 0));
    // Keeps the remainder true when a frame turns the body more than once, as with `Turn` followed
    // by a root turn.
    facing_.remaining -= degrees;
    // The body turns; the way it is going does not.
    walk_.local = AngleAxis(-degrees, kUp) * walk_.local;
}

}  // namespace zv::Kelvro
