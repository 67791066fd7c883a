/*
 * Takes the run from loading to its result and handles each knock-down on the way. `Scene`,
 * `Setup` and `Ready` each pass on to the next state with `doChangeState`, up to GAMEPLAY;
 * `Finish` runs for SUMMARY. A crash or a fall goes through `SetPlayerToSpawn` and, 2 seconds
 * later, `ResurrectPlayer`, while the tutorial's end goes through `ResetPlayerToBeginning` and
 * `ResetPlayer`. Both pairs lie between `BeginRespawn` and `EndRespawn`, which set and clear
 * `isPlayerRespawing`, the flag by which `onPlayerKill` tells a knock-down from a defeat.
 */
#include "modes/flag_capture/flag_capture_manager.h"

#include "combat/hud/gameplay_sound_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/player/player_generator.h"
#include "combat/player/player_manager.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/campaign/episode.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/data_holder.h"
#include "foundation/settings/level_constants.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/camera/third_person_camera.h"
#include "kit/control/third_person_controller.h"
#include "kit/control/third_person_input.h"
#include "kit/motor/character_effects.h"
#include "kit/motor/character_motor.h"
#include "modes/flag_capture/collision_detector.h"
#include "modes/flag_capture/flag_capture_views.h"
#include "modes/flag_capture/npc_manager_flag_capture.h"
#include "modes/flag_capture/player_movement.h"
#include "story/level/count_down_timmer.h"
#include "story/level/level_controller.h"

