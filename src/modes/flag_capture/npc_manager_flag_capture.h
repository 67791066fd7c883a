#pragma once

#include "cover/level/npc_manager_for_cover_levels.h"

namespace zv::Activity::FlagCapture {

/// Stands the run's rivals along the track, all at the start. Their deaths end nothing.
class NPCManagerFlagCapture : public Behaviour<NPCManagerFlagCapture, Vantor::WaveSpawner> {
public:
    std::vector<DrumelCoverSystem::NPCTemplates> npcTemplates;
    /// Created in advance, and left switched off.
    std::vector<Ref<Object>> levelNPCs;
    /// Markers handed to creation so far.
    int npcGenerated = 0;

    void GenerateAllNPCs() { GenerateNPC(static_cast<int>(Enemies.size()), false); }
    /// Starts a batch, which appears on the next frame; 0 keeps the running size. While rivals live it only sets that.
    void GenerateNPC(int noOfEnemies, bool isPreHand);
    void updateNpc(Vec3 position) override { CountKill(position); }
    void updateBatchNumber();
    bool isLastAliveEnemyOfBatch() const { return aliveNPC == 1; }
    void SetAllEnmiesDead() { currentEnemyNumber = totalNumberOfEnemies; }

private:
    /// The run goes on past its last rival, so that kill gives nothing.
    bool WithholdsDrop() const override { return areAllEnmiesDead(); }
    Sequence SpawnNext(bool isPreHand);
    Ref<Object> createNPC(const LevelSystem::LevelAI& marker);
};

/// The runner's fire zone: it shoots at a rival who comes into it, until anything leaves.
class FireController : public Behaviour<FireController> {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace zv::Activity::FlagCapture
