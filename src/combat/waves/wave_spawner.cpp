/*
 * Keeps the score that the modes' spawners share and prepares single enemies for them. Setting up
 * the list fixes the total, each counted kill moves one enemy from alive to killed, and a pickup
 * may be offered at that spot. The derived class decides when to spawn and calls the preparation
 * steps in its own order.
 */
#include "combat/waves/wave_spawner.h"

#include "combat/combat_mode.h"
#include "combat/pickups/pickable_manager.h"
#include "foundation/campaign/level.h"
#include "foundation/data_holder.h"
#include "kit/actors/actor.h"
#include "kit/ai/parts/ai_fire.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;

/// In ten. A player who cannot go and look for a weapon is never left without the drop.
int EmptyWeaponDrops() {
    return IsRunning(ModeKind::Cover, ModeKind::FlagProtection) ? 0 : 5;
}

}  // namespace

void WaveSpawner::setupNpcList(const LevelSystem::Level& target, std::vector<Ref<LevelSystem::LevelAI>> enemies,
                               int initialBatch) {
    currentEnemyNumber = 0;
    Enemies = std::move(enemies);
    // Counted from the member, because `enemies` has been moved from by now.
    totalNumberOfEnemies = static_cast<int>(Enemies.size());
    // From here on setupNpcGrenade strips each enemy of grenades, until something sets this to
    // true again.
    canEnemyThrowGrenade = false;
    generateWeaponPickableOnNpcKill = target.haveWeaponPickables;
    generateHealthPickableOnNpcKill = target.haveHealthPickables;
    numberOfNPCInBatch = initialBatch;
}

bool WaveSpawner::CountKill(Vec3 position) {
    // Keeps the order to begin from being counted as a kill, and the alive count from falling
    // below 0.
    if (aliveNPC <= 0) return false;
    ++currentEnemyNumber;
    --aliveNPC;
    // The counters must change first, because WithholdsDrop looks at them. Of 5 enemies, the
    // fourth kill leaves 5 == 4 + 1 and gives nothing by default, while the fifth can drop again.
    generatePickables(position);
    return true;
}

void WaveSpawner::generatePickables(Vec3 position) {
    const Ref<CombatMode> mode = CombatMode::Running();
    if (!generateWeaponPickableOnNpcKill || WithholdsDrop() || !mode || !mode->pickableManager) return;
    mode->pickableManager->generatePickable(position, generateWeaponPickableOnNpcKill, generateHealthPickableOnNpcKill,
                                            EmptyWeaponDrops());
}

void WaveSpawner::turnOfAllNpc() {
    for (const Ref<Actor>& actor : FindAll<Actor>()) {
        // Actors of other sides, side 2 included, stay on.
        if (actor->Side == 0) actor->object().SetActive(false);
    }
}

void WaveSpawner::GiveLevelHealth(Object& enemy) {
    const Ref<ModeManager> mode = RunningMode();
    const Ref<CharacterHealth> health = enemy.Get<CharacterHealth>();
    // Current and maximum health are set together, so the enemy begins at full health.
    if (health && mode && mode->currentLevel) health->Health = health->MaxHealth = mode->currentLevel->enemyHealth;
}

void WaveSpawner::setupNpcGrenade(Object& enemy) const {
    if (!canEnemyThrowGrenade) RemoveGrenades(enemy);
}

void WaveSpawner::RemoveGrenades(Object& enemy) {
    const Ref<CharacterMotor> motor = enemy.Get<CharacterMotor>();
    if (!motor) return;
    // The loop goes over pointers to the motor's own references, since clearing copies would leave
    // the motor armed. Each grenade is switched off before its reference is dropped, as it could
    // not be reached through the motor afterwards.
    for (Ref<Object>* grenade : {&motor->Grenade.Left, &motor->Grenade.Right}) {
        if (*grenade) (*grenade)->SetActive(false);
        *grenade = nullptr;
    }
}

void WaveSpawner::FreezeOnArrival(Object& enemy) {
    if (DataHolder::IsAIMovementAllowed(enemy.Get<Actor>())) return;
    // Only shooting and moving are disabled, so the enemy object itself and its other components
    // stay on.
    if (const Ref<Shooter> fire = enemy.Get<Shooter>()) fire->SetEnabled(false);
    if (const Ref<Mover> movement = enemy.Get<Mover>()) movement->SetEnabled(false);
}

}  // namespace zv::Vantor
