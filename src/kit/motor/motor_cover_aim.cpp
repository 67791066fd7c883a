/*
 * Moves a character that aims from cover clear of the wall and back again. UpdateCoverPlane works
 * out whether the wall blocks the aim, keeps that answer in peek_.throughPlane, and asks for a
 * side step, a back step or neither. setCoverOffsets then applies the request at once or starts a
 * step animation, and InputMidCoverOffset moves the body along as that animation reports its
 * progress. peek_.planeAngle remembers the last blocked aim, so that small turns at the edge don't
 * make the character step in and out.
 */
#include "engine/animation/animator.h"
#include "engine/physics/queries.h"
#include "kit/common/layers.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

constexpr const char* kStepBack = "StepBack";
constexpr const char* kStepRight = "StepRight";
constexpr const char* kCornerAim = "CornerAim";
constexpr const char* kWallAim = "WallAim";

/// Degrees that the aim must pass the edge of the wall by before it counts as clear.
constexpr float kEdgeHold = 5;
// Vertical angles: positive looks down.
constexpr float kKeepsRisenBelow = -5;
// Stricter than kKeepsRisenBelow, so an aim wavering between -8 and -5 doesn't make the character
// bob up and down. The two step back limits leave a gap for the same reason.
constexpr float kRisesBelow = -8;
constexpr float kStepsBackAbove = 25;
constexpr float kStaysBackAbove = 20;
// Metres: the least step, and what a more awkward aim adds to it.
constexpr float kSideStep = 0.25f;
constexpr float kBackStep = 0.4f;
constexpr float kExtraStep = 0.2f;
/// Degrees of aim into the wall at which the side step is longest.
constexpr float kFullSideStepAt = 25;
/// A neighbour that bends this far towards the character leaves no corner to step past.
constexpr float kInnerCorner = 30;
// Fractions of a step animation.
constexpr float kAimsFrom = 0.5f;
constexpr float kArrivesAt = 0.75f;

}  // namespace

void CharacterMotor::UpdateCoverPlane() {
    if (!canTakeCover) return;
    // The answer is worked out anew on each call; the old one is kept only for the upward aim in
    // RiseOverLowCover.
    const bool wasThrough = std::exchange(peek_.throughPlane, false);
    if (!IsInCover() || !hands_.held.Gun() || IsReloadingAndNotAiming()) {
        peek_.planeAngle.reset();
        ReleaseCoverOffsets();
        return;
    }

    if (IsPlaneInTheWay()) {
        peek_.throughPlane = true;
        peek_.planeAngle = facing_.horizontal;
    }
    // Has to run before HoldThroughPlane, because it may set or clear the angle that the hold
    // relies on.
    const bool stepsBack = IsInLowCover() && RiseOverLowCover(wasThrough);
    HoldThroughPlane();

    if (!peek_.throughPlane || !IsAimingGun()) {
        ReleaseCoverOffsets();
    } else if (IsInLowCover()) {
        setCoverOffsets(false, stepsBack, {}, Cover()->Forward() * -kBackStep);
    } else {
        StepOutOfTallCover();
    }
}

bool CharacterMotor::IsPlaneInTheWay() const {
    if (!Cover()->IsFront(facing_.horizontal)) return false;
    Vec3 origin = ConceptualAimOrigin();
    // Lowered to just under the top, so that the ray meets the wall even when the gun is held
    // above it.
    origin.y = std::min(origin.y, Cover()->Top() - 0.1f);
    return CastRay(origin, Flat(facing_.bodyTarget - origin), 4 * capsule_->radius(), Layers::Geometry).has_value();
}

