#pragma once

#include <vector>

#include "combat/waves/wave_spawner.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/util/lazy_template.h"

namespace zv::DrumelCoverSystem {

/// The rival who carries a kind of weapon.
struct NPCTemplates {
    LevelSystem::NPCWeaponType weaponType = LevelSystem::NPCWeaponType::PISTOL;
    LazyTemplate npcTemplate;
};
using NPCTemplatesNonStatic = NPCTemplates;

/// The template for that weapon. Throws `DataError` when the list has none.
Ref<Object> TemplateFor(std::vector<NPCTemplates>& templates, LevelSystem::NPCWeaponType weaponType);

/// Spawns a cover level's rivals, one batch for each cover that the player stops at, and counts them down.
class NPCManagerForCoverLevels : public Behaviour<NPCManagerForCoverLevels, Vantor::WaveSpawner> {
public:
    /// Of those who stand at their marker, and of those who run to a cover.
    std::vector<NPCTemplates> npcTemplates;
    std::vector<NPCTemplatesNonStatic> nonStaticNpcTemplates;
    /// Created in advance, and switched off until their batch comes.
    std::vector<Ref<Object>> levelNPCs;
    /// Markers handed to creation so far.
    int npcGenerated = 0;
    /// Raised with each rival once it is awake.
    Event<Ref<Object>> spawned;

    /// Starts a batch, which appears on the next frame; 0 keeps the running size of 1, 2, 3, 3... While the last batch
    /// lives it only sets the size.
    void GenerateNPC(int noOfEnemies, bool isPreHand = false);
    /// Another batch on the markers of the last one, for rivals that the route has no stop left for.
    void GenerateReinforcements();
    void updateNpc(Vec3 position) override;
    /// The run to the next cover, unless a set piece is going to start it.
    void EnableInputDisabler();
    void updateBatchNumber();

    /// From the order for a batch to its last kill.
    bool IsBatchAlive() const { return aliveNPC > 0 || IsBatchArriving(); }
    bool IsBatchArriving() const { return arriving_ > 0; }
    bool isLastAliveEnemyOfBatch() const { return aliveNPC == 1; }
    void SetAllEnmiesDead() { currentEnemyNumber = totalNumberOfEnemies; }
    /// Any of the rivals about.
    static Ref<Object> lastEnemy();

    /// Creates the whole level's rivals at once, for `ActivateNPC` to bring on batch by batch.
    void GenerateAllNPCs();
    void ActivateNPC(int noOfEnemies);

private:
    /// False while the last batch lives.
    bool BeginBatch(int noOfEnemies);
    Sequence SpawnNext(bool isPreHand);
    Ref<Object> createNPC(const LevelSystem::LevelAI& marker);
    void Enlist(Object& enemy);

    int arriving_ = 0;
    int firstOfBatch_ = 0;
};

}  // namespace zv::DrumelCoverSystem
