/*
 * Turns orders for cover into a delayed search, then steers the character into the chosen spot and
 * reports how it went. An order sets the pivot and calls StartSearch, which drops the old target
 * and refills the cache. OnUpdate counts down, searches once, and from then on enters the target,
 * checks it, moves to its corner and reports arrival. The steps share target_, whose cover is null
 * while none is held, and updateRegistration keeps the claim on a cover in step with it.
 */
#include "kit/ai/parts/ai_cover.h"

#include "kit/actors/actor.h"
#include "kit/ai/parts/ai_regrouper.h"
#include "kit/cover/cover.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

/// Lets the orders that follow in the same breath arrive first.
constexpr int kFramesBeforeSearch = 2;
constexpr float kAtSpot = 0.5f;
constexpr float kSameSpot = 0.2f;
constexpr float kShufflePace = 0.5f;
/// How far from a cover's front line the feet can get.
constexpr float kStandOff = 0.3f;

}  // namespace

void CoverTaker::OnCreate() {
    actor_ = object().Get<Actor>();
    motor_ = object().Get<CharacterMotor>();
}

void CoverTaker::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToRunToCovers, this, &CoverTaker::ToRunToCovers);
    envelope.Deliver(Msg::ToWalkToCovers, this, &CoverTaker::ToWalkToCovers);
    envelope.Deliver(Msg::OnPositionUnreachable, this, &CoverTaker::OnPositionUnreachable);
    if (const KeepCloseTo* area = envelope.Open(Msg::ToKeepCloseTo)) keepCloseTo_ = *area;
    if (const float* distance = envelope.Open(Msg::OnMaxCoverPivotDistance)) maxPivotDistance_ = *distance;
    // An empty limit lets spots at any distance from the pivot pass, whereas zero rules out all
    // but the pivot itself.
    if (envelope.Is(Msg::OnNoMaxCoverPivotDistance)) maxPivotDistance_.reset();
    if (const Vec3* threat = envelope.Open(Msg::OnThreatPosition)) {
        // A report replaces whatever pivot was there, even a place to defend, and also between an
        // order and its delayed search.
        pivot_ = *threat;
        isPivotThreat_ = true;
    }
}

void CoverTaker::ReceiveCoverOrders(const Envelope& envelope) {
    envelope.Deliver(Msg::ToTakeCover, this, &CoverTaker::ToTakeCover);
    envelope.Deliver(Msg::ToTakeCoverAgainst, this, &CoverTaker::ToTakeCoverAgainst);
    envelope.Deliver(Msg::ToTakeDefenseCover, this, &CoverTaker::ToTakeDefenseCover);
    envelope.Deliver(Msg::ToSwitchCover, this, &CoverTaker::ToSwitchCover);
    envelope.Deliver(Msg::ToTakeCoverCloseTo, this, &CoverTaker::ToTakeCoverCloseTo);
    envelope.Deliver(Msg::ToLeaveCover, this, &CoverTaker::ToLeaveCover);
    envelope.Deliver(Msg::ToStopMoving, this, &CoverTaker::ToStopMoving);
    envelope.Deliver(Msg::OnHoldPosition, this, &CoverTaker::OnHoldPosition);
}

void CoverTaker::ToTakeCover() {
    // Without a pivot a spot is judged only by reach, area and free room; enemies and the path are
    // not looked at unless a threat is reported before the search.
    pivot_.reset();
    StartSearch(TakeMode::takeCover);
}

void CoverTaker::ToTakeCoverAgainst(Vec3 threat) {
    pivot_ = threat;
    isPivotThreat_ = true;
    StartSearch(TakeMode::takeCoverAgainst);
}

void CoverTaker::ToTakeDefenseCover(Vec3 position) {
    pivot_ = position;
    isPivotThreat_ = false;
    StartSearch(TakeMode::takeDefense);
}

void CoverTaker::ToTakeCoverCloseTo(Ref<AIBaseRegrouper> regrouper) {
    if (!regrouper) return;
    // The centre and radius are taken once, so the search does not follow a regrouper that moves
    // afterwards.
    takeCloseTo_ = {regrouper->Centre(), regrouper->Radius};
    StartSearch(TakeMode::takeCloseTo);
}

void CoverTaker::StartSearch(TakeMode mode) {
    ToLeaveCover();
    if (!running()) return;
    KeepCloseTo area = keepCloseTo_.value_or(KeepCloseTo{object().position(), MaxCoverDistance});
    // Only the centre changes here; Qualifies applies the regrouper's own radius later.
    if (mode == TakeMode::takeCloseTo) area.Position = takeCloseTo_.Position;
    covers_.Reset(area.Position, area.Distance);
    mode_ = mode;
    // Two updates count this down to zero and the third one searches. A further order in the
    // meantime replaces the mode and starts the count again.
    modeWait_ = kFramesBeforeSearch;
    Message(Msg::OnCoverSearch);
}

void CoverTaker::ToLeaveCover() {
    takeAnyCover_ = false;
    target_.Cover = nullptr;
    // Gives up the claim at once instead of at the next update, so that others can choose the
    // spot.
    updateRegistration();
}

void CoverTaker::ToStopMoving() {
    // A stop on the way abandons the target, but one received in the target or a cover next to it
    // does not. ReportArrival relies on this when it sends a stop itself.
    if (actor_ && !IsByTarget(actor_->Cover())) ToLeaveCover();
}

void CoverTaker::OnHoldPosition() {
    ToLeaveCover();
    // Must follow ToLeaveCover, which clears this flag.
    takeAnyCover_ = true;
}

