#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace zv::LevelSystem {
struct Level;
class LevelAI;
}  // namespace zv::LevelSystem

namespace zv::Vantor {

/// What every mode's spawner shares: the level's markers, the kill count, pickups, and the steps of preparing an
/// enemy. When and where enemies come is up to the derived class.
class WaveSpawner : public Component {
public:
    /// The level's spawn markers, in the order they are used.
    std::vector<Ref<LevelSystem::LevelAI>> Enemies;
    int totalNumberOfEnemies = 0;
    /// Enemies killed so far.
    int currentEnemyNumber = 0;
    /// Of the next marker.
    int currentNPCIndex = 0;
    /// The size of the next batch.
    int numberOfNPCInBatch = 1;
    int aliveNPC = 0;
    bool canEnemyThrowGrenade = true;
    bool generateWeaponPickableOnNpcKill = true;
    bool generateHealthPickableOnNpcKill = true;

    /// `enemies` is the level controller's `enemyTeamAI`.
    void setupNpcList(const LevelSystem::Level& target, std::vector<Ref<LevelSystem::LevelAI>> enemies,
                      int initialBatch);
    /// A kill at that position, or the order to begin when nobody is alive.
    virtual void updateNpc(Vec3 position) = 0;

    bool areAllEnmiesDead() const { return currentEnemyNumber >= totalNumberOfEnemies; }
    /// Before a kill is counted: it is the last. After: one enemy is left.
    bool isLastEnemy() const { return totalNumberOfEnemies == currentEnemyNumber + 1; }
    /// Switches off every actor of side 0.
    static void turnOfAllNpc();

    // Steps in preparing an enemy. Each skips what the enemy lacks.

    /// Health from the running mode's level, if it has one.
    static void GiveLevelHealth(Object& enemy);
    static void RemoveGrenades(Object& enemy);
    /// Call it once the enemy is awake: holds it still if the freeze power-up is running.
    static void FreezeOnArrival(Object& enemy);

protected:
    /// Counts the kill and offers a pickup there. False, doing nothing, while no enemy is alive.
    bool CountKill(Vec3 position);
    /// Not in a level without weapon pickups, nor when `WithholdsDrop`.
    void generatePickables(Vec3 position);
    /// Asked once the kill is counted. Most modes give nothing for the kill that leaves one enemy.
    virtual bool WithholdsDrop() const { return isLastEnemy(); }
    void setupNpcGrenade(Object& enemy) const;
};

}  // namespace zv::Vantor
