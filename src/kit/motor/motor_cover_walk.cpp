/*
 * Decides what a walk or an aim does to a character in cover. A walk may pass it to the adjoining
 * cover, take it out of cover or turn it to its other side, tried in that order. An aim picks the
 * side to face and, in low cover, may also pass the character on; a further step picks which way
 * round the body turns. These steps share the cover state, so the current cover can change or
 * vanish halfway through a method.
 */
#include "engine/physics/collider.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/common_functionality.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

/// Pushing within this field of degrees straight at a cover goes nowhere.
constexpr float kHeadOnField = 90;
// Degrees by which the aim must pass a cover's front before the character turns to face that side.
constexpr float kTurnMarginStanding = 20;
constexpr float kTurnMarginMoving = 50;
constexpr float kTurnMarginZoomed = 60;

float DistanceTo(const Cover& cover, Vec3 position) {
    return Distance(position, cover.ClosestPointTo(position, 0, 0));
}

/// Whether a heading is nearer to one cover's front than to another's; a near tie goes to the first.
bool PointsMoreAt(float angle, const Cover& first, const Cover& second) {
    return std::abs(DeltaAngle(first.Angle(), angle)) < std::abs(DeltaAngle(second.Angle(), angle)) + 0.1f;
}

}  // namespace

// Returns false when the walk is held back: when it heads straight into the cover, or while a
// change of side is being waited out without aiming.
bool CharacterMotor::WalkInCover() {
    const float angle = Yaw(walk_.current.Direction);
    // Once the left has passed, the right is not tried, since the current cover is then another
    // one. Leaving is not tested on the new cover in this call either.
    const bool hasPassed = PassToAdjacent(kCoverLeft, angle) || PassToAdjacent(kCoverRight, angle);
    if (!hasPassed && IsLeavingCover(angle)) moveAwayFromCover(walk_.current.Direction);
    // Moving away can be refused, so cover is tested again before the lines below read through
    // Cover().
    if (!IsInCover()) return true;

    walk_.current.Magnitude = 1;
    if (Cover()->IsFrontField(angle, kHeadOnField)) return false;
    if (!IsAimingGun() && !wishes_.choseFacing && !IsRolling() && IsFreeToMove(walk_.current.Direction)) {
        FaceTheWalk(angle);
    }
    return cover_.turnDelay <= 0 || IsAiming();
}

bool CharacterMotor::PassToAdjacent(int side, float angle) {
    const Ref<Kelvro::Cover> next = cover_.state.Adjacent(side);
    // With an ExitBack of 120 the field is 360 - 120 = 240 degrees: a walk that would leave the
    // next cover does not pass to it.
    if (!next || !next->IsFrontField(angle, 360 - CoverSettings.ExitBack) || !IsToSide(*next, side, angle, 5)) {
        return false;
    }
    const Kelvro::Cover& main = *Cover();
    const Vec3 position = object().position();
    const bool isPeekingPast = (side == kCoverRight || IsAiming()) && IsNearCorner(side) &&
                               IsToSide(main, side, angle) && Dot(peek_.offset, SideOf(main, side)) > 0.1f;
    // With a radius of 0.3, a main cover 0.4 away and the next one 0.35 away, the next is reached,
    // as 0.35 is within the larger of the two.
    const bool hasReached = DistanceTo(*next, position) <= std::max(capsule_->radius(), DistanceTo(main, position));
    // The side serves as a sign: a bend of -30 degrees is outwards for side 1 and inwards for side
    // -1. An inward bend also needs the walk to point more at the next cover.
    const bool bendsOutwards = DeltaAngle(main.Angle(), next->Angle()) * static_cast<float>(side) < 0;
    if (!(isPeekingPast || hasReached) || !(bendsOutwards || PointsMoreAt(angle, *next, main))) return false;

    const bool wasLow = IsInLowCover();
    cover_.state.MoveToAdjacent(side);
    peek_.side = {};
    if (wasLow && IsInTallCover() && IsToSide(*next, -side, facing_.horizontal, -30)) cover_.state.Direction = -side;
    return true;
}

