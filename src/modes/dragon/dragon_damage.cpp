/*
 * Turns touches of the dragon's fire into lost shares of the player's health, and carries bullet
 * hits to the dragon. A fire particle passes the checks in OnParticleCollision, costs a share in
 * updatePlayerHealthBar, and ends in a splash of paint or in KillPlayer, which also makes the
 * dragon gloat. A bullet decides on enabling whether its target is the dragon, and delivers its
 * hit on arrival. The HUD part looks up the played character's face several times after the start.
 */
#include "modes/dragon/dragon_damage.h"

#include "combat/bullets/bullet_add_ons.h"
#include "combat/combat_mode.h"
#include "combat/player/player_generator.h"
#include "combat/player/player_manager.h"
#include "engine/ui/image.h"
#include "foundation/data_holder.h"
#include "kit/actors/actor.h"
#include "kit/common/hud.h"
#include "kit/health/body_part_health.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "kit/weapons/projectile.h"
#include "modes/dragon/ai_waypoints_for_dragon.h"
#include "modes/dragon/dragon_parts.h"

namespace zv::DragonMode {
namespace {

using namespace Kelvro;

// One breath can hit with many particles, so further touches within this time are ignored.
constexpr float kSecondsBetweenTouches = 3;
// Shares of the player's health.
constexpr float kHealthKitShare = 0.5f;
// Above zero because repeated subtraction may not land on it exactly. With maxHits 3 the share
// goes 0.67, 0.33 and about 0, so the third touch kills.
constexpr float kFatalShare = 0.1f;

constexpr float kSplashSpacing = 0.1f;
constexpr float kSplashSeconds = 2;
// Heights on the player.
constexpr float kWaist = 1;
constexpr float kChest = 1.3f;
constexpr float kOverhead = 2.1f;

constexpr int kAvatarRefreshes = 10;
constexpr float kAvatarInterval = 2;

}  // namespace

void ParticlesHitDetector::OnEnable() {
    // At least 1, because LoseShare divides by it: a setting of 0 means that one touch kills.
    if (DataHolder::instance) maxHits = std::max(DataHolder::instance->dragonHitsForPlayerDeath, 1);
}

void ParticlesHitDetector::OnParticleCollision(Object& emitter) {
    if (emitter.tag() != kFireTag || !IsDragonLevelRunning()) return;
    const CharacterMotor& motor = *object().Get<CharacterMotor>();
    if (motor.canPlayerGetHit && motor.IsAlive) updatePlayerHealthBar();
}

void ParticlesHitDetector::updatePlayerHealthBar() {
    if (std::exchange(calledOnce, true)) return;
    CallAfter(kSecondsBetweenTouches, &ParticlesHitDetector::SetCalledOnceFalse);
    if (object().tag() == "Player" && object().Get<Actor>()->Side == kPlayerSide && FighterHud::current) LoseShare();
    if (currentHealth >= kFatalShare) return PaintPlayerOnHit(kWaist, kChest);
    // Refilled before the death, so that a revived player starts with a full share.
    currentHealth = 1;
    KillPlayer();
}

void ParticlesHitDetector::LoseShare() {
    CharacterHealth& health = *object().Get<CharacterHealth>();
    // Full health, as after healing, wipes out the earlier touches.
    if (health.Health == health.MaxHealth) currentHealth = 1;
    currentHealth -= 1.0f / static_cast<float>(maxHits);

    FighterHud& hud = *FighterHud::current;
    hud.setupHealthPowerUp(currentHealth < kHealthKitShare);
    hud.ShowPlayerHealth(currentHealth);
    hud.doStain();

    const float left = health.Health - (1 - currentHealth) * health.MaxHealth;
    // Health is not brought down to zero here. The share decides on death, and KillPlayer carries
    // it out.
    if (left > 0) health.Health = left;
}

// Needs a running combat mode, but not a dragon.
void ParticlesHitDetector::KillPlayer() {
    PaintPlayerOnHit(0, kOverhead);
    Vantor::CombatMode::Running()->playerManager->killPlayer();
    if (const Ref<Object> dragon = LevelDragon()) dragon->Get<AIWaypointsForDragon>()->Gloat();
}

// Both arguments are heights, and the upper one is left out. From 1 to 1.3 the steps are 10, 11
// and 12, so three splashes appear; from 0 to 2.1 there are 21. Counting in whole steps keeps
// rounding errors from adding or dropping one.
void ParticlesHitDetector::PaintPlayerOnHit(float start, float length) {
    if (!PaintObject) return;
    for (int i = RoundToInt(start / kSplashSpacing); i < RoundToInt(length / kSplashSpacing); ++i) {
        const Vec3 place = object().position() + kUp * (static_cast<float>(i) * kSplashSpacing);
        Destroy(Instantiate(PaintObject, place, object().rotation()), kSplashSeconds);
    }
}

// The gun has loaded the projectile before it switches the bullet on, so the target is known at once.
void DragonBullet::OnEnable() {
    projectile = object().Get<Projectile>();
    canApplyDamage = IsDragonLevelRunning() && checkForDragon();
}

// A body part does not stand for the whole dragon, so its root's tag is compared instead.
bool DragonBullet::checkForDragon() {
    const Ref<Object> target = projectile->Target;
    isDragon = target && (BodyPartHealth::Contains(*target) ? target->root() : *target).tag() == kDragonTag;
    return isDragon;
}

void DragonBullet::OnUpdate() {
    if (!canApplyDamage || !projectile->HasArrived() || !projectile->Target) return;
    // Cleared before the damage, so a bullet hits once each time it is enabled.
    canApplyDamage = false;
    DoDamage(*projectile->Target, projectile->Hit);
}

// A body part passes the hit to the health it belongs to; another target must have its own, or
// nothing is hurt.
void DragonBullet::DoDamage(const Object& target, const Hit& hit) {
    if (const auto paint = object().Get<Vantor::PaintBullet>()) paint->applyPaint();
    const Ref<BodyPartHealth> part = BodyPartHealth::Get(target);
    if (const Ref<CharacterHealth> health = part ? part->Target() : target.Get<CharacterHealth>())
        health->OnTakenHit(hit);
}

void DragonHudSetup::OnStart() {
    // Refreshes at 2, 4 and so on up to 20 seconds, so a character chosen within that time still
    // gets its face.
    for (int i = 1; i <= kAvatarRefreshes; ++i) {
        CallAfter(static_cast<float>(i) * kAvatarInterval, &DragonHudSetup::updateSelectedPlayer);
    }
}

// Without a generator or a matching entry the old face stays.
void DragonHudSetup::updateSelectedPlayer() {
    const auto generator = Find<Characters::PlayerGenerator>();
    if (!generator) return;
    for (const CharacterAvatars& avatar : characterAvatars) {
        if (avatar.characterState == generator->selectedCharacterName) player->sprite = avatar.characterImage;
    }
}

}  // namespace zv::DragonMode