namespace zv::Activity::FlagCapture {
namespace {

using namespace Kelvro;
using enum FLAGCAPTURESTATE;
namespace LevelConstants = LevelSystem::LevelConstants;

constexpr int kWinReward = 2000;
constexpr int kDefeatReward = 500;
constexpr int kRescueLevel = 8;

// Seconds.
constexpr float kBreath = 0.1f;
constexpr float kBehindCurtain = 0.5f;
constexpr float kBeforeRunning = 2;
constexpr float kKnockedDown = 2;
constexpr float kBackToStart = 0.2f;
constexpr float kBeforeResult = 1;
constexpr float kRescueLasts = 5;

}  // namespace

// Playing level 8 with 7 as the latest unlocked gives true; a replay with 8 unlocked gives false.
// The answer also picks the celebration in `DisablePlayerCamera` and the wait in `summaryDelay`.
bool FlagCaptureManager::IsRescueLevel() {
    return LevelConstants::GetCurrentMode()->modeCode == LevelSystem::ModeCode::Mode1 &&
           LevelConstants::GetCurrentLevel() == kRescueLevel &&
           LevelConstants::GetCurrentModeLatestLevelUnlocked() == kRescueLevel - 1;
}

Ref<FlagCaptureVCamsController> FlagCaptureManager::cameras() const {
    return levelController->vCams->Get<FlagCaptureVCamsController>();
}

Ref<PlayerMovement> FlagCaptureManager::runner() const {
    return player()->Get<PlayerMovement>();
}

void FlagCaptureManager::OnCreate() {
    // Set before `Launch`, because the detectors, the HUD and the runner reach the mode through
    // it.
    instance = this;
    isTesting = false;
    Launch();
}

Sequence FlagCaptureManager::RunStep(FLAGCAPTURESTATE target) {
    switch (target) {
        case SCENE: return Scene();
        case SETUP: return Setup();
        case READY: return Ready();
        case GAMEPLAY: return Gameplay();
        case SUMMARY: return Finish();
        case SAVEME: return SaveMe();
        case OFF: break;
    }
    return Idle();
}

// The cover goes up before anything is built and stays until `Ready` takes it down. The waits
// spread the work over several frames. The level has to be in place before the player is made, as
// `OnPlayerSpawned` copies from `levelController->tracks`.
Sequence FlagCaptureManager::Scene() {
    coverScreen->SetActive(true);
    co_await EndOfFrame();
    AnnounceStart();
    co_await EndOfFrame();
    shouldShowCutScene = DataHolder::instance->shouldDisplayInstructionCutScene;
    prepareSetPieces();
    co_await MergeInto("RUNNER");
    co_await EndOfFrame();
    BuildLevel();
    co_await EndOfFrame();
    playerGenerator->setupPlayer();
    co_await EndOfFrame();
    co_await EndOfFrame();
    doChangeState(SETUP);
}

// The route is set up on the level's tracks object, and the player gets a copy of that
// `PlayerMovement`. The detector added here is what makes bumping into a rival count as a crash.
void FlagCaptureManager::OnPlayerSpawned(Object& player) {
    Characters::PlayerGenerator::CopyComponent(*levelController->tracks->Get<PlayerMovement>(), player)
        ->SetEnabled(true);
    player.Add<AIMovement>();
    player.Add<CollisionDetector>();
    player.Get<CharacterMotor>()->IsFiringFromCamera = false;
    player.Get<ThirdPersonInput>()->initalWalkTime = 0;
}

Sequence FlagCaptureManager::Setup() {
    co_await EndOfFrame();
    PrepareFight(1);
    const Object& marker = levelController->playerAI->object();
    // The place comes from the first waypoint and the facing from the marker, whose own position
    // is not used.
    playerManager->setupPlayer(runner()->waypointArray().front()->position(), marker.rotation());
    // Until it starts to run, the player faces where this camera would look.
    gameplayCamera->Get<ThirdPersonCamera>()->Horizontal = Yaw(marker.forward());
    player()->Get<ThirdPersonController>()->shouldAlwaysAim = true;
    player()->Get<CharacterSounds>()->Footstep = {footStepSound};
    co_await Seconds(kBreath);
    state = SETUP;
    doChangeState(READY);
}

Sequence FlagCaptureManager::Ready() {
    gameplaySoundManager->playGoSound();
    co_await Seconds(kBreath);
    playerManager->enablePlayer();
    npcManager.As<NPCManagerFlagCapture>()->GenerateAllNPCs();
    if (countdown()) countdown()->startTimmer();
    co_await Seconds(kBehindCurtain);
    cameras()->SetPlayerCamera(player());
    coverScreen->SetActive(false);
    state = READY;
    StartSequence(runner()->StartMovement(kBeforeRunning));
    ShowCrosshair(false);
    doChangeState(GAMEPLAY);
}

Sequence FlagCaptureManager::Finish() {
    if (playerManager->isPlayerAlive()) cameras()->DisablePlayerCamera(player());
    // The flag knocks out every rival left, whose popups would cover the celebration.
    hudmanager->enemyActionUI->setupEnemyActions();
    co_await Summary();
}

// On the rescue level the longer wait holds for a defeat too, since the outcome is not asked.
float FlagCaptureManager::summaryDelay() const {
    return IsRescueLevel() ? kRescueLasts : kBeforeResult;
}

// Being alive at the end is the whole test of winning: a win reports 2000 and a defeat still
// reports 500.
void FlagCaptureManager::ShowResult() {
    const bool isWon = playerManager->isPlayerAlive();
    ActivitiesManager::instance->isActivityFailed = !isWon;
    ReportResult(isWon, isWon ? kWinReward : kDefeatReward);
}

void FlagCaptureManager::onEnemyKill(const Kill& kill) {
    npcManager->updateNpc(kill.position);
    CountKill(kill);
    ShowKill(kill.isHeadShot);
}

void FlagCaptureManager::onPlayerKill() {
    VibrationManager::TriggerHeavyImpact();
    if (!isPlayerRespawing) RequestSummary();
}

// The base call has to bring the player back to life first, because `SetPlayerToSpawn` does
// nothing for a dead one. The runner is then knocked down once more and gets up at the checkpoint
// 2 seconds later.
void FlagCaptureManager::revivePlayer() {
    SteppedMode::revivePlayer();
    ShowCrosshair(false);
    SetPlayerToSpawn();
}

void FlagCaptureManager::OnResumed() {
    flagCaptureHud->OnResume();
}

void FlagCaptureManager::SetPlayerToSpawn() {
    // Head and body may each meet a hazard, and a runner who has been shot may still slide into one.
    if (!playerManager->isPlayerAlive()) return;
    // Goes before `killPlayer`, so that `onPlayerKill` finds `isPlayerRespawing` set and does not
    // ask for the summary.
    BeginRespawn();
    playerManager->killPlayer();
    CallAfter(kKnockedDown, &FlagCaptureManager::ResurrectPlayer);
}

void FlagCaptureManager::ResurrectPlayer() {
    runner()->SetPlayerPosToLastPoint();
    EndRespawn();
}

void FlagCaptureManager::ResetPlayerToBeginning() {
    BeginRespawn();
    CallAfter(kBackToStart, &FlagCaptureManager::ResetPlayer);
}

void FlagCaptureManager::ResetPlayer() {
    runner()->SetPlayerPosToPoint(0);
    EndRespawn();
}

void FlagCaptureManager::BeginRespawn() {
    isPlayerRespawing = true;
    ShowHudPanel(false);
}

// Both callers move the runner first, so the camera is hung on it at its new place. That matters
// most after a fall, when `DisableAllCameras` has taken the camera off the runner.
void FlagCaptureManager::EndRespawn() {
    playerManager->getPlayerMotor()->Resurrect();
    hudmanager->ShowPlayerHealth(1);
    cameras()->SetPlayerCamera(player());
    isPlayerRespawing = false;
    hudmanager->enemyActionUI->setupEnemyActions();
    ShowHudPanel(true);
    playerManager->clearAllPaintOnPlayer();
}

}  // namespace zv::Activity::FlagCapture
