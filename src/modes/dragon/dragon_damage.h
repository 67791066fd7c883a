#pragma once

#include "cover/level/set_up_pieces.h"
#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"
#include "foundation/catalogue/character_kinds.h"

namespace zv::Kelvro {
class Projectile;
struct Hit;
}  // namespace zv::Kelvro
namespace zv::ui {
class Image;
}

// How the dragon and the player hurt each other, and their faces on the HUD.
namespace zv::DragonMode {

/// On the player: a set number of touches of the dragon's fire kills, whatever the health.
class ParticlesHitDetector : public Behaviour<ParticlesHitDetector>, public DrumelCoverSystem::KeptByCoverPlayer {
public:
    /// A splash of paint. May be unset.
    Ref<Object> PaintObject;
    int maxHits = 3;
    /// A touch was counted a moment ago.
    bool calledOnce = false;
    /// What is left, from 1 down.
    float currentHealth = 1;

    /// Counts one touch.
    void updatePlayerHealthBar();
    void KillPlayer();
    /// Splashes the player at the heights from `start` up to `length`.
    void PaintPlayerOnHit(float start, float length);
    void SetCalledOnceFalse() { calledOnce = false; }

private:
    void OnEnable() override;
    void OnParticleCollision(Object& emitter) override;
    void LoseShare();
};

/// On a bullet: the dragon has no motor to take hits, so this hands them to its health.
class DragonBullet : public Behaviour<DragonBullet> {
public:
    Ref<Kelvro::Projectile> projectile;
    bool isDragon = false;
    bool canApplyDamage = false;

    bool checkForDragon();
    void DoDamage(const Object& target, const Kelvro::Hit& hit);

private:
    void OnEnable() override;
    void OnUpdate() override;
};

struct CharacterAvatars {
    CharacterName characterState = CharacterName::OFF;
    ui::Sprite characterImage;
};

/// Shows the face of the character that is being played.
class DragonHudSetup : public Behaviour<DragonHudSetup> {
public:
    Ref<ui::Image> player;
    std::vector<CharacterAvatars> characterAvatars;

    void updateSelectedPlayer();

private:
    void OnEnable() override { updateSelectedPlayer(); }
    void OnStart() override;
};

}  // namespace zv::DragonMode
