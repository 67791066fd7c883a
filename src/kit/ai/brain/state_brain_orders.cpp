/*
 * Takes in the messages that reach the character and turns them into state requests and into notes
 * that the states read later. Receive first settles a waiting Ask, then passes the envelope to the
 * base brain and to the handlers for movement, orders, reports and senses in turn. Several reports
 * are checked against State(), which counts a pending request, so one that comes late does not
 * disturb a newer state. Details that a state needs, such as post_ and regrouper_, are stored
 * before the request, because the state opens on a later frame.
 */
#include "kit/actors/ai_util.h"
#include "kit/ai/brain/state_brain.h"
#include "kit/ai/parts/ai_regrouper.h"
#include "kit/common/util.h"

namespace zv::Kelvro {
namespace {

using enum FighterState;

constexpr int kSpotAttempts = 6;
/// From the regrouper and from the other members.
constexpr float kSpotSpacing = 1;
/// An investigation that ends this near to the last known position has seen it.
constexpr float kSamePlace = 0.5f;
constexpr float kJustSeen = 1;

}  // namespace

void StateBrain::Receive(const Envelope& envelope) {
    // Done before the check for an actor, so that Ask gets its answer even without one.
    if (awaitedAnswer_ && envelope.Is(*awaitedAnswer_)) awaitedAnswer_ = nullptr;
    // A fighter without an actor is nobody, and can be nobody's friend or enemy.
    if (!actor()) return;
    BaseBrain::Receive(envelope);
    NoteMovement(envelope);
    ReceiveOrders(envelope);
    ReceiveReports(envelope);
    ReceiveSenses(envelope);
}

void StateBrain::NoteMovement(const Envelope& envelope) {
    for (const auto* order : {&Msg::ToWalkTo, &Msg::ToRunTo, &Msg::ToSprintTo}) {
        const Vec3* position = envelope.Open(*order);
        if (!position) continue;
        moveTarget_ = *position;
        // While a target from before ally spacing is kept, a new destination replaces it too, so
        // that it does not go out of date.
        if (moveTargetBeforeAllySpacing_) moveTargetBeforeAllySpacing_ = *position;
    }
    for (const auto* order : {&Msg::ToCircle, &Msg::ToWalkInDirection, &Msg::ToRunInDirection,
                              &Msg::ToSprintInDirection, &Msg::ToWalkFrom, &Msg::ToRunFrom, &Msg::ToSprintFrom}) {
        // These orders name no destination, so the old one must go: ToKeepCloseTo would otherwise
        // take the fighter to be still heading for it.
        if (envelope.Is(*order)) moveTarget_.reset();
    }
    if (envelope.Is(Msg::ToStopMoving)) moveTarget_ = moveTargetBeforeAllySpacing_ = std::nullopt;
}

void StateBrain::ReceiveOrders(const Envelope& envelope) {
    // hasOpenFire_ follows the orders that arrive, whoever sent them. In a combat process,
    // StateBrain::StepState compares it with the threat to see whether a new order is due.
    if (envelope.Is(Msg::ToOpenFire)) hasOpenFire_ = true;
    if (envelope.Is(Msg::ToCloseFire)) hasOpenFire_ = false;
    envelope.Deliver(Msg::ToStopActions, this, &StateBrain::ToStopActions);
    envelope.Deliver(Msg::ToMakeCall, this, &StateBrain::ToMakeCall);
    envelope.Deliver(Msg::ToFindCover, this, &StateBrain::ToFindCover);
    envelope.Deliver(Msg::ToFindDefenseCover, this, &StateBrain::ToFindDefenseCover);
    envelope.Deliver(Msg::ToRegroupAround, this, &StateBrain::ToRegroupAround);
    envelope.Deliver(Msg::ToFindAndMaintainPosition, this, &StateBrain::ToFindAndMaintainPosition);
    envelope.Deliver(Msg::ToHoldPosition, this, &StateBrain::ToHoldPosition);
    envelope.Deliver(Msg::ToKeepCloseTo, this, &StateBrain::ToKeepCloseTo);
    envelope.Deliver(Msg::ToExitProcessAndMaintainPosition, this, &StateBrain::ToExitProcessAndMaintainPosition);
}

void StateBrain::ReceiveReports(const Envelope& envelope) {
    if (envelope.Is(Msg::OnFoundCover)) coverSearch_ = CoverSearchResult::found;
    if (envelope.Is(Msg::OnNoCover)) coverSearch_ = CoverSearchResult::failed;
    // Without the test for assault, a stop reported after the fighter had moved on would pull it
    // into circling.
    if (envelope.Is(Msg::OnAssaultStop) && State() == assault) setState(circle);
    if (envelope.Is(Msg::OnCallMade) && State() == call) GoBack();
    if (envelope.Is(Msg::OnWaypointsFound) && State() == patrol && isInDarkness_) Message(Msg::ToLight);
    if (envelope.Is(Msg::OnNeedLight)) SetInDarkness(true);
    if (envelope.Is(Msg::OnDontNeedLight)) SetInDarkness(false);
    envelope.Deliver(Msg::OnCoverSearch, this, &StateBrain::OnCoverSearch);
    envelope.Deliver(Msg::OnFinishTakeCover, this, &StateBrain::OnFinishTakeCover);
    envelope.Deliver(Msg::OnInvalidCover, this, &StateBrain::OnInvalidCover);
    envelope.Deliver(Msg::OnCircleFail, this, &StateBrain::OnCircleFail);
    envelope.Deliver(Msg::OnMoveFromFail, this, &StateBrain::OnMoveFromFail);
    envelope.Deliver(Msg::OnPointInvestigated, this, &StateBrain::OnPointInvestigated);
    envelope.Deliver(Msg::OnFinishSearch, this, &StateBrain::ToForget);
}

void StateBrain::ToForget() {
    BaseBrain::ToForget();
    setState(patrol);
}

void StateBrain::ToStopActions() {
    RemoveThreat();
    setState(idleButAlerted);
}

void StateBrain::ToFindDefenseCover(Vec3 position) {
    defensePosition_ = position;
    // The order may come while the fighter is already in this state, so a restart is needed to
    // search around the new position.
    Restart(takeDefenseCover);
}

void StateBrain::ToRegroupAround(Ref<AIBaseRegrouper> regrouper) {
    // OpenTakeCover reads this to search close to the regrouper, and GiveUpOnCover to try for a
    // post there; a cover step clears it afterwards.
    regrouper_ = regrouper;
    Restart(takeCover);
}

void StateBrain::ToFindAndMaintainPosition(Ref<AIBaseRegrouper> regrouper) {
    if (!regrouper) return;
    regrouper_ = regrouper;
    for (int attempt = 0; attempt < kSpotAttempts; ++attempt) {
        const Vec3 direction = Util::HorizontalVector(Random().Range(0.0f, 360.0f));
        // With a Radius of 5, a try aims 1 to 5 from the centre. A spot that is taken or cannot be
        // stood on costs one of the six tries, and if all fail the state stays as it is.
        Vec3 spot = regrouper->Centre() + direction * Random().Range(kSpotSpacing, regrouper->Radius);
        if (!AIUtil::GetClosestStandablePosition(spot) || regrouper->IsPositionTaken(spot, kSpotSpacing)) continue;
        regrouper->TakePosition(spot);
        // Replacing the whole post also empties reachedAt, so the wait starts on arrival at the
        // new spot.
        post_ = {.position = spot, .duration = regrouper->UncoveredDuration};
        return Restart(maintainPosition);
    }
}

void StateBrain::ToHoldPosition(Vec3 position) {
    // With indefinitely set, canLeavePosition turns false, which rules out a retreat to cover when
    // hurt, and StepMaintainPosition neither times the post nor checks avoidance.
    post_ = {.position = position, .indefinitely = true};
    Restart(maintainPosition);
}

void StateBrain::ToKeepCloseTo(KeepCloseTo area) {
    keepCloseTo_.Distance = area.Distance;
    const auto isInside = [&](Vec3 position) { return Distance(position, area.Position) <= area.Distance; };
    // Heading inside is as good as being there. For a circle of 10, a fighter 12 away that is
    // walking to a spot 8 from the centre is left to it, while one 12 away with no target is sent
    // in. Avoiding a grenade goes before both.
    if (State() == avoidGrenade || isInside(object().position()) || (moveTarget_ && isInside(*moveTarget_))) return;
    keepCloseTo_ = area;
    Restart(keepCloseTo);
}

void StateBrain::ToExitProcessAndMaintainPosition() {
    // The last argument lets the request out of process, where setState would otherwise drop it. A
    // fighter taken from its post goes back to it; one from another state becomes idleButAlerted.
    if (State() == process)
        setState(previousState_ == maintainPosition ? maintainPosition : idleButAlerted, false, true);
}

void StateBrain::OnCoverSearch() {
    // This replaces the failed result set by BeginCoverSearch, so the cover steps do not give up
    // while the search runs.
    coverSearch_ = CoverSearchResult::running;
    isLookingForCover_ = true;
}

void StateBrain::OnFinishTakeCover() {
    const FighterState state = State();
    // A retreat ends in hiding even with a live threat, and StepHideInCover brings the fighter up
    // later. The other runs to cover go straight to fighting if the threat is live.
    if (state == retreatToCover) setState(hideInCover);
    if (state == takeCover || state == takeDefenseCover || state == switchCover) {
        setState(HasLiveThreat() ? fightInCover : hideInCover);
    }
}

void StateBrain::OnInvalidCover() {
    const FighterState state = State();
    // The state asked for may be the current one, which a plain setState would ignore; a restart
    // opens it again and so begins a new search.
    if (state == takeCover || state == fightInCover) Restart(takeCover);
    if (state == retreatToCover || state == hideInCover) Restart(retreatToCover);
}

void StateBrain::OnCircleFail() {
    if (State() == circle) tryInvestigate() ? setState(investigate) : takeCoverOrAssault();
}

void StateBrain::OnMoveFromFail() {
    // A failure reported after the back-off has ended is ignored.
    if (State() != avoidAndFight) return;
    // The mark lasts until the next state is entered, which clears it.
    failedToAvoidInThisState_ = true;
    fightOrRunAway();
}

void StateBrain::OnPointInvestigated(Vec3 position) {
    if (State() != investigate) return;
    // The last known position may have changed during the walk. If the point reached is 2 away
    // from it, the fighter is sent on. At 0.3 away, an exact position with a threat age of 0.4
    // seconds means fightOrRunAway, and an age of 5 seconds means SearchOrFight.
    if (Distance(position, LastKnownThreatPosition()) >= kSamePlace) {
        Message(Msg::ToInvestigatePosition, LastKnownThreatPosition());
    } else if (IsActualThreatPosition() && ThreatAge() < kJustSeen) {
        fightOrRunAway();
    } else {
        SearchOrFight();
    }
}

/// Looking about, it holds the torch; in a fight it only uses the one on its gun.
void StateBrain::SetInDarkness(bool dark) {
    // Stored whatever the state, because setStateImmediately and Close read it to switch lights
    // when the state changes.
    isInDarkness_ = dark;
    if (State() == patrol || State() == search || State() == investigate) {
        Message(dark ? Msg::ToLight : Msg::ToHideFlashlight);
    } else {
        Message(dark ? Msg::ToTurnOnLight : Msg::ToUnlight);
    }
}

}  // namespace zv::Kelvro