// Returns whether a back step is needed, and sets throughPlane on the way. It adds cases the level
// ray misses: an eye already beyond the plane, a steep look up and a look down over the edge.
bool CharacterMotor::RiseOverLowCover(bool wasThrough) {
    const Kelvro::Cover& cover = *Cover();
    const BaseGun& gun = *hands_.held.Gun();
    const std::optional<Vec3> eye = gun.HasCustomRay() ? std::optional(gun.AimRay().origin) : std::nullopt;
    // Without the peek offset, so that stepping back doesn't itself change the answer.
    const bool isEyePastPlane = eye && Dot(*eye - cover.object().position() - peek_.offset, cover.Forward()) > 0;
    if (!peek_.throughPlane && !isEyePastPlane) return false;

    const float pitch = facing_.vertical;
    // Looking up needs no back step. The angle is cleared so that HoldThroughPlane doesn't prolong
    // the rise once the aim drops.
    if ((pitch < kKeepsRisenBelow && wasThrough) || (pitch < kRisesBelow && eye && eye->y < cover.Top() + 0.1f)) {
        peek_.throughPlane = true;
        peek_.planeAngle.reset();
        return false;
    }
    // The further down the aim, the wider the field: 190 degrees when level, 230 at a pitch of 20,
    // and 260 from 35 on.
    if (!cover.IsFrontField(facing_.horizontal, 190 + std::clamp(2 * pitch, 0.0f, 70.0f))) return false;

    peek_.throughPlane = true;
    const bool stepsBack = pitch > (peek_.back.IsHeld() ? kStaysBackAbove : kStepsBackAbove);
    if (!stepsBack) peek_.planeAngle = facing_.horizontal;
    return stepsBack;
}

void CharacterMotor::HoldThroughPlane() {
    if (peek_.throughPlane || !peek_.planeAngle) return;
    // Counted towards the side the character faces. Facing right with a blocked angle of 30, an
    // aim at 33 is 3 past and holds; at 36 it is 6 past and clears.
    const float pastEdge = DeltaAngle(*peek_.planeAngle, facing_.horizontal) * static_cast<float>(CoverDirection());
    peek_.throughPlane = pastEdge < kEdgeHold;
    if (!peek_.throughPlane) peek_.planeAngle.reset();
}

void CharacterMotor::StepOutOfTallCover() {
    const Kelvro::Cover& cover = *Cover();
    const int side = CoverDirection();
    const float offFront = DeltaAngle(cover.Angle(), facing_.horizontal);
    // Longest when aiming straight at the wall: 0.6 there, 0.5 at 45 degrees and 0.4 from 90 on.
    const Vec3 backStep = cover.Forward() * -(kBackStep + kExtraStep * Clamp01(1 - std::abs(offFront) / 90));
    if (!CanStepPastCorner()) {
        setCoverOffsets(false, true, {}, backStep);
        return;
    }
    // Grows as the aim turns away from the corner. On the right side, 10 degrees to the left gives
    // 0.4 and a side step of 0.33.
    const float intoWall = Clamp01(-offFront * static_cast<float>(side) / kFullSideStepAt);
    const bool aimsPastCorner = IsToSide(cover, side, facing_.horizontal, IsZooming() ? -10 : 0);
    // The back step is added to the side step until the aim is past the corner.
    setCoverOffsets(true, !aimsPastCorner, SideOf(cover, side) * (kSideStep + kExtraStep * intoWall), backStep);
}

bool CharacterMotor::CanStepPastCorner() const {
    const int side = CoverDirection();
    if (walk_.current.IsMoving() || !IsNearCorner(side)) return false;

    const CharacterMovement& input = walk_.input.value();
    const bool isPushed = input.Magnitude >= 0.5f && Length(input.Direction) >= 0.1f;
    // Input counts against the step only when it is firm and doesn't point towards the corner.
    if (isPushed && !IsToSide(*Cover(), side, Yaw(input.Direction), -5)) return false;

    const Ref<Kelvro::Cover> next = cover_.state.Adjacent(side);
    return !next || DeltaAngle(Cover()->Angle(), next->Angle()) * static_cast<float>(side) < kInnerCorner;
}

