/*
 * Runs a state machine in which events choose next_ and OnUpdate carries out the change.
 * Sightings, alerts and hits pass through Notice, which stores the threat; fright, calls and
 * forgetting set the state directly. On a change, Leave winds up the old state and Enter starts
 * the new one by messages to the other parts.
 */
#include "kit/ai/extras/civilian_brain.h"

#include "kit/actors/ai_messages.h"
#include "kit/health/hit.h"

namespace zv::Kelvro {

using enum CivilianState;

void CivilianBrain::OnCreate() {
    BaseBrain::OnCreate();
    if (actor()) actor()->IsAggressive = false;
}

void CivilianBrain::Receive(const Envelope& envelope) {
    BaseBrain::Receive(envelope);
    envelope.Deliver(Msg::OnSeeActor, this, &CivilianBrain::OnSeeActor);
    envelope.Deliver(Msg::OnHit, this, &CivilianBrain::OnHit);
    if (const auto* other = envelope.Open(Msg::OnUnseeActor); other && *other == Threat()) UnseeThreat();
    if (envelope.Is(Msg::OnWaypointsFound) || envelope.Is(Msg::CallResponse)) wasAnswered_ = true;
    // Fright during a call goes into beforeCall_, so the call ends first and fleeing follows. A
    // hit sets next_ itself and cuts the call short.
    if (envelope.Is(Msg::ToBecomeScared)) (next_ == call ? beforeCall_ : next_) = flee;
    // The test keeps a repeated request from storing call as the state to return to.
    if (envelope.Is(Msg::ToMakeCall) && next_ != call) beforeCall_ = std::exchange(next_, call);
    if (envelope.Is(Msg::OnCallMade) && next_ == call) next_ = beforeCall_;
}

void CivilianBrain::ToForget() {
    BaseBrain::ToForget();
    next_ = patrol;
}

void CivilianBrain::OnAlert(const GeneratedAlert& alert) {
    if (alert.IsHostile && alert.Actor != actor())
        Notice({.actor = alert.Actor, .position = alert.Position, .isHeard = true});
}

void CivilianBrain::OnSeeActor(Ref<Actor> other) {
    if (!other || !other->IsAggressive || other->Side == actor()->Side) return;
    if (!OnlyAlarmedByWeapons || other->IsArmed()) Notice(ThreatReport::Sighting(*other));
}

void CivilianBrain::OnHit(const Hit& hit) {
    const Ref<Actor> attacker = hit.Attacker ? hit.Attacker->Get<Actor>() : nullptr;
    Notice(attacker ? ThreatReport::Sighting(*attacker) : ThreatReport{.position = hit.Position});
    next_ = flee;
}

void CivilianBrain::Notice(const ThreatReport& report) {
    // Only a calm civilian becomes alarmed; one who is calling or fleeing just gets the new threat
    // data.
    if (next_ == patrol) next_ = alarmed;
    SetThreat(report);
}

void CivilianBrain::OnUpdate() {
    if (!actor() || !actor()->IsAlive()) return;
    if (next_ != state_) {
        const CivilianState left = std::exchange(state_, next_);
        Leave(left);
        Enter(state_);
        // Relies on the order of the enumerators: patrol to alarmed sends both messages, alarmed
        // to flee sends neither.
        if (left <= patrol && state_ > patrol) {
            Message(Msg::OnAlerted);
            Message(Msg::OnAlarmed);
        }
    }
    if (CanSeeTheThreat()) SetThreat(ThreatReport::Sighting(*Threat()));
    if (state_ == alarmed) Message(Msg::ToTurnAt, LastKnownThreatPosition());
}

void CivilianBrain::Leave(CivilianState state) {
    if (state == patrol) Message(Msg::ToStopVisitingWaypoints);
    if (state == call) Message(Msg::ToHidePhone);
    if (state == flee) Message(Msg::ToStopFleeing);
    Message(Msg::ToStopMoving);
}

void CivilianBrain::Enter(CivilianState state) {
    // Cleared before the messages below, since the answer has to arrive through Receive while
    // Message is still running. Without one, patrol falls back to scanning, and a call gives way
    // to beforeCall_ at the next update.
    wasAnswered_ = false;
    if (state == patrol) {
        Message(Msg::ToStartVisitingWaypoints);
        if (!wasAnswered_) Message(Msg::ToScan);
    } else if (state == call) {
        Message(Msg::ToCall);
        if (!wasAnswered_) next_ = beforeCall_;
    } else if (state == flee) {
        Message(Msg::ToStartFleeing, LastKnownThreatPosition());
        Message(Msg::OnScared);
    }
}

}  // namespace zv::Kelvro
