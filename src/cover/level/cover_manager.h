#pragma once

#include "foundation/util/lazy_template.h"
#include "kit/health/death_set_pieces.h"
#include "story/level/level_mode.h"

namespace zv::DrumelCoverSystem {

class AIWaypointsForPlayer;
class CharacterSetupForCover;
class DragonBoss;
class NPCManagerForCoverLevels;
class PlayerFollowerVCamManager;

NAMED_ENUM(COVERSTATES, SCENE, SETUP, READY, GAMEPLAY, OFF, SUMMARY, SAVEME, INTROCUTSCENE, DRAGONCUTSCENE,
           BOSSINTROCUTSCENE)

/// Runs a cover level, in which the player is led from cover to cover and only aims and fires, or with `isDragonMode` a
/// dragon level. `content::AddCoverMode` makes its links.
class CoverManager : public Behaviour<CoverManager, Vantor::SteppedMode<COVERSTATES>>, public Kelvro::CoverLevelDeaths {
public:
    static inline Ref<CoverManager> instance;

    // Of a dragon level. The dragon and its cutscene start switched off.
    Ref<Object> dragon;
    Ref<Object> dragonCutScene;
    LazyTemplate coinsChestBox;

    Ref<Object> JoystickWalkRegion;
    Ref<CharacterSetupForCover> characterSetupForCover;
    /// A copy of the level's route.
    Ref<AIWaypointsForPlayer> currentAIWaypointsForPlayer;
    /// One rival of the level is left.
    bool isPlayerOnLastCover = false;

    ModeKind kind() const override { return ModeKind::Cover; }
    /// `npcManager`, as what it is here.
    Ref<NPCManagerForCoverLevels> batches() const;
    /// Empty outside dragon levels.
    Ref<DragonBoss> dragonBoss() const;

    void OnPlayerSpawned(Object& player) override;
    void onEnemyKill(const Kill& kill) override;
    void onPlayerKill() override;
    void revivePlayer() override;
    void killAllAliveEnemies() override;
    void OnResumed() override;

    static bool IsAnyNpcAlive();
    static void SetPalletsAmount(int amount);
    void EnableHud() { ShowHudPanel(true); }
    /// The HUD panel and the crosshair.
    void ShowControls(bool shown);

    // Aids for trying out a level.
    void enableTesting();
    void ChangeAllAliveEnemiesPositions() { StartSequence(BanishEnemies()); }

    bool IsLastEnemyDying() const override;
    bool IsLastOfBatchDying() const override;
    bool IsPlayerOnLastCover() const override { return isPlayerOnLastCover; }
    bool ClaimSnake() override;
    void FeedSnake(Object& character) override;
    void AskForBalloonTransition() override;
    void OnDragonDefeated() override;

private:
    void OnCreate() override;
    Sequence RunStep(COVERSTATES target) override;

    // From the load to the fight (cover_manager_steps.cpp).
    Sequence Scene();
    COVERSTATES OpeningStep();
    Sequence IntroCutscene();
    Sequence BossIntroCutscene();
    Sequence DragonCutscene();
    Sequence Setup();
    void PrepareDragonFight() const;
    Sequence Ready();
    Sequence Fight();

    Sequence HandleKill(Kill kill);
    float summaryDelay() const override;
    /// A cover level, the dragon's too, leaves its rivals where they stand.
    bool switchesOffRivalsAtTheEnd() const override { return false; }
    void ShowResult() override;
    void SaveWin() override;
    bool IsFirstDragonClear() const;
    void ShowCoinsChest();
    static Sequence BanishEnemies();
    static Ref<PlayerFollowerVCamManager> Runs();

    bool isSetUp_ = false;
    bool hasSetOff_ = false;
};

}  // namespace zv::DrumelCoverSystem
