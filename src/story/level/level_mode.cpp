/*
 * Supplies the steps that a mode manager strings together to build a level, run its fight and end
 * it. `BuildLevel` fills `currentLevel` and `levelController`, which `PrepareFight` and
 * `PlacePlayer` then read; `StartWavesAndClock` and `StartPlay` set the fight going. A kill goes
 * through `onEnemyKill` to the spawner and then into the counts, which later price the reward. The
 * level ends through `RequestSummary`, which leads to `Conclude` and `ShowResult`, or halts in
 * `OfferRevive`, after which `RestorePlayer` can put the player back into the fight.
 */
#include "story/level/level_mode.h"

#include "combat/hud/gameplay_sound_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/player/player_generator.h"
#include "combat/player/player_manager.h"
#include "combat/properties/character_properties_holder.h"
#include "combat/waves/wave_spawner.h"
#include "engine/core/scenes.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/campaign/level_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/tutorial_constants.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/camera/crosshair.h"
#include "kit/common/slow_motion.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/level/count_down_timmer.h"
#include "story/level/level_controller.h"
#include "story/tutorial/tutorial_manager.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;
using StoryTutorial::TutorialStates;
namespace LevelConstants = LevelSystem::LevelConstants;
namespace TutorialConstants = StoryTutorial::TutorialConstants;

constexpr int kCoinsPerKill = 50;
constexpr int kCoinsPerHeadShot = 250;
constexpr int kCoinsPerLevel = 100;
constexpr float kFatalDamage = 5000;
constexpr float kEndlessHealth = 5'000'000;
constexpr float kSecondsBeforeRevive = 3;

}  // namespace

Ref<LevelMode> LevelMode::Running() {
    return RunningMode().As<LevelMode>();
}

// False without a spawner, so a mode without waves needs its own test, or the base `ShowResult`
// reports a defeat.
bool LevelMode::allEnemiesDead() const {
    return npcManager && npcManager->areAllEnmiesDead();
}

int LevelMode::coinsForKills() const {
    return killsByPlayer * kCoinsPerKill + noOfHeadShots * kCoinsPerHeadShot;
}

// With 3 kills, 2 headshots and level number 4 this pays 150 + 500 + 400 = 1050 coins.
int LevelMode::getSelectedLevelReward() const {
    return coinsForKills() + levelManager->currentLevelNumber * kCoinsPerLevel;
}

void LevelMode::playIngameMusic() {
    SoundManager::PlayInGameMusic();
}

void LevelMode::ResetTime() {
    currentLevelGamePlayCurrentTime = Time::now();
}

void LevelMode::AnnounceStart() {
    RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_START);
    ResetTime();
}

Sequence LevelMode::SpawnPlayerAndAnnounce() {
    playerGenerator->setupPlayer();
    co_await EndOfFrame();
    AnnounceStart();
    co_await EndOfFrame();
}

void LevelMode::BuildLevel() {
    coverScreen->SetActive(true);
    // The order matters: the holder is loaded from the chosen level, and the controller is taken
    // from the new copy, not from the template.
    currentLevel = levelManager->getCurrentLevel();
    levelHolder = Instantiate(currentLevel->LoadHolder());
    levelController = levelHolder->Get<LevelController>();
}

// The name is taken by value because the coroutine still reads it after its waits, when a caller's
// string may be gone.
Sequence LevelMode::MergeInto(std::string environment) {
    Scenes::LoadAdditive(environment);
    while (!Scenes::IsLoaded(environment)) co_await NextFrame();
    Scenes::Merge(Scenes::lastReplacingName(), environment);
}

int LevelMode::TakeCutSceneVariant() {
    if (!DataHolder::instance) return cutSceneVariantNo;
    int& next = DataHolder::instance->cutSceneVariantNo;
    // Hands out the stored variant and stores the other: 0 is returned and 1 kept, then 1 is
    // returned and 0 kept.
    return std::exchange(next, next == 0 ? 1 : 0);
}

void LevelMode::DeleteCutscenes() {
    VantorCutScenes::CutSceneManager::deleteAllCutscene();
}

bool LevelMode::ApplyTutorialGate() {
    if (TutorialConstants::IsStoryTutorialPlayed()) return false;
    const bool isFirstLevel = LevelConstants::GetCurrentMode()->modeCode == LevelSystem::ModeCode::Mode3 &&
                              LevelConstants::GetCurrentLevel() == 1 &&
                              LevelConstants::GetCurrentModeLatestLevelUnlocked() == 0;
    // Starting any other level first gives the tutorial up, and later calls return at the top. On
    // the first level nothing is marked here, so the gate keeps answering true until the tutorial
    // is marked elsewhere.
    if (!isFirstLevel) TutorialConstants::SetStoryTutorialPlayed();
    return isFirstLevel;
}

