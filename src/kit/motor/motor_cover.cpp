/*
 * Decides when a character takes, keeps and leaves cover, and holds it in place there.
 * UpdateCoverWhenDue limits how often UpdateCover searches; the search result then maintains the
 * present cover or offers a new one to take. peek_.offset is how far the body stands off its place
 * on the cover line: StickToCover measures it, and the searches subtract it, so stepping out to
 * aim does not look like walking away. NotifyCoverChange compares the present cover with the last
 * one announced and tells the listeners.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "kit/common/util.h"
#include "kit/cover/cover.h"
#include "kit/cover/cover_search.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

/// The field of degrees in front of a cover through which it can be walked into.
constexpr float kWalkInField = 160;
/// Walking in nearer to a corner than this, and heading for it, is walking past.
constexpr float kWalkInMargin = 0.1f;
constexpr float kIdleRadius = 0.1f;
constexpr float kStickRate = 10;
constexpr float kStickSlack = 0.02f;
/// A side radius that lets the cover line run on past the corner.
constexpr float kPastTheCorner = -1000;

}  // namespace

void CharacterMotor::InputLeaveCover() {
    wishes_.takeCover = false;
    cover_.state.Clear();
}

void CharacterMotor::InputStandLeft() {
    cover_.state.StandLeft();
    // Keeps TakeCoverIfWished from choosing the side by the heading.
    wishes_.choseFacing = true;
}

void CharacterMotor::InputStandRight() {
    cover_.state.StandRight();
    wishes_.choseFacing = true;
}

bool CharacterMotor::IsNearLeftCorner() const {
    return cover_.state.HasLeftCorner() &&
           Cover()->IsByLeftCorner(object().position() - peek_.offset, CoverSettings.CornerAimTriggerDistance);
}

bool CharacterMotor::IsNearRightCorner() const {
    return cover_.state.HasRightCorner() &&
           Cover()->IsByRightCorner(object().position() - peek_.offset, CoverSettings.CornerAimTriggerDistance);
}

Vec3 CharacterMotor::ClosestCoverPosition() const {
    if (!IsInCover()) return object().position();
    // Tall corners count only while the character stands still; low ones also while it moves.
    const bool usesCorners = cover_.state.IsTall() ? CoverSettings.CanUseTallCorners && !walk_.current.IsMoving()
                                                   : CoverSettings.CanUseLowCorners;
    const float radius = capsule_->radius();
    const float left = usesCorners && IsByAnOpenLeftCorner() ? radius : kPastTheCorner;
    const float right = usesCorners && IsByAnOpenRightCorner() ? radius : kPastTheCorner;
    return Cover()->ClosestPointTo(object().position(), left, right, radius - Cover()->Depth());
}

void CharacterMotor::UpdateCoverWhenDue() {
    const Vec3 position = object().position();
    const bool isIdle = !walk_.input.value().IsMoving() && !roll_.isRunning &&
                        Distance(position, cover_.lastMovingPosition) <= kIdleRadius;
    // The reference moves only when the character is not idle, so a slow drift adds up and ends
    // the idle state beyond 0.1.
    if (!isIdle) cover_.lastMovingPosition = position;

    // Tested before the interval, so dual wielding or an attack ends cover without waiting for a
    // search.
    if (hands_.held.IsDualWielding || attack_.isRunning) {
        cover_.state.Clear();
        return;
    }
    const CoverUpdateSettings& every = CoverSettings.Update;
    const float interval = IsInCover() ? (isIdle ? every.IdleCover : every.MovingCover)
                                       : (isIdle ? every.IdleNonCover : every.MovingNonCover);
    // A requested search skips the wait, and so does a wish to take cover once an earlier search
    // has found a candidate.
    if (cover_.sinceSearch < interval && !wishes_.coverSearch && !(wishes_.takeCover && cover_.potential)) return;
    // The scatter keeps a crowd from searching all in one frame.
    cover_.sinceSearch = Random().Range(-0.05f, 0.1f);
    UpdateCover();
}

void CharacterMotor::UpdateCover() {
    // During a step the body is between two places, so the cover is left as it is until the step
    // ends.
    if (!canTakeCover || IsMovingToCoverOffset()) return;

    const bool wasInCover = IsInCover();
    const bool wasAiming = IsAiming();
    // Without cover there is nothing to be offset from; clearing this first makes the observer
    // below the real position.
    if (!wasInCover) {
        peek_.side = peek_.back = {};
        peek_.offset = {};
    }
    const Vec3 observer = object().position() - peek_.offset;
    CoverSearch search;
    // In the air the search stays empty, and cover already held is not maintained against it.
    if (ground_.isGrounded) {
        const float takeRadius = CoverSettings.EnterDistance + CoverSettings.CornerAimTriggerDistance;
        search.Update(cover_.state, observer, VirtualHead(), takeRadius, CoverSettings.MaxCrouchDistance, 0,
                      capsule_->radius(), CoverSettings);
        // A character that aims without movement input skips this, so it keeps its cover while
        // leaning out.
        if (wasInCover && (walk_.input.value().IsMoving() || !wasAiming)) cover_.state.Maintain(search, observer);
    }

    cover_.potential = nullptr;
    if (cover_.mustWalkIn) {
        WalkIntoCover(search, observer);
    } else if (!IsInCover()) {
        TakeCoverIfWished(search, observer);
    }
    UpdateCrouchPosition(search, observer);
    if (!IsInCover()) return;

    wishes_.jump = false;
    // What follows is for the moment of entry: the aim is either dropped or carried over at once,
    // without passing through its entering phase.
    if (wasInCover) return;
    if (wishes_.stopAimingWhenEnteringCover) {
        wishes_.aim = false;
        peek_.aim.ImmediateLeave();
    } else if (wasAiming) {
        peek_.aim.ImmediateEnter();
    }
}

// Takes the cover on trial, because IsWalkingInto reads the corners from the cover state, and
// clears it again if the character is not walking in. With nothing to take, the demand to walk in
// is dropped, so the next update follows the usual rules.
void CharacterMotor::WalkIntoCover(CoverSearch& search, Vec3 observer) {
    if (!cover_.state.Take(search, observer)) {
        cover_.mustWalkIn = false;
    } else if (IsWalkingInto(*Cover(), observer)) {
        cover_.mustWalkIn = false;
        peek_.offset = {};
    } else {
        cover_.state.Clear();
    }
}

bool CharacterMotor::IsWalkingInto(const Kelvro::Cover& cover, Vec3 observer) const {
    const CharacterMovement& input = walk_.input.value();
    // A direction this short gives no dependable yaw.
    if (input.Magnitude < 0.5f || Length(input.Direction) < 0.01f) return false;

    const float angle = Yaw(input.Direction);
    // The product is negative short of the corner and positive beyond it. At 0.05 before the left
    // corner it is -0.05, above -0.1, so heading left counts as walking past.
    const bool passesLeft = cover.IsLeft(angle) && cover_.state.HasLeftCorner() &&
                            Dot(observer - cover.LeftCorner(observer.y), cover.Left()) > -kWalkInMargin;
    const bool passesRight = cover.IsRight(angle) && cover_.state.HasRightCorner() &&
                             Dot(observer - cover.RightCorner(observer.y), cover.Right()) > -kWalkInMargin;
    return cover.IsFrontField(angle, kWalkInField) && !passesLeft && !passesRight;
}

void CharacterMotor::TakeCoverIfWished(CoverSearch& search, Vec3 observer) {
    if (climb_.isRunning || !ground_.isGrounded || !wishes_.takeCover) {
        // Cover that can't or may not be taken now is only remembered as a candidate, which lets a
        // later wish skip the search interval.
        cover_.potential = search.FindClosest();
        return;
    }
    if (wishes_.climb || !cover_.state.Take(search, observer)) return;

    // A side chosen by input is kept; otherwise the heading decides, and a delay is set before the
    // direction may change.
    if (!wishes_.choseFacing) {
        Cover()->IsLeft(Heading()) ? cover_.state.StandLeft() : cover_.state.StandRight();
        cover_.turnDelay = CoverSettings.DirectionChangeDelay;
    }
    peek_.offset = {};
    // Written here so that the animator knows of the cover without waiting for the next
    // UpdateAnimator.
    WriteCover();
}

// Sets the place that CrouchToStand measures its distance from. Low cover uses the observer, tall
// cover leaves it empty, and outside cover it takes the closest find, if that is wished and a
// weapon is held.
void CharacterMotor::UpdateCrouchPosition(const CoverSearch& search, Vec3 observer) {
    cover_.crouchPosition.reset();
    Vec3 position;
    if (IsInCover()) {
        if (!cover_.state.IsTall()) cover_.crouchPosition = observer;
    } else if (wishes_.crouchNearCovers && !hands_.held.IsNull() && search.FindClosestCrouchPosition(position)) {
        cover_.crouchPosition = position;
    }
}

// Call it only in cover, since Cover() is used without a test.
void CharacterMotor::StickToCover() {
    if (!canTakeCover) return;

    // Positive when moving the way the character faces along the cover: to the left while facing
    // left, both factors are negative.
    const float ahead = Dot(walk_.current.Direction, Cover()->Right()) * static_cast<float>(CoverDirection());
    // Rolling or walking ahead moves along the cover freely, so there is no pull and no offset.
    if (roll_.isRunning || (walk_.current.IsMoving() && !IsAiming() && ahead > 0)) {
        peek_.offset = {};
        return;
    }
    const Vec3 place = ClosestCoverPosition();
    const Vec3 target = place + peek_.side.offset + peek_.back.offset;
    // While a step animation runs, InputMidCoverOffset sets the position, and a pull from here
    // would work against it.
    if (!IsMovingToCoverOffset() && Distance(object().position(), target) > kStickSlack) {
        object().SetPosition(Util::Lerp(object().position(), target, kStickRate));
    }
    // Taken from the position reached, not from the target, so it is right halfway through a pull
    // as well.
    peek_.offset = object().position() - place;
}

void CharacterMotor::NotifyCoverChange() {
    const Ref<Kelvro::Cover> cover = Cover();
    const EntityId id = cover ? cover.id() : 0;
    // An id of 0 stands for no cover. Going straight from one cover to another announces the new
    // one without a leave in between.
    if (std::exchange(cover_.notified, id) == id) return;
    if (cover) {
        motor::Tell(listeners_.cover, &ICharacterCoverListener::OnEnterCover, *cover);
        EnteredCover(cover);
    } else {
        motor::Tell(listeners_.cover, &ICharacterCoverListener::OnLeaveCover);
        ExitedCover();
    }
}

}  // namespace zv::Kelvro
