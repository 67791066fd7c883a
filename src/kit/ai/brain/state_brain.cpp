/*
 * Moves the brain from state to state and runs the states in which it idles, patrols, looks for
 * cover or avoids a grenade. setState notes a request in futureSetState_, and OnUpdate carries it
 * out on the next frame: Close sends the orders that end the old state, Open those that begin the
 * new one, and then StepState runs. Parts can answer while a message is being sent, which Ask and
 * the cover search rely on, so the fields that hold an answer are reset before the message goes
 * out.
 */
#include "kit/ai/brain/state_brain.h"

#include "kit/ai/debug_line.h"
#include "kit/ai/parts/ai_sight.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

using enum FighterState;

constexpr float kHomeRadius = 0.25f;

// An empty result means that the state has no speed of its own, and ApplySpeed then leaves the
// motor's speed as it is.
std::optional<float> SpeedIn(FighterState state, const FighterSpeedSettings& speed) {
    switch (state) {
        case none:
        case idle:
        case idleButAlerted:
        case patrol: return speed.Patrol;
        case takeCover: return speed.TakeCover;
        case takeDefenseCover:
        case retreatToCover: return speed.RetreatToCover;
        case switchCover: return speed.SwitchCover;
        case avoidAndFight:
        case avoidGrenade: return speed.Avoid;
        case circle: return speed.Circle;
        case assault: return speed.Assault;
        case search: return speed.Search;
        case investigate: return speed.Investigate;
        case runAway:
        case flee: return speed.Flee;
        default: return {};
    }
}

}  // namespace

// This relies on the order of FighterState's values: whatever comes from standAndFight on is
// alerted, so the place given to a new state matters.
bool StateBrain::IsAlerted() const {
    return State() == search ? static_cast<bool>(Threat()) : State() >= standAndFight;
}

float StateBrain::InvestigationWait() const {
    return ThreatCover() ? Investigation.WaitForCovered : Investigation.WaitForUncovered;
}

void StateBrain::setState(FighterState state, bool forceRestart, bool allowCancelProcess) {
    // Even a forced restart is dropped during process unless allowCancelProcess is set.
    if (state_ == process && !allowCancelProcess) return;
    // In circle with assault pending, a request for circle replaces assault, and circle starts
    // afresh on the next frame. With nothing pending, the same request does nothing unless forced.
    if (state != state_ || futureSetState_ != none || forceRestart) futureSetState_ = state;
}

void StateBrain::OnCreate() {
    BaseBrain::OnCreate();
    if (actor()) actor()->IsAggressive = true;
    motor_ = object().Get<CharacterMotor>();
    sight_ = object().Get<AISight>();
    setState(StartState());
}

FighterState StateBrain::StartState() const {
    if (Start.Mode == AIStartMode::idle) return idle;
    // Other modes start from none, for which StateBrain::StepState asks for patrol.
    return Start.Mode == AIStartMode::patrol ? patrol : none;
}

void StateBrain::OnUpdate() {
    // While the actor is dead, the state clock stands still and a pending state waits.
    if (!actor() || !actor()->IsAlive()) return;
    stateTime_ += Time::delta();
    // The pending state is entered before the senses and the step, so the step meets it at a
    // stateTime_ of 0. The request is cleared first, which lets the new state ask for another
    // while it opens, as OpenPatrol does.
    if (futureSetState_ != none) setStateImmediately(std::exchange(futureSetState_, none));
    WatchCivilians();
    RefreshThreat();
    if (DebugThreat && Threat()) DrawDebugLine(actor()->TopPosition(), LastKnownThreatPosition(), Rgb(0xff3030));
    StepState();
}

void StateBrain::setStateImmediately(FighterState state) {
    // A restart keeps the older state for GoBack: after standAndFight, avoidGrenade and
    // avoidGrenade again, it still leads to standAndFight.
    if (state != state_) previousState_ = state_;
    failedToAvoidInThisState_ = hasOpenFire_ = false;
    Close(state_, state);
    stateTime_ = 0;
    // Set before Open, because BeginCoverSearch takes its speed from state_ and setState compares
    // new requests with it.
    state_ = state;
    Open(state);
    if (IsAlerted() && isInDarkness_) Message(Msg::ToTurnOnLight);
    OnStateEntered();
}

