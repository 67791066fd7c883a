#pragma once

#include <string>

#include "combat/combat_mode.h"

namespace zv::LevelSystem {
class LevelManager;
}
namespace zv::StoryTutorial {
class TutorialManager;
}
namespace zv::VantorCutScenes {
class CutSceneManager;
}
namespace zv::VantorUI {
class GameControlsController;
}

namespace zv::Vantor {

class CountDownTimmer;
class LevelController;
class WaveSpawner;

/// What all the mode managers do alike: the pieces their steps are made of, the count of kills, the end of a level and
/// the revive. A manager derives from it through `SteppedMode`, and `content::BuildLevelScene` makes its links.
class LevelMode : public CombatMode {
public:
    /// Holds the HUD and the play camera; cutscenes switch it off.
    Ref<Object> gameplay;
    /// The curtain that hides the level while it is built.
    Ref<Object> coverScreen;
    Ref<LevelSystem::LevelManager> levelManager;
    /// Unset in a mode without waves.
    Ref<WaveSpawner> npcManager;
    Ref<VantorCutScenes::CutSceneManager> cutSceneManager;
    /// Unset in a mode that cannot host the tutorial, and once that is over.
    Ref<StoryTutorial::TutorialManager> tutorialManager;
    /// The pools of death set pieces join this; a mode that has them raises it while it builds its level.
    Event<> prepareSetPieces;

    Ref<Object> levelHolder;
    Ref<LevelController> levelController;
    /// Skips the cutscenes.
    bool isTesting = false;
    bool shouldShowCutScene = true;
    /// The intro to play when there is no hub.
    int cutSceneVariantNo = 0;
    int noOfHeadShots = 0;
    int killsByPlayer = 0;

    /// Empty outside a level.
    static Ref<LevelMode> Running();
    /// The tutorial has ended: the level is to be set up again.
    virtual void OnTutorialEnded() {}

    bool allEnemiesDead() const override;
    StoryTutorial::TutorialStates tutorialState() const override;
    void OnTutorialTargetSighted() override;

    /// Tells the spawner, counts, gives the feedback and arms the slow-motion last kill.
    void onEnemyKill(const Kill& kill) override;
    /// A jolt, then the summary.
    void onPlayerKill() override;
    /// Kills everyone with a `FighterBrain`.
    void killAllAliveEnemies() override;
    /// For the kills, the headshots and the level's place in its episode.
    virtual int getSelectedLevelReward() const;
    virtual void playIngameMusic();
    void ResetTime();

    // Aids for trying out a level.
    static void DisableAllAliveEnemies();
    /// Turns the enemies into targets that stand still and do not fall.
    static void endlessSetup();
    /// No enemies and no countdown.
    void enableTesting();

protected:
    // Building the level.

    /// Reports the start of the level and notes its time.
    void AnnounceStart();
    /// The usual opening: spawns the player and announces the start, ending a frame after each.
    Sequence SpawnPlayerAndAnnounce();
    /// Draws the curtain, chooses `currentLevel` and makes `levelHolder`.
    void BuildLevel();
    /// Loads that scene beside this one, and moves everything into it.
    static Sequence MergeInto(std::string environment);
    /// Marks the tutorial as played, unless this is a new player's first level. True while it is still to be played.
    static bool ApplyTutorialGate();
    /// The intro variant for this level; they alternate from level to level.
    int TakeCutSceneVariant();
    void DeleteCutscenes();

    // Starting the fight.

    /// Shows `gameplay`, and sets the level's damage rules, enemy list, countdown and enemy counter.
    void PrepareFight(int firstBatch);
    /// Puts the player on the level's marker.
    void PlacePlayer();
    /// The first batch of enemies, and the countdown.
    void StartWavesAndClock();
    void BeginTutorial();
    /// Ends when the player has closed the power-up popup, or when the level has ended under it (its pallets shop
    /// declined), which takes the popup away.
    Sequence OfferPowerUp();
    /// The radio chatter and the count of play time.
    void StartPlay();

    // The parts of `onEnemyKill`.

    /// After the spawner has been told: the HUD's counter, `noOfHeadShots` and `killsByPlayer`.
    void CountKill(const Kill& kill);
    /// A sound, a jolt and a popup.
    void ShowKill(bool isHeadShot);
    /// When one enemy is left, and returns whether it did.
    bool ArmLastKill();

    // Ending the level.

    /// Takes the HUD away, waits, stops the countdown and calls `ShowResult`.
    Sequence Conclude();
    virtual float summaryDelay() const { return 3; }
    /// Whether the summary switches off the rivals who are left, once the revive has been used.
    virtual bool switchesOffRivalsAtTheEnd() const { return true; }
    /// A win with `getSelectedLevelReward` when all enemies are dead, else a defeat that pays nothing.
    virtual void ShowResult();
    int coinsForKills() const;
    /// Opens the result splash with this level's counts.
    void ReportResult(bool isWon, int reward);
    /// Whether the HUD is linked to any result menus; without them the game starts over.
    bool HasResultMenus() const;
    /// Opens the revive menu once the player has fallen, or goes on to the summary.
    Sequence OfferRevive();
    /// Stands the player up at full health, and brings back the HUD, the camera and the countdown.
    void RestorePlayer();

    void ShowHudPanel(bool shown);
    void ShowCrosshair(bool shown);
    void StopRadio();
    /// Unset in a mode without one.
    Ref<CountDownTimmer> countdown() const;

private:
    Sequence StartGameplayTimer();

    SequenceId gameplayTimer_{};
};

/// A mode that runs as the steps of its own enumeration, which has at least SCENE, GAMEPLAY, SUMMARY and OFF:
/// `class MazeManager : public Behaviour<MazeManager, SteppedMode<MAZESTATES>>`.
template <NamedEnum States>
class SteppedMode : public LevelMode {
public:
    States state = States::OFF;

    /// The step starts on the next frame. Steps that are already running go on.
    void doChangeState(States target) { StartSequence(changeStoryState(target)); }
    Sequence changeStoryState(States target) {
        co_await NextFrame();
        co_await RunStep(target);
    }

    std::string_view stateName() const override { return ToText(state); }
    void RequestSummary() override { doChangeState(States::SUMMARY); }
    void revivePlayer() override {
        RestorePlayer();
        doChangeState(States::GAMEPLAY);
    }

protected:
    /// Picks the sequence of a step; those below serve most modes.
    virtual Sequence RunStep(States target) = 0;

    /// Call it from `OnCreate`.
    void Launch() {
        playIngameMusic();
        doChangeState(States::SCENE);
    }

    Sequence Idle() { co_return; }
    Sequence Gameplay() {
        state = States::GAMEPLAY;
        StartPlay();
        co_return;
    }
    /// However many ask for it, the level ends once.
    Sequence Summary() {
        StopRadio();
        if (std::exchange(state, States::SUMMARY) != States::SUMMARY) co_await Conclude();
    }
    Sequence SaveMe() {
        StopRadio();
        if (std::exchange(state, States::SAVEME) != States::SAVEME) co_await OfferRevive();
    }
};

}  // namespace zv::Vantor