void LevelMode::BeginTutorial() {
    tutorialManager->object().SetActive(true);
    tutorialManager->letsBegin();
}

TutorialStates LevelMode::tutorialState() const {
    return tutorialManager ? tutorialManager->tutorialState : TutorialStates::Off;
}

void LevelMode::OnTutorialTargetSighted() {
    if (tutorialManager) tutorialManager->changeState(TutorialStates::Shoot);
}

// Needs `BuildLevel` to have run. The spawner and the HUD's counter are both set from
// `enemyTeamAI`, which `LevelController` fits to the remote count in its `OnCreate`, so they agree
// on the number of enemies.
void LevelMode::PrepareFight(int firstBatch) {
    gameplay->SetActive(true);
    characterProperties->setupCharacterProperties(currentLevel->enemyHealth, currentLevel->enemyDamage);
    if (npcManager) npcManager->setupNpcList(*currentLevel, levelController->enemyTeamAI, firstBatch);
    hudmanager->setupStoryHud(static_cast<float>(currentLevel->time),
                              static_cast<int>(levelController->enemyTeamAI.size()));
}

void LevelMode::PlacePlayer() {
    const Object& marker = levelController->playerAI->object();
    playerManager->setupPlayer(marker.position(), marker.rotation());
}

// Only for modes with a spawner, which is used unchecked here; the clock may be missing.
void LevelMode::StartWavesAndClock() {
    npcManager->updateNpc({});
    if (countdown()) countdown()->startTimmer();
}

Sequence LevelMode::OfferPowerUp() {
    using VantorUI::PopupsManager;
    using VantorUI::PopupStates;
    // Cleared before the popup opens, since the hub still holds the flag raised by an earlier
    // popup and the wait below would end at once.
    DataHolder::instance->powerUpMenuClosed = false;
    PopupsManager::DisplayPopup(PopupStates::PowerUpsPopup);
    // The popup stops play, so it must not outlive the level's end.
    while (!DataHolder::instance->powerUpMenuClosed && !isInSummary()) co_await NextFrame();
    PopupsManager::DestroyPopup(PopupStates::PowerUpsPopup);
}

void LevelMode::StartPlay() {
    gameplaySoundManager->playRadio();
    // A counter that a paused respawn has kept alive would count each second twice.
    Stop(gameplayTimer_);
    gameplayTimer_ = StartSequence(StartGameplayTimer());
}

Sequence LevelMode::StartGameplayTimer() {
    while (isInGameplay()) {
        // The test comes before the wait, so a second that began in play counts in full even if
        // play ends within it.
        co_await Seconds(1);
        if (DataHolder::instance) ++DataHolder::instance->gameplayTimeInSeconds;
    }
}

void LevelMode::onEnemyKill(const Kill& kill) {
    // Has to come first: the enemy counter, the test for the last death in `CountKill` and
    // `ArmLastKill` all read the spawner's state as it is after this kill.
    npcManager->updateNpc(kill.position);
    CountKill(kill);
    ShowKill(kill.isHeadShot);
    ArmLastKill();
}

void LevelMode::CountKill(const Kill& kill) {
    hudmanager->enemyCounter->updateEnemyCounter(npcManager->currentEnemyNumber);
    // A headshot by the player raises both counts, and so earns 250 + 50 = 300 coins.
    if (kill.isHeadShot) ++noOfHeadShots;
    // The slow-motion bullet kills the last enemy on the player's behalf.
    if (kill.isKilledByPlayer || (!kill.isHeadShot && npcManager->areAllEnmiesDead())) ++killsByPlayer;
}

void LevelMode::ShowKill(bool isHeadShot) {
    gameplaySoundManager->playEnemyKillSound(isHeadShot);
    isHeadShot ? VibrationManager::TriggerHeavyImpact() : VibrationManager::TriggerLightImpact();
    hudmanager->enemyActionUI->doAction(isHeadShot);
}

bool LevelMode::ArmLastKill() {
    if (!npcManager->isLastEnemy()) return false;
    // Slow motion is optional; the return value reports the last enemy either way.
    if (SlowMotion::current) SlowMotion::current->shouldDoSlowmoBullet = true;
    return true;
}

void LevelMode::onPlayerKill() {
    VibrationManager::TriggerHeavyImpact();
    RequestSummary();
}

void LevelMode::killAllAliveEnemies() {
    for (const Ref<CharacterHealth>& health : HealthsOf<FighterBrain>()) health->Deal(kFatalDamage);
}

