#pragma once

#include "engine/audio/audio.h"
#include "story/level/level_mode.h"

namespace zv::Activity::FlagCapture {

class FlagCaptureHudController;
class FlagCaptureVCamsController;
class PlayerMovement;

NAMED_ENUM(FLAGCAPTURESTATE, SCENE, SETUP, READY, GAMEPLAY, OFF, SUMMARY, SAVEME)

/// The flag-capture run. It is won at the flag and lost only to the rivals' paint: a crash or a fall costs no more
/// than the way back to the last checkpoint. Its `npcManager` is an `NPCManagerFlagCapture`.
class FlagCaptureManager : public Behaviour<FlagCaptureManager, Vantor::SteppedMode<FLAGCAPTURESTATE>> {
public:
    static inline Ref<FlagCaptureManager> instance;

    /// The player's death is only the way back to a checkpoint.
    bool isPlayerRespawing = false;
    Sound footStepSound;
    Ref<FlagCaptureHudController> flagCaptureHud;

    /// Level 8 of the bubble episode, until it has been won: the kidnapped team-mate waits at the flag.
    static bool IsRescueLevel();

    ModeKind kind() const override { return ModeKind::FlagCapture; }
    Ref<FlagCaptureVCamsController> cameras() const;

    void OnPlayerSpawned(Object& player) override;
    void onEnemyKill(const Kill& kill) override;
    void onPlayerKill() override;
    void revivePlayer() override;
    void OnResumed() override;

    /// Knocks the runner down, and `ResurrectPlayer` stands it at its checkpoint.
    void SetPlayerToSpawn();
    void ResurrectPlayer();
    /// After the lane tutorial; `ResetPlayer` stands it at the start.
    void ResetPlayerToBeginning();
    void ResetPlayer();

private:
    void OnCreate() override;
    Sequence RunStep(FLAGCAPTURESTATE target) override;
    Sequence Scene();
    Sequence Setup();
    Sequence Ready();
    Sequence Finish();
    float summaryDelay() const override;
    void ShowResult() override;

    Ref<PlayerMovement> runner() const;
    void BeginRespawn();
    void EndRespawn();
};

}  // namespace zv::Activity::FlagCapture
