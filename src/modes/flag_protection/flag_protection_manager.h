#pragma once

#include "combat/waves/wave_spawner.h"
#include "story/level/level_mode.h"

namespace zv::Activity::FlagProtection {

class FailIndicator;
class WaveDefeatedCelebration;

NAMED_ENUM(FLAGPROTECTIONSTATE, SCENE, HELICOPTER, SETUP, READY, GAMEPLAY, OFF, SUMMARY, SAVEME)

/// Flag protection: from a perch, the player stops waves of rivals before one of them reaches the flag.
class FlagProtectionManager : public Behaviour<FlagProtectionManager, Vantor::SteppedMode<FLAGPROTECTIONSTATE>> {
public:
    static inline Ref<FlagProtectionManager> instance;
    static constexpr float kIntroSeconds = 15;
    /// Where a new player waits for the level.
    static constexpr Vec3 kWaitingPlace{31.2f, 5.9f, -6.8f};

    /// Switched off until it plays.
    Ref<Object> heliIntro;
    // Handed over by the level's `FlagHolder`.
    Ref<Object> flag;
    Ref<FailIndicator> failIndicator;
    Ref<WaveDefeatedCelebration> waveEndCelebration;

    ModeKind kind() const override { return ModeKind::FlagProtection; }
    Ref<Object> defendedFlag() const override { return flag; }
    /// The same for a win and a defeat.
    int getSelectedLevelReward() const override;
    void playIngameMusic() override;

    void OnPlayerSpawned(Object& player) override;
    void onEnemyKill(const Kill& kill) override;
    void revivePlayer() override;
    void OnPaused() override;
    void OnResumed() override;

    void killAllAliveEnemies() override;
    static void killEnemy(Object& enemy);
    static void DisableAllAliveEnemiesMovement();
    /// They start again from the spawn markers.
    void EnableAllAliveEnemiesMovement();

private:
    void OnCreate() override;
    Sequence RunStep(FLAGPROTECTIONSTATE target) override;
    Sequence Scene();
    Sequence Setup();
    Sequence Helicopter();
    Sequence WatchIntro();
    Sequence Ready();
    Sequence AskToRevive();
    void ShowResult() override;
};

/// Sends the rivals at the flag in waves, each as the last one falls. After the last wave it ends the level.
class NPCManagerFlagProtection : public Behaviour<NPCManagerFlagProtection, Vantor::WaveSpawner> {
public:
    static constexpr int kWaveSize = 4;

    /// For those who make straight for the flag, and for those who follow their marker's route.
    Ref<Object> npcPrefab;
    Ref<Object> routeNpcPrefab;
    /// Raised with each rival once it is awake.
    Event<Ref<Object>> spawned;

    void updateNpc(Vec3 position) override;
    void generateNPC();

private:
    Ref<Object> createNPC(const LevelSystem::LevelAI& marker) const;
    static void setNPCTargetPosition(Object& npc);
};

}  // namespace zv::Activity::FlagProtection
