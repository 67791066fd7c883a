/*
 * Remembers the cover a character uses and times how the gun is raised and lowered from it.
 * Whenever the main cover is settled from a search, the observer is recorded first and both
 * neighbours are copied afterwards, so the height, corner and angle queries read one matching set.
 * The aim state is a small machine driven by a countdown: aim calls and leave calls set its
 * wishes, and its update moves it on. The step offsets go through their own states, started by one
 * call and completed by another.
 */
#include "kit/motor/cover_state.h"

#include "engine/core/time.h"
#include "kit/cover/cover.h"
#include "kit/cover/cover_search.h"

namespace zv::Kelvro {
namespace {

/// Far longer than any step out of cover takes.
constexpr float kWaitForStep = 10000;
/// Degrees by which a cover may be turned from another and still continue it.
constexpr float kWidestBend = 120;

}  // namespace

Vec3 SideOf(const Cover& cover, int side) {
    return side == kCoverLeft ? cover.Left() : cover.Right();
}

bool IsToSide(const Cover& cover, int side, float angle, float margin) {
    return side == kCoverLeft ? cover.IsLeft(angle, margin) : cover.IsRight(angle, margin);
}

bool CoverState::In() const {
    return static_cast<bool>(Main);
}
// Height is judged from the recorded observer, so the answer can change for the same cover once a
// new observer is stored.
bool CoverState::IsTall() const {
    return Main && Main->CheckTall(Observer.y);
}
// With the observer at 0.5, a neighbour topping out at 1.5 gives 1.0 and is low; at 1.7 it gives
// 1.2 and is tall.
bool CoverState::IsLeftAdjacentTall() const {
    return LeftAdjacent && LeftAdjacent->Top() - Observer.y >= TallThreshold;
}
bool CoverState::IsRightAdjacentTall() const {
    return RightAdjacent && RightAdjacent->Top() - Observer.y >= TallThreshold;
}
bool CoverState::HasLeftAdjacent() const {
    return static_cast<bool>(LeftAdjacent);
}
bool CoverState::HasRightAdjacent() const {
    return static_cast<bool>(RightAdjacent);
}

// An open end is a corner when no neighbour continues it, or when a tall cover drops to a low
// neighbour. A low cover with a left neighbour has no left corner, whatever that neighbour's
// height.
bool CoverState::HasLeftCorner() const {
    return Main && Main->OpenLeft && (!LeftAdjacent || (IsTall() && !IsLeftAdjacentTall()));
}

bool CoverState::HasRightCorner() const {
    return Main && Main->OpenRight && (!RightAdjacent || (IsTall() && !IsRightAdjacentTall()));
}

float CoverState::ForwardAngle() const {
    return Main ? Main->Angle() : 0;
}
Vec3 CoverState::ForwardDirection() const {
    return Main ? Main->Forward() : Vec3(0);
}
// For a cover at 30 degrees, standing at a tall one gives 210; crouching there and facing left
// gives 30 - 90 = -60. The result is not wrapped.
float CoverState::FaceAngle(bool isCrouching) const {
    return IsTall() && !isCrouching ? ForwardAngle() + 180 : MovementAngle();
}
float CoverState::Width() const {
    return Main ? Main->Width() : 0;
}
float CoverState::LeftAdjacentAngle() const {
    return LeftAdjacent ? LeftAdjacent->Angle() : 0;
}
float CoverState::RightAngleDiff() const {
    return RightAdjacent ? DeltaAngle(ForwardAngle(), RightAdjacent->Angle()) : 0;
}

bool CoverState::Take(CoverSearch& search, Vec3 observer) {
    Observer = observer;
    Main = In() ? nullptr : search.FindClosest();
    CopyAdjacent();
    return In();
}

// Main is not replaced by the cover found here: a fitting neighbour merely lets it stay, and the
// character crosses over through the MoveTo calls. With Main empty, none is picked up.
void CoverState::Maintain(CoverSearch& search, Vec3 observer) {
    Observer = observer;
    const Ref<Cover> closest = search.FindClosest();
    if (Main && closest != Main) {
        if (!closest || !Main->isAdjacent(*closest, observer, -kWidestBend, kWidestBend)) Main = nullptr;
    }
    CopyAdjacent();
}

void CoverState::Clear() {
    Main = LeftAdjacent = RightAdjacent = nullptr;
}

// The old main cover must be saved as the right neighbour before it is overwritten. The new left
// neighbour stays empty until the neighbours are copied again. Without a left neighbour, Main ends
// up empty.
void CoverState::MoveToLeftAdjacent() {
    RightAdjacent = Main;
    Main = LeftAdjacent;
    LeftAdjacent = nullptr;
}

void CoverState::MoveToRightAdjacent() {
    LeftAdjacent = Main;
    Main = RightAdjacent;
    RightAdjacent = nullptr;
}

void CoverState::CopyAdjacent() {
    LeftAdjacent = Main ? Main->LeftAdjacent : nullptr;
    RightAdjacent = Main ? Main->RightAdjacent : nullptr;
}

// A step changes on the call after the countdown has dropped below zero. With 0.2 left and frames
// of 0.15, two calls bring it to -0.1 and the third changes the step.
void CoverAimState::Update() {
    if (TimeLeftForNextStep >= 0) {
        TimeLeftForNextStep -= Time::delta();
    } else if (Step == AimStep::Enter) {
        Step = AimStep::Aiming;
        TimeLeftForNextStep = TimeAimToLeave;
    } else if (Step == AimStep::Aiming && LeaveAfterAiming) {
        Step = AimStep::None;
        LeaveAfterAiming = false;
    }
}

void CoverAimState::CoverAim(float angle) {
    Enter(angle, TimeEnterToAim);
}
void CoverAimState::WaitAim(float angle) {
    Enter(angle, kWaitForStep);
}

// The countdown starts from None alone, so repeating the call each frame doesn't restart it. While
// Aiming, the call withdraws a pending leave instead.
void CoverAimState::Enter(float angle, float seconds) {
    Angle = angle;
    if (Step == AimStep::None) {
        Step = AimStep::Enter;
        TimeLeftForNextStep = seconds;
    } else if (Step == AimStep::Aiming) {
        LeaveAfterAiming = false;
    }
}

// Taking the smaller value makes repeated calls harmless: 10000 becomes 0.2, while 0.05 stays.
void CoverAimState::StopWaiting() {
    TimeLeftForNextStep = std::min(TimeLeftForNextStep, TimeEnterToAim);
}

void CoverAimState::FreeAim(float angle) {
    Angle = angle;
    Step = AimStep::Aiming;
}

// The early return keeps repeated calls from restarting the wait. A leave during Enter keeps the
// running countdown, so the character still passes through Aiming before None.
void CoverAimState::Leave() {
    if (Step == AimStep::None || LeaveAfterAiming) return;
    LeaveAfterAiming = true;
    if (Step == AimStep::Aiming) TimeLeftForNextStep = TimeAimToLeave;
}

void CoverAimState::ImmediateEnter() {
    Step = AimStep::Aiming;
    LeaveAfterAiming = false;
    TimeLeftForNextStep = 0;
}

void CoverAimState::ImmediateLeave() {
    Step = AimStep::None;
    LeaveAfterAiming = false;
    TimeLeftForNextStep = 0;
}

void CoverStep::Snap(bool wanted, Vec3 vector) {
    state = wanted ? CoverOffsetState::Using : CoverOffsetState::None;
    offset = target = wanted ? vector : Vec3(0);
}

// A change under way is not reversed: a wish dropped while Entering has to wait until Finish has
// made the state Using.
void CoverStep::Begin(bool wanted, Vec3 vector) {
    if (IsDueIn(wanted)) {
        state = CoverOffsetState::Entering;
        target = vector;
    } else if (IsDueOut(wanted)) {
        state = CoverOffsetState::Exiting;
    }
}

// Entering lands on the full target and Using; Exiting lands on zero and None.
void CoverStep::Finish() {
    if (IsMoving()) Snap(IsEntering(), target);
}

}  // namespace zv::Kelvro
