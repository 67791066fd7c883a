#pragma once

#include "engine/render/material.h"
#include "modes/set_pieces/set_piece.h"

namespace zv {
class Animator;
class ParticleEmitter;
}  // namespace zv

// The dragon's voice, breath and warning sign.
namespace zv::DragonMode {

/// Of the object whose particles burn the player.
inline constexpr std::string_view kFireTag = "DragonFire";
inline constexpr std::string_view kDragonTag = "Gameplay/Dragon";

/// The boss of the running dragon level, shown or not. Empty in any other level.
Ref<Object> LevelDragon();

/// On the dragon and on each snake; mostly called by their clips.
class DragonSounds : public Behaviour<DragonSounds, SetPieceSounds> {
public:
    Sound fire;
    Sound fireWhooshes;
    Sound wingFlap;
    Sound wingFlap2;
    Sound footStep;
    Sound breath;
    Sound earthQuake;
    Sound snakeHiss;
    Sound npcDying;
    Sound dragonDying;
    Sound dragonHurt;

    void PlayFireSound() { Play(fire); }
    void PlayFireWhooshesSound() { Play(fireWhooshes); }
    void PlayWingFlapSound() { Play(wingFlap); }
    void PlayWingFlapShortSound() { Play(wingFlap2); }
    void PlayFootStepSound() { Play(footStep); }
    void PlayBreathSound() { Play(breath); }
    void PlayEarthQuakeSound() { Play(earthQuake); }
    void PlaySnakeHissSound() { Play(snakeHiss); }
    void PlayNPCDyingSound() { Play(npcDying); }
    void PlayDragonDyingSound() { Play(dragonDying); }
    void PlayDragonHurtSound() { Play(dragonHurt); }
};

class DragonFire : public Behaviour<DragonFire> {
public:
    Ref<ParticleEmitter> fire;
    std::vector<Ref<Object>> collisionPlanes;
    /// Whether it may breathe fire: not once it is dead, nor while the player is.
    bool isDragonAlive = true;
    /// The point that `Implode` pulls towards.
    Vec3 veloctiy;

    void StartFire();
    void StartFire(Vec3 point);
    /// The flames in the air go too.
    void StopFire();
    void AddParticlesCollicionPlane(Ref<Object> plane);
    Sequence Implode();

    /// Gives a plane to the fire of the level's dragon, if there is one.
    static void AddPlaneToLevel(Ref<Object> plane);

private:
    void OnStart() override;
};

/// Hands the scene's own planes to the dragon's fire.
class DragonFireCollisionPlanesManager : public Behaviour<DragonFireCollisionPlanesManager> {
public:
    std::vector<Ref<Object>> collisionPlanes;

private:
    void OnStart() override;
};

/// The sign that warns of fire. Each operation does nothing without what it needs.
class AttackIndicatorController : public Behaviour<AttackIndicatorController> {
public:
    /// Has a `Model`.
    Ref<Object> indicator;
    MaterialPtr alertMaterial;
    MaterialPtr idleMaterial;
    bool shouldActivateOnEnabling = false;

    void TurnOnIndicator() { Show(true); }
    void TurnOffIndicator() { Show(false); }
    void ChangeStateToAlert() { Wear(alertMaterial); }
    void ChangeStateToIdle() { Wear(idleMaterial); }

private:
    void OnEnable() override { Show(shouldActivateOnEnabling); }
    void Show(bool shown) const;
    void Wear(const MaterialPtr& material) const;
};

/// Walks a model round its points, with a rest before each turn and each walk.
class DragonMovement : public Behaviour<DragonMovement> {
public:
    std::vector<Vec3> positions;
    int currentIndex = 1;
    Ref<Animator> animator;

private:
    void OnStart() override;
    Sequence Roam();
    Sequence Walk();
    Sequence Turn();
    void SetWalking(bool walking) const;
};

}  // namespace zv::DragonMode
