/*
 * Watches the character's situation and sends a message when a habit calls for one. Fear and
 * forgetting note news in Receive and judge it in OnUpdate; the other parts poll the brain or a
 * field each frame. Melee also drives the motor directly.
 */
#include "kit/ai/extras/ai_traits.h"

#include "kit/actors/ai_messages.h"
#include "kit/ai/brain/base_brain.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

void AIFear::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::OnThreat, this, &AIFear::OnThreat);
    if (const auto* other = envelope.Open(Msg::OnSeeActor)) inView_.push_back(*other);
    if (const auto* other = envelope.Open(Msg::OnUnseeActor)) std::erase(inView_, *other);
    if (envelope.Is(Msg::OnNoThreat)) {
        threat_ = nullptr;
        isScared_ = false;
    }
}

void AIFear::OnThreat(Ref<Actor> threat) {
    // Nerve is rolled only when there was no threat before; a change from one threat to another
    // keeps the time already running.
    if (std::exchange(threat_, threat)) return;
    nerveLeft_ = Random().Value() < ImmediateScareChance ? 0
                 : FleeAfterSomeTime                     ? Random().Range(MinFleeTime, MaxFleeTime)
                                                         : kInfinity;
}

void AIFear::OnAlert(const GeneratedAlert& alert) {
    if (running() && FleeOnHostileAlerts && alert.IsHostile) Scare();
}

void AIFear::OnUpdate() {
    const Ref<Actor> actor = object().Get<Actor>();
    // The clock stands still while the threat is not frightening, because && stops before the
    // subtraction. With 12 seconds of nerve and OnlyScaredOfArmed set, 5 seconds of an unarmed
    // threat still leave 12.
    if (IsFrightening(threat_) && ((nerveLeft_ -= Time::delta()) <= 0 || (actor && actor->Health() < MinFightHealth)))
        Scare();
    const auto isMilitary = [&](const Ref<Actor>& other) { return IsFrightening(other) && other->IsAlerted(); };
    if (FleeOnSeingMilitary && std::ranges::any_of(inView_, isMilitary)) Scare();
}

bool AIFear::IsFrightening(Ref<Actor> other) const {
    return other && other->IsAlive() && other->IsAggressive && (!OnlyScaredOfArmed || other->IsArmed());
}

void AIFear::Scare() {
    // Sent once, until OnNoThreat clears the flag.
    if (!std::exchange(isScared_, true)) Message(Msg::ToBecomeScared);
}

void AIForget::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::OnThreat) || envelope.Is(Msg::OnThreatPosition) || envelope.Is(Msg::OnSearch)) sinceNews_ = 0;
}

void AIForget::OnUpdate() {
    // Empty means there is nothing to forget. News restarts the count at 0, and the reset below
    // lets ToForget go out once per silence.
    if (!sinceNews_ || (*sinceNews_ += Time::delta()) < Duration) return;
    sinceNews_.reset();
    Message(Msg::ToForget);
}

void AILeave::OnUpdate() {
    const Ref<BaseBrain> brain = object().Get<BaseBrain>();
    if (brain && brain->Threat() && zv::Distance(brain->Threat()->position(), object().position()) > Distance) {
        Message(Msg::ToForget);
    }
}

void AIProtector::OnUpdate() {
    if (Target != announced_) Announce();
}

void AIProtector::Announce() {
    // Stores and sends in one step, so OnUpdate stays quiet until Target changes again.
    Message(Msg::ToSetThreatReference, announced_ = Target);
}

void AIMelee::OnUpdate() {
    const Ref<BaseBrain> brain = object().Get<BaseBrain>();
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    // A remembered position is not enough: the threat has to be in sight now.
    if (!brain || !motor || !motor->IsAlive || !brain->CanSeeTheThreat() || !brain->IsActualThreatPosition()) return;
    const Vec3 threat = brain->LastKnownThreatPosition();
    if (zv::Distance(threat, object().position()) > Distance) return;
    Message(Msg::ToTurnAt, threat);
    motor->InputMelee(threat);
}

}  // namespace zv::Kelvro
