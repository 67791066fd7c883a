/*
 * Turns messages and motor events into noises through Alerts::Broadcast, giving each a place, a
 * range, a hostile flag and an actor to blame. The components hold no state between noises and
 * look up their actor at the moment of the broadcast.
 */
#include "kit/actors/alert_sources.h"

#include "kit/actors/actor.h"
#include "kit/actors/ai_messages.h"
#include "kit/actors/alerts.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {

void AIAlerts::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::OnAlerted)) Shout(Alert);
    if (envelope.Is(Msg::OnScared)) Shout(Fear);
    if (envelope.Is(Msg::OnCopCall)) Shout(CopCall);
    if (envelope.Is(Msg::OnBackupCall)) Shout(BackupCall);
    if (envelope.Is(Msg::OnCoverSwitch)) Shout(CoverSwitch);
    if (envelope.Is(Msg::OnAssaultStart)) Shout(Assault);
}

void AIAlerts::Shout(float range) {
    const Ref<Actor> actor = object().Get<Actor>();
    // A dead fighter doesn't shout, even if a message still reaches it.
    if (actor && actor->IsAlive()) Alerts::Broadcast(object().position(), range, false, actor, true);
}

void CharacterAlerts::OnFootstep(Vec3) {
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    // Steps are silent while crouching or in cover; without a motor they are heard.
    if (!motor || !(motor->IsCrouching() || motor->IsInCover())) Broadcast(Step, false);
}

void CharacterAlerts::Receive(const Envelope& envelope) {
    if (envelope.Is(Msg::OnHit)) Broadcast(Hurt, true);
}

void CharacterAlerts::Broadcast(float range, bool isHostile) {
    Alerts::Broadcast(object().position(), range, isHostile, object().Get<Actor>(), true);
}

void HitAlerts::Receive(const Envelope& envelope) {
    // Open gives null for other messages. The noise comes from the point of impact, not from this
    // object's position.
    if (const Hit* hit = envelope.Open(Msg::OnHit)) {
        Alerts::Broadcast(hit->Position, Range, true, Actors::Get(hit->Attacker), false);
    }
}

void MeleeAlerts::Broadcast(float range) const {
    // The weapon's actor is looked for up the hierarchy, not just on the weapon.
    Alerts::Broadcast(object().position(), range, true, object().GetUpward<Actor>(), true);
}

void Alert::Activate() {
    const Ref<Actor> own = object().Get<Actor>();
    // The object's own actor takes precedence over Generator.
    Alerts::Broadcast(object().position(), Range, IsHostile, own ? own : Generator, static_cast<bool>(own));
}

void Alert::OnEnable() {
    if (AutoActivate) Activate();
}

}  // namespace zv::Kelvro