bool CharacterMotor::IsLeavingCover(float angle) const {
    const auto walksPastCorner = [&](int side) {
        return IsToSide(*Cover(), side, angle) && IsNearCorner(side) && !cover_.state.Adjacent(side);
    };
    return !Cover()->IsFrontField(angle, 360 - CoverSettings.ExitBack) ||
           (IsAiming() && (walksPastCorner(kCoverLeft) || walksPastCorner(kCoverRight)));
}

void CharacterMotor::moveAwayFromCover(Vec3 direction) {
    const bool isRestricted =
        *VantorUI::CommonFunctionality::IsRestrictedFromMovingAwayFromCovers && IsRunning(ModeKind::Cover);
    if (!canTakeCover || isRestricted) return;
    // The retreat is worked out before the state is cleared, because it needs the cover's front.
    // With a front of (0, 0, 1), a walk along (1, 0, 0) retreats along (0.71, 0, -0.71).
    cover_.retreat = {object().position(), Normalized(Normalized(direction) - Cover()->Forward())};
    cover_.mustWalkIn = true;
    cover_.state.Clear();
}

void CharacterMotor::FaceTheWalk(float angle) {
    // The delay blocks another turn in low cover; in tall cover a turn is allowed and starts the
    // delay afresh.
    if (cover_.turnDelay > 0 && !cover_.state.IsTall()) return;
    const int behind = -CoverDirection();
    if (!IsToSide(*Cover(), behind, angle)) return;
    cover_.state.Direction = behind;
    cover_.turnDelay = CoverSettings.DirectionChangeDelay;
}

void CharacterMotor::FaceTheAim() {
    const float aim = facing_.horizontal;
    const int side = Cover()->IsRight(aim) ? kCoverRight : kCoverLeft;
    if (!cover_.state.IsTall()) {
        FaceTheAimInLowCover(side);
        return;
    }
    // Near a corner, zooming keeps the smaller margin. An aim 30 degrees to the side turns a
    // character standing unzoomed, but not a moving one, which needs 50.
    const float standing = IsZooming() && !IsNearCorner(side) ? kTurnMarginZoomed : kTurnMarginStanding;
    if (IsToSide(*Cover(), side, aim, walk_.isMoving ? kTurnMarginMoving : standing)) cover_.state.Direction = side;
}

void CharacterMotor::FaceTheAimInLowCover(int side) {
    const float aim = facing_.horizontal;
    if (!IsAdjacentInReach(side)) {
        // Turning left needs the full margin, so an aim 10 degrees left of the front keeps the
        // present side.
        if (side == kCoverRight || Cover()->IsLeft(aim, kTurnMarginStanding)) cover_.state.Direction = side;
    } else if (!PointsMoreAt(aim, *cover_.state.Adjacent(side), *Cover())) {
        cover_.state.Direction = -side;
    } else {
        cover_.state.Direction = side;
        cover_.state.MoveToAdjacent(side);
        if (wishes_.aim && IsInTallCover()) peek_.back.state = CoverOffsetState::Using;
    }
}

bool CharacterMotor::IsAdjacentInReach(int side) const {
    const Ref<Kelvro::Cover> next = cover_.state.Adjacent(side);
    return next && DistanceTo(*next, object().position()) <= capsule_->radius();
}

// The short way round would often swing the gun through the wall.
void CharacterMotor::ChooseWayRound() {
    const auto side = static_cast<float>(CoverDirection());
    const float towardsSide = facing_.remaining * side;
    const bool isTall = cover_.state.IsTall();
    const bool facesWall = Cover()->IsFront(Heading());
    if (IsAiming() && !peek_.aim.LeaveAfterAiming) {
        // For side 1 and 120 degrees remaining this gives -240: the same final heading, reached
        // the other way round.
        if (isTall && towardsSide > 90 && !facesWall) facing_.remaining -= 360 * side;
    } else if ((towardsSide < -179 && IsAdjacentInReach(-CoverDirection())) ||
               (towardsSide < -90 && isTall && facesWall)) {
        facing_.remaining += 360 * side;
    }
}

}  // namespace zv::Kelvro
