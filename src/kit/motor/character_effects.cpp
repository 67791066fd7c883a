/*
 * Turns events of a character's body into cues and gives each cue an effect or a sound. Events
 * arrive through listener calls and envelopes in the base class, which spaces some out and drops
 * those that need a living character. What is left goes to the virtual `Give`, where one subclass
 * picks an effect object and the other a list of sounds. A separate component sounds hits without
 * that filtering.
 */
#include "kit/motor/character_effects.h"

#include "engine/physics/queries.h"
#include "foundation/settings/game_constants.h"
#include "kit/common/effects.h"
#include "kit/common/layers.h"
#include "kit/motor/character_motor.h"

namespace zv::Kelvro {
namespace {

// All in seconds.
constexpr float kLandingInterval = 0.4f;
constexpr float kEffectLife = 3;
constexpr float kHurtSoundDelay = 0.1f;
constexpr float kDeathSoundDelay = 0.3f;

/// True at most once in each interval.
bool TakeTurn(float& next, float interval) {
    // A landing at 10.0 s with an interval of 0.4 shuts out others until 10.4 s.
    if (Time::now() < next) return false;
    next = Time::now() + interval;
    return true;
}

}  // namespace

void CharacterCues::Receive(const Envelope& envelope) {
    envelope.Deliver(Msg::OnTakenHit, this, &CharacterCues::OnTakenHit);
    envelope.Deliver(Msg::OnBlock, this, &CharacterCues::OnBlock);
}

void CharacterCues::OnLand() {
    if (!TakeTurn(nextLanding_, kLandingInterval)) return;
    // The motor reports a landing while the feet are still a little above the ground.
    const Vec3 feet = object().position();
    const std::optional<RayHit> floor = CastRay(feet + kUp * 0.1f, -kUp, 0.5f, Layers::Geometry);
    GiveWhileAlive(Cue::Land, floor ? floor->point : feet);
}

void CharacterCues::OnTakenHit(const Kelvro::Hit& hit) {
    // One hit can give two cues: the spaced-out hurt and, each time, a hit. Damage equal to the
    // threshold is already big.
    if (TakeTurn(nextHurt_, hurtInterval_)) GiveWhileAlive(Cue::Hurt, hit.Position);
    GiveWhileAlive(hit.Damage >= BigDamageThreshold ? Cue::BigHit : Cue::Hit, hit.Position);
}

// Deaths call `Give` directly, because the motor clears `IsAlive` before it tells its listeners.
void CharacterCues::GiveWhileAlive(Cue cue, Vec3 position) {
    const Ref<CharacterMotor> motor = object().Get<CharacterMotor>();
    if (motor && motor->IsAlive) Give(cue, position);
}

void CharacterEffects::Give(Cue cue, Vec3 position) {
    // The order must match `Cue`, whose value is the index.
    const std::array effects{Step, Land, Jump, Death, Resurrection, Block, Hurt, Hit, BigHit};
    const Ref<Object> effect = effects[static_cast<int>(cue)];
    if (!effect) return;
    // The sound setting stands for the whole of the body's feedback, seen as well as heard.
    const auto show = [effect, position] {
        if (GameConstants::isSoundOn()) ShowEffect(effect, position, kEffectLife);
    };
    if (cue == Cue::Hurt || cue == Cue::Hit) {
        CallAfter(0, show);
    } else {
        show();
    }
}

void CharacterSounds::Give(Cue cue, Vec3 position) {
    switch (cue) {
        case Cue::Step: return PlayOneOf(Footstep, position);
        case Cue::Land: return PlayOneOf(Land, position);
        case Cue::Jump: return PlayOneOf(Jump, position);
        case Cue::Block: return PlayOneOf(Block, position);
        case Cue::Hit: return PlayOneOf(Hit, position);
        case Cue::BigHit: return PlayOneOf(BigHit, position);
        // The position is copied, so the late sound plays where the cue arose.
        case Cue::Hurt: CallAfter(kHurtSoundDelay, [this, position] { PlayOneOf(Hurt, position); }); return;
        case Cue::Death: CallAfter(kDeathSoundDelay, [this, position] { PlayOneOf(Death, position); }); return;
        case Cue::Resurrection: return;
    }
}

void HitSounds::Receive(const Envelope& envelope) {
    if (const Hit* hit = envelope.Open(Msg::OnHit)) PlayOneOf(hit->IsMelee() ? Melee : Bullet, hit->Position);
}

}  // namespace zv::Kelvro