// Brings both steps to the wanted state. With a step already moving, or no cover animation to
// play, only a step whose state differs is snapped; a walking character snaps both and may aim at
// once. Otherwise an animation carries the change, and if none is due, the held steps just get
// their new offsets.
void CharacterMotor::setCoverOffsets(bool side, bool back, Vec3 sideOffset, Vec3 backOffset) {
    if (!canTakeCover) return;
    if (!IsInCover()) {
        peek_.side = peek_.back = {};
    } else if (IsMovingToCoverOffset() || !(internalIsWalkingAnimation || internalIsCoverAnimation)) {
        if (peek_.side.IsHeld() != side) peek_.side.Snap(side, sideOffset);
        if (peek_.back.IsHeld() != back) peek_.back.Snap(back, backOffset);
    } else if (walk_.isMoving) {
        peek_.side.Snap(side, sideOffset);
        peek_.back.Snap(back, backOffset);
        RememberStepStart();
        peek_.canAim = true;
    } else if (const std::optional<motor::StepAnimation> animation = ChooseStepAnimation(side, back)) {
        peek_.side.Begin(side, sideOffset);
        peek_.back.Begin(back, backOffset);
        beginCoverOffsetTransition(*animation);
    } else {
        if (side) peek_.side.Snap(true, sideOffset);
        if (back) peek_.back.Snap(true, backOffset);
    }
}

// A change of the back step is looked at first and settles the animation even if the side step
// changes too. Direction +1 goes out and -1 comes back, except in the last case, where aiming
// outwards reverses it. Returns nothing when neither step is due.
std::optional<motor::StepAnimation> CharacterMotor::ChooseStepAnimation(bool side, bool back) const {
    const bool isRaised = peek_.aim.Step == AimStep::Aiming;
    if (peek_.back.IsDueIn(back)) {
        if (peek_.side.IsUsed() || IsInLowCover()) return {{kStepBack, +1, true}};
        if (side) return {{kCornerAim, +1, false}};
        return {{isRaised ? kStepRight : kWallAim, +1, isRaised}};
    }
    if (peek_.back.IsDueOut(back)) {
        if (side || IsInLowCover()) return {{kStepBack, -1, true}};
        const bool keepsAiming = isRaised && !peek_.throughPlane;
        return {{keepsAiming ? kStepRight : kWallAim, -1, keepsAiming}};
    }

    if (!peek_.side.IsDueIn(side) && !peek_.side.IsDueOut(side)) return std::nullopt;
    const int direction = side ? +1 : -1;
    if (!(side ? aim_.wasAimingGun : IsAiming())) return {{kCornerAim, direction, false}};
    if (Cover()->IsFrontField(facing_.horizontal, 90)) return {{kStepRight, direction, true}};
    // Uses the side stored when the last step began, not the present one.
    const bool aimsOutwards = IsToSide(*Cover(), peek_.stoodRight ? kCoverRight : kCoverLeft, facing_.horizontal);
    return {{kStepBack, aimsOutwards ? -direction : direction, true}};
}

void CharacterMotor::beginCoverOffsetTransition(const motor::StepAnimation& animation) {
    RememberStepStart();
    peek_.canAim = animation.allowsAiming;
    // Set before the trigger, so that the transition it starts finds the right direction.
    animator_->SetInt("CoverOffsetDirection", animation.direction);
    animator_->SetTrigger(animation.trigger);
}

void CharacterMotor::RememberStepStart() {
    peek_.stoodRight = cover_.state.IsStandingRight();
    peek_.stepStart = object().position();
}

void CharacterMotor::InputMidCoverOffset(float normalizedTime) {
    if (!IsMovingToCoverOffset()) return;

    // Worked out anew on each call, so the path follows a target that changes midway. A step being
    // left adds nothing, which leads the body back to the cover line.
    Vec3 target = ClosestCoverPosition();
    for (const CoverStep* step : {&peek_.side, &peek_.back}) {
        if (step->IsHeld()) target += step->target;
    }
    // The dead are not moved, but their steps still finish below.
    if (IsAlive) object().SetPosition(Lerp(peek_.stepStart, target, normalizedTime));
    if (normalizedTime > kAimsFrom) peek_.canAim = true;
    // The steps end at three quarters of the animation; StickToCover closes the distance that is
    // left.
    if (normalizedTime <= kArrivesAt) return;

    peek_.side.Finish();
    peek_.back.Finish();
    if (IsInCoverOffset() && IsInTallCover()) peek_.aim.ImmediateEnter();
}

}  // namespace zv::Kelvro