Sequence LevelMode::Conclude() {
    ShowHudPanel(false);
    ShowCrosshair(false);
    // The clock runs on through this wait. Should it run out, `callManager` may ask for another
    // summary, but `SteppedMode::Summary` finds the state already set and starts no second
    // `Conclude`.
    co_await Seconds(summaryDelay());
    if (!canRevive && switchesOffRivalsAtTheEnd()) WaveSpawner::turnOfAllNpc();
    // Without menus the sequence has to end here, because `ReportResult` goes through `uiLink`
    // unchecked.
    if (!HasResultMenus()) co_return Scenes::Load(0);
    if (countdown()) countdown()->stopTimmer();
    ShowHudPanel(false);
    ShowResult();
}

bool LevelMode::HasResultMenus() const {
    return hudmanager && (hudmanager->uiLink || hudmanager->uiLinkMutiplayer);
}

void LevelMode::ShowResult() {
    // Only the enemies decide: a player who falls together with the last of them has still won.
    const bool isWon = allEnemiesDead();
    ReportResult(isWon, isWon ? getSelectedLevelReward() : 0);
}

// Needs `uiLink`. `HasResultMenus` is also satisfied by `uiLinkMutiplayer` alone, so a mode with
// just that link has to override `ShowResult`.
void LevelMode::ReportResult(bool isWon, int reward) {
    VantorUI::GameControlsController& menus = *hudmanager->uiLink;
    isWon ? menus.btnWinOnClick(noOfHeadShots, killsByPlayer, reward)
          : menus.btnDefeatOnClick(noOfHeadShots, killsByPlayer, reward);
}

Sequence LevelMode::OfferRevive() {
    ShowCrosshair(false);
    ShowHudPanel(false);
    if (playerManager->isPlayerAlive()) playerManager->killPlayer();
    co_await Seconds(kSecondsBeforeRevive);
    // Tested after the wait. A spent revive or a missing menu leads to the summary, so the level
    // still gets its result.
    if (!canRevive || !hudmanager || !hudmanager->uiLink) co_return RequestSummary();
    // Spent as the menu opens, not when the offer is taken up, so a second fall goes to the
    // summary.
    canRevive = false;
    hudmanager->uiLink->btnSaveMeOnClick();
}

// `SteppedMode::revivePlayer` calls this before it asks for GAMEPLAY, so the HUD, the player and
// the clock are back by the time `StartPlay` restarts the count of play time.
void LevelMode::RestorePlayer() {
    ShowHudPanel(true);
    hudmanager->enemyActionUI->setupEnemyActions();
    playerManager->enablePlayer();
    if (const Ref<CharacterMotor> motor = playerManager->getPlayerMotor()) {
        motor->IsAlive ? motor->ResurrectForceFully() : motor->Resurrect();
    }
    if (countdown()) countdown()->resumeAfterRevive();
    hudmanager->ShowPlayerHealth(1);
    ShowCrosshair(true);
    gameplayCamera->SetActive(true);
    SoundManager::SetListening(false);
}

void LevelMode::DisableAllAliveEnemies() {
    // Takes them out of the level without dealing damage, unlike `killAllAliveEnemies`.
    for (const Ref<FighterBrain>& brain : FindAll<FighterBrain>()) brain->object().SetActive(false);
}

void LevelMode::endlessSetup() {
    for (const Ref<CharacterHealth>& health : HealthsOf<FighterBrain>()) {
        health->object().Get<FighterBrain>()->SetEnabled(false);
        if (const Ref<CharacterMotor> motor = health->object().Get<CharacterMotor>()) motor->SetEnabled(false);
        // The maximum is raised along with the health, which therefore stays full and never
        // exceeds it here.
        health->Health = health->MaxHealth = kEndlessHealth;
    }
}

void LevelMode::enableTesting() {
    DisableAllAliveEnemies();
    if (countdown()) countdown()->stopTimmer();
}

void LevelMode::ShowHudPanel(bool shown) {
    if (const Ref<Object> panel = hudPanel()) panel->SetActive(shown);
}

void LevelMode::ShowCrosshair(bool shown) {
    if (crosshair) crosshair->SetEnabled(shown);
}

void LevelMode::StopRadio() {
    gameplaySoundManager->stopRadio();
}

// Empty without a HUD or without a clock on it, so callers test the result before they use it.
Ref<CountDownTimmer> LevelMode::countdown() const {
    return hudmanager ? hudmanager->countDownTimmer : nullptr;
}

}  // namespace zv::Vantor