void StateBrain::Close(FighterState state, FighterState next) {
    const auto isOneOf = [state](auto... states) { return ((state == states) || ...); };
    if (isInDarkness_ && isOneOf(patrol, search, investigate)) Message(Msg::ToHideFlashlight);
    // Cover is kept if the next state fights or hides in it; otherwise the fighter would be
    // ordered out of the cover it has just reached.
    if (isOneOf(takeCover, takeDefenseCover, switchCover, retreatToCover, fightInCover) && next != fightInCover &&
        next != hideInCover) {
        Message(Msg::ToLeaveCover);
    }
    if (state == maintainPosition && post_.indefinitely) Message(Msg::OnStopHoldingPosition);
    switch (state) {
        case patrol: Message(Msg::ToStopVisitingWaypoints); break;
        case maintainPosition: Message(Msg::ToStopCrouching); break;
        case avoidGrenade: Message(Msg::ToStopMoving); break;
        case assault: Message(Msg::ToStopAssault); break;
        case search: Message(Msg::ToStopSearch); break;
        case investigate: Message(Msg::ToStopInvestigation); break;
        case flee: Message(Msg::ToStopFleeing); break;
        case call: Message(Msg::ToHideRadio); break;
        default: break;
    }
    if (isOneOf(standAndFight, keepCloseTo, maintainPosition, takeCover, takeDefenseCover, fightInCover, circle,
                assault, investigate, process)) {
        Message(Msg::ToCloseFire);
    }
}

void StateBrain::Open(FighterState state) {
    switch (state) {
        case idle: return OpenIdle();
        case patrol: return OpenPatrol();
        case takeCover:
        case takeDefenseCover:
        case retreatToCover: return OpenTakeCover(state);
        case switchCover: BeginCoverSearch(); return Message(Msg::ToSwitchCover);
        default: return;
    }
}

void StateBrain::ApplySpeed(FighterState state) {
    if (Speed.Enabled && motor_) motor_->Speed = SpeedIn(state, Speed).value_or(motor_->Speed);
}

void StateBrain::OpenIdle() {
    ApplySpeed(idle);
    Message(Msg::ToDisarm);
    if (!Start.ReturnOnIdle || Distance(object().position(), StartingLocation()) <= kHomeRadius) {
        return Message(Msg::ToStopMoving);
    }
    Message(Msg::ToWalkTo, StartingLocation());
    Message(Msg::ToFaceWalkDirection);
}

void StateBrain::OpenPatrol() {
    ApplySpeed(patrol);
    // Close does not order ToLeaveCover at the end of hideInCover, so the fighter may still be in
    // cover here.
    if (actor()->Cover()) Message(Msg::ToLeaveCover);
    Message(Msg::ToDisarm);
    // Without the answer there are no waypoints to visit, and idle follows on the next frame.
    if (!Ask(Envelope(Msg::ToStartVisitingWaypoints), Msg::OnWaypointsFound)) setState(idle);
}

void StateBrain::OpenTakeCover(FighterState state) {
    // This must come before the orders below: a part may report OnCoverSearch while they are being
    // sent, and a later reset would turn a running search into a failed one.
    BeginCoverSearch();
    if (state == takeDefenseCover) {
        Message(Msg::ToTakeDefenseCover, defensePosition_);
    } else {
        Message(Msg::OnNoMaxCoverPivotDistance);
        // A regrouper takes precedence over a known threat in deciding where to look.
        if (regrouper_) {
            Message(Msg::ToTakeCoverCloseTo, regrouper_);
        } else if (Threat()) {
            Message(Msg::ToTakeCoverAgainst, LastKnownThreatPosition());
        } else {
            Message(Msg::ToTakeCover);
        }
    }
    Alarm();
    if (state == retreatToCover) Message(Msg::OnRetreat);
}

/// The search counts as failed unless a part takes it up.
void StateBrain::BeginCoverSearch() {
    ApplySpeed(state_);
    coverSearch_ = CoverSearchResult::failed;
    isLookingForCover_ = false;
    Message(Msg::ToRunToCovers);
}

void StateBrain::StepState() {
    if (state_ == none && futureSetState_ == none) setState(patrol);
    if (state_ == avoidGrenade) StepAvoidGrenade();
    if (state_ == process && isCombatProcess_ && hasOpenFire_ != static_cast<bool>(Threat())) {
        Message(Threat() ? Msg::ToOpenFire : Msg::ToCloseFire);
    }
}

void StateBrain::StepAvoidGrenade() {
    const bool inBlast = Distance(object().position(), avoidedGrenade_.Position) <= avoidedGrenade_.Distance;
    // Avoidance ends when the fighter is out of the blast or the time is up, whichever comes
    // first.
    if (inBlast && stateTime_ <= GrenadeAvoidance.Duration) return KeepAvoidingGrenade();
    GoBack();
}

void StateBrain::GoBack() {
    // previousState_ can equal state_ after ForceState, which sets state_ alone. Neither that nor
    // none is a state to go back to, so idleButAlerted takes its place.
    setState(previousState_ == state_ || previousState_ == none ? idleButAlerted : previousState_);
}

// The answer has to arrive during Send: Receive then clears awaitedAnswer_, so null afterwards
// means yes. The outer question is saved and put back, which lets one Ask run inside another.
bool StateBrain::Ask(const Envelope& question, const zv::Message<>& answer) {
    const zv::Message<>* outer = std::exchange(awaitedAnswer_, &answer);
    object().Send(question);
    return std::exchange(awaitedAnswer_, outer) == nullptr;
}

void StateBrain::SearchOrFight() {
    trySearch() ? setState(search) : fightOrRunAway();
}

}  // namespace zv::Kelvro
