#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"
#include "kit/health/hit.h"
#include "kit/motor/motor_listeners.h"

namespace zv::Kelvro {

/// Turns what happens to a character's body into cues, spaced out so that they do not pile up.
class CharacterCues : public Component, public ICharacterHealthListener, public ICharacterPhysicsListener {
public:
    float BigDamageThreshold = 50;

    void OnLand() override;
    void OnFootstep(Vec3 position) override { GiveWhileAlive(Cue::Step, position); }
    void OnJump() override { GiveWhileAlive(Cue::Jump, object().position()); }
    void OnDead() override { Give(Cue::Death, object().position()); }
    void OnResurrect() override { Give(Cue::Resurrection, object().position()); }

protected:
    enum class Cue { Step, Land, Jump, Death, Resurrection, Block, Hurt, Hit, BigHit };

    explicit CharacterCues(float hurtInterval) : hurtInterval_(hurtInterval) {}
    virtual void Give(Cue cue, Vec3 position) = 0;

private:
    void Receive(const Envelope& envelope) override;
    void OnTakenHit(const Kelvro::Hit& hit);
    void OnBlock(const Kelvro::Hit& hit) { GiveWhileAlive(Cue::Block, hit.Position); }
    void GiveWhileAlive(Cue cue, Vec3 position);

    float hurtInterval_;
    float nextHurt_ = 0;
    float nextLanding_ = 0;
};

/// The effect templates shown for a character's cues.
class CharacterEffects : public Behaviour<CharacterEffects, CharacterCues> {
public:
    Ref<Object> Step, Land, Death, Resurrection, Jump, Hurt, Block, Hit, BigHit;

    CharacterEffects() : Behaviour(0.5f) {}

private:
    void Give(Cue cue, Vec3 position) override;
};

/// The sounds played for a character's cues.
class CharacterSounds : public Behaviour<CharacterSounds, CharacterCues> {
public:
    std::vector<Sound> Footstep, Death, Jump, Land, Block, Hurt, Hit, BigHit;

    CharacterSounds() : Behaviour(1.0f) {}

private:
    void Give(Cue cue, Vec3 position) override;
};

/// Sounds the hits on its object.
class HitSounds : public Behaviour<HitSounds> {
public:
    std::vector<Sound> Bullet, Melee;

private:
    void Receive(const Envelope& envelope) override;
};

}  // namespace zv::Kelvro
