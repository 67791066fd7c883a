#pragma once

#include "combat/waves/wave_spawner.h"

namespace zv::Vantor {

/// The spawner of story, maze and roof-top levels: each batch is one larger than the last, and comes when that one has
/// been wiped out. After the last kill it ends the level.
class NPCManager : public Behaviour<NPCManager, WaveSpawner> {
public:
    Ref<Object> npcPrefab;
    /// Kills counted against the last batch by `IsLastNPCOfCurrentBatch`.
    int enemyNumberInCurrentBatch = 0;
    int numberOfNPCsInLastBatch = 1;
    /// Raised with each enemy once it is awake.
    Event<Ref<Object>> spawned;

    void updateNpc(Vec3 position) override;
    /// Starts a batch, unless one is still arriving or any of its enemies is alive.
    void GenerateNPCs();
    bool IsLastNPCOfCurrentBatch(bool shouldUpdateNumberBeforeCheck);
    void updateBatchNumber();

private:
    /// Switching the spawner off stops the batch that was arriving, so the next call starts afresh.
    void OnDisable() override {
        StopSequences();
        isSpawningBatch_ = false;
    }
    /// The next batch, or the end of the level once every enemy is dead.
    void MoveOn();
    Sequence SpawnBatch();
    void createNPC();
    void Brief(Object& enemy, const LevelSystem::LevelAI& marker) const;

    /// While a batch is arriving: its enemies killed early do not call the next one.
    bool isSpawningBatch_ = false;
};

}  // namespace zv::Vantor