void CoverTaker::OnPositionUnreachable(Vec3 position) {
    // The message carries only a position, and it may belong to some other run, so it has to match
    // the target's spot. Only the latest such cover is remembered, and isValidCover turns it down.
    if (target_.Cover && Distance(position, target_.Position) < kSameSpot) unreachableCover_ = target_.Cover;
}

void CoverTaker::takeCover(const CoverItem& spot) {
    target_ = spot;
    // A tall cover's corners lie on its very front line, where nobody can stand and no path leads.
    if (spot.Cover) target_.Position = spot.Cover->ClosestPointTo(spot.Position, 0, kStandOff);
    // Cleared for each new target, so that its arrival is reported even if the character is
    // already there.
    hasAskedToStopMoving_ = hasTakenTheRightCover_ = false;
    updateRegistration();
    SendTo(target_.Position);
}

/// The claim that keeps others from choosing the same spot.
void CoverTaker::updateRegistration() {
    if (!actor_) return;
    // The old claim goes before the new one is made, so at most one cover is held through
    // registeredCover_. With a null target this only releases.
    if (registeredCover_ && registeredCover_ != target_.Cover) registeredCover_->UnregisterUser(actor_);
    registeredCover_ = target_.Cover;
    if (!registeredCover_) return;
    // On the way the claim marks the chosen spot; once inside, it follows the body, which may
    // shift along the cover.
    registeredCover_->RegisterUser(actor_, actor_->Cover() == registeredCover_ ? actor_->position() : target_.Position);
}

void CoverTaker::OnUpdate() {
    if (!actor_ || !motor_ || !actor_->IsAlive()) return;
    updateRegistration();
    if (modeWait_ > 0) {
        --modeWait_;
    } else if (mode_ != TakeMode::none) {
        RunSearch();
    }
    target_.Cover ? EnterTarget() : StepWithoutTarget();
    // The target is tested again before each step, because StepWithoutTarget may have just set it
    // and CheckTarget may clear it.
    if (target_.Cover) CheckTarget();
    if (target_.Cover) GoToCorner();
    ReportArrival();
    // Makes the list of enemies last for one frame, shared by the search and the check of the
    // target.
    hasCachedEnemies_ = false;
}

void CoverTaker::RunSearch() {
    // The mode is cleared before the reply goes out, so an order given in answer to OnNoCover is
    // not wiped out.
    const TakeMode mode = std::exchange(mode_, TakeMode::none);
    target_.Cover = nullptr;
    if (!WeaponPreventsCovers()) Search(mode);
    Message(target_.Cover ? Msg::OnFoundCover : Msg::OnNoCover);
}

void CoverTaker::StepWithoutTarget() {
    if (!takeAnyCover_) {
        if (motor_->IsInCover()) motor_->InputLeaveCover();
    } else if (motor_->PotentialCover()) {
        // After OnHoldPosition the first cover that the motor offers becomes the target, with the
        // present position as its spot.
        target_ = {.Cover = motor_->PotentialCover(), .Position = object().position()};
        motor_->InputTakeCover();
    }
}

void CoverTaker::EnterTarget() {
    if (motor_->Cover() == target_.Cover) return;
    // The order matters: a cover on offer is taken first, a wrong one is left next, and only near
    // the spot is the motor asked to look for cover at once.
    if (IsByTarget(motor_->PotentialCover())) {
        motor_->InputTakeCover();
    } else if (motor_->IsInCover() && !IsByTarget(motor_->Cover())) {
        motor_->InputLeaveCover();
    } else if (Distance(object().position(), target_.Position) < kAtSpot) {
        motor_->InputImmediateCoverSearch();
    }
}

void CoverTaker::CheckTarget() {
    if (WeaponPreventsCovers()) {
        // A weapon that forbids cover drops the target outright. A spot that merely stopped
        // suiting the pivot is kept and reported on each frame, leaving the decision to whoever
        // receives the message.
        target_.Cover = nullptr;
        Message(Msg::OnInvalidCover);
    } else if (pivot_ && !isValidCover(target_, false, true)) {
        Message(Msg::OnInvalidCover);
    }
}

void CoverTaker::GoToCorner() {
    if (motor_->Cover() != target_.Cover || !target_.Cover->IsTall()) return;
    // A direction of zero counts as left.
    const bool right = target_.Direction > 0;
    right ? motor_->InputStandRight() : motor_->InputStandLeft();
    if (right ? motor_->IsNearRightCorner() : motor_->IsNearLeftCorner()) return;
    motor_->InputMovement({right ? target_.Cover->Right() : target_.Cover->Left(), kShufflePace});
}

void CoverTaker::ReportArrival() {
    if (!IsByTarget(motor_->Cover()) || Distance(object().position(), target_.Position) >= kAtSpot) {
        // Drifting off allows another stop but not another finish: arriving at 0.4, slipping to
        // 0.6 and returning sends ToStopMoving twice and OnFinishTakeCover once.
        hasAskedToStopMoving_ = false;
        return;
    }
    if (!std::exchange(hasTakenTheRightCover_, true)) Message(Msg::OnFinishTakeCover);
    if (!std::exchange(hasAskedToStopMoving_, true)) Message(Msg::ToStopMoving);
}

/// The target itself, or a cover that continues it.
bool CoverTaker::IsByTarget(Ref<Cover> cover) const {
    const Ref<Cover>& target = target_.Cover;
    return cover && target && (cover == target || cover == target->LeftAdjacent || cover == target->RightAdjacent);
}

bool CoverTaker::WeaponPreventsCovers() const {
    const WeaponDescription& weapon = motor_->EquippedWeapon();
    return !weapon.IsNull() && weapon.PreventCovers;
}

}  // namespace zv::Kelvro
