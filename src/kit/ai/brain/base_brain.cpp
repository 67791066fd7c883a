/*
 * Remembers one threat and messages the character when it changes. SetThreat replaces the whole
 * record, and SetUnseenThreat only builds a report for it. RemoveThreat and ToForget drop the
 * actor, the latter keeping it as the forgotten threat.
 */
#include "kit/ai/brain/base_brain.h"

#include "kit/actors/ai_messages.h"

namespace zv::Kelvro {

ThreatReport ThreatReport::Sighting(Actor& actor) {
    return {.actor = actor, .position = actor.position(), .cover = actor.Cover(), .isVisible = true, .isActual = true};
}

Ref<Cover> BaseBrain::ThreatCover() const {
    return known_.actor ? known_.cover : nullptr;
}

ThreatReport BaseBrain::PassOnThreat() const {
    return {.actor = Threat(),
            .position = known_.position,
            .cover = ThreatCover(),
            .time = known_.time,
            .isActual = IsActualThreatPosition(),
            .isVisibleByFriends = IsActualThreatPosition()};
}

void BaseBrain::SetThreat(const ThreatReport& report) {
    const Ref<Actor> previous = std::exchange(known_, report).actor;
    forgottenThreat_ = nullptr;
    hasHeardTheEnemy_ |= report.isHeard;
    hasSeenTheEnemy_ |= report.isVisible;
    // OnThreat goes out only when the actor changes; a new position for the same one sends
    // OnThreatPosition alone. A noise of unknown cause with no earlier threat is stored without a
    // message.
    if (report.actor != previous) report.actor ? Message(Msg::OnThreat, report.actor) : Message(Msg::OnNoThreat);
    if (report.actor) Message(Msg::OnThreatPosition, report.position);
}

void BaseBrain::SetUnseenThreat(bool isHeard, bool isDirect, Ref<Actor> threat, Vec3 position, Ref<Cover> cover) {
    SetThreat({.actor = threat, .position = position, .cover = cover, .isHeard = isHeard, .isActual = isDirect});
}

void BaseBrain::RemoveThreat() {
    // Position and time stay, so LastKnownThreatPosition still answers after the threat is gone.
    known_.actor = nullptr;
    known_.isVisible = false;
    Message(Msg::OnNoThreat);
}

void BaseBrain::ToForget() {
    // Must be read before RemoveThreat clears it.
    forgottenThreat_ = Threat();
    RemoveThreat();
}

void BaseBrain::OnCreate() {
    actor_ = object().Get<Actor>();
    startingPosition_ = object().position();
}

void BaseBrain::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::ToForget, this, &BaseBrain::ToForget);
    // A count, so that leaving one of two overlapping zones still leaves the character in danger.
    if (envelope.Is(Msg::OnEnterDanger)) ++danger_;
    if (envelope.Is(Msg::OnLeaveDanger)) --danger_;
}

}  // namespace zv::Kelvro
