/*
 * Steps the roof-top fight from spawning the player to the result. Each step is a coroutine chosen
 * by RunStep(), and the steps before the fight end by naming the next one through doChangeState().
 * Scene() goes to an intro or straight to Setup(), and an intro that turns out to be a
 * helicopter's takes a detour through Helicopter(). Setup() then puts the helicopter and player in
 * place, and Ready() arms the gunner and starts the waves behind the cover screen before Fight()
 * takes over.
 */
#include "story/modes/boss_manager.h"

#include "combat/hud/hud_manager.h"
#include "combat/player/player_manager.h"
#include "engine/physics/rigid_body.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/settings/activity_constants.h"
#include "kit/camera/third_person_camera.h"
#include "kit/motor/motor_companions.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/cutscenes/puppets.h"
#include "story/level/level_controller.h"

namespace zv::Vantor {
namespace {

using namespace VantorCutScenes;

constexpr int kBonus = 1500;
constexpr int kFirstWave = 2;
/// The roofs are in the middle of the view.
constexpr float kStartingPitch = 18;
constexpr float kSecondsWithoutPause = 2;

}  // namespace

void BossManager::OnCreate() {
    instance = this;
    Launch();
}

void BossManager::playIngameMusic() {
    SoundManager::PlayBossMusic();
}

// The bonus is added whatever the kills were: 400 coins for kills make 1900, and no kills still
// make 1500.
int BossManager::getSelectedLevelReward() const {
    return coinsForKills() + kBonus;
}

void BossManager::OnPlayerSpawned(Object& player) {
    // The platform component is optional, but the rigid body below must exist.
    if (const auto platform = player.Get<Kelvro::CharacterPlatform>()) platform->SetEnabled(false);
    // Strapped in: only the helicopter moves the gunner.
    player.Get<RigidBody>()->locks = kLockPosition | kLockRotation;
    player.SetParent(helicopter, Keep::LocalPose);
}

Sequence BossManager::RunStep(BOSSSTATE target) {
    using enum BOSSSTATE;
    switch (target) {
        case SCENE: return Scene();
        case INTROCUTSCENE: return IntroCutscene();
        case HELICOPTER: return Helicopter();
        case SETUP: return Setup();
        case READY: return Ready();
        case GAMEPLAY: return Fight();
        case SUMMARY: return Summary();
        case SAVEME: return SaveMe();
        case OFF: break;
    }
    return Idle();
}

Sequence BossManager::Scene() {
    co_await SpawnPlayerAndAnnounce();
    // Hidden from here until Fight() shows it again, so the player cannot pause by this button
    // during the intro or the preparations.
    hudmanager->pauseBtn->SetActive(false);
    BuildLevel();
    co_await MergeInto("BUBBLE");
    DeleteCutscenes();
    // Testing skips the intro even when one is wanted.
    doChangeState(shouldShowCutScene && !isTesting ? BOSSSTATE::INTROCUTSCENE : BOSSSTATE::SETUP);
}

Sequence BossManager::IntroCutscene() {
    cutSceneManager->setupCutscene(CUTSCENESTATE::HELICOPTER, CUTSCENEENVIROMENT::BUBBLE, TakeCutSceneVariant());
    const Ref<Object> intro = cutSceneManager->generateSelectedCutscene();
    if (IsHelicopterCutscene(*intro)) {
        // Kept before the state changes, because Helicopter() reads it from the field. This branch
        // also leaves before a puppet is cast.
        heliIntro = intro;
        co_return doChangeState(BOSSSTATE::HELICOPTER);
    }
    CastPuppet(*playerGenerator, *intro);
    co_await WatchCutscene(self());
    doChangeState(BOSSSTATE::SETUP);
}

Sequence BossManager::Helicopter() {
    // The intro plays the same piece again; started together, the two do not echo.
    playIngameMusic();
    co_await WatchHelicopter(self(), heliIntro);
    doChangeState(BOSSSTATE::SETUP);
}

Sequence BossManager::Setup() {
    co_await EndOfFrame();
    levelController->setupLevel();
    PrepareFight(kFirstWave);
    BoardHelicopter();
    state = BOSSSTATE::SETUP;
    co_await EndOfFrame();
    doChangeState(BOSSSTATE::READY);
}

// The helicopter is moved before it is switched on, because HelicopterMovement measures its run
// from where the object stands at its start. The player is placed after that, when the helicopter
// is already at the marker.
void BossManager::BoardHelicopter() {
    const Object& marker = levelController->playerAI->object();
    helicopter->SetPosition(marker.position());
    helicopter->SetActive(true);
    PlacePlayer();
    Kelvro::ThirdPersonCamera& camera = *gameplayCamera->Get<Kelvro::ThirdPersonCamera>();
    // The view starts out along the marker's heading: a marker turned by 90 degrees gives a
    // Horizontal of 90.
    camera.Horizontal = marker.eulerAngles().y;
    camera.Vertical = kStartingPitch;
}

Sequence BossManager::Ready() {
    state = BOSSSTATE::READY;
    playerManager->enablePlayer();
    co_await Seconds(1);
    playerManager->doBossWeapon();
    co_await Seconds(0.2f);
    // The waves and the clock start about a second before the cover screen goes, so changing the
    // waits below changes how much of the fight passes unseen.
    StartWavesAndClock();
    co_await EndOfFrame();
    // The player's own inventory has meanwhile put the chosen gun back in hand.
    playerManager->doBossWeapon();
    co_await Seconds(1);
    coverScreen->SetActive(false);
    DeleteCutscenes();
    ShowCrosshair(true);
    doChangeState(BOSSSTATE::GAMEPLAY);
}

Sequence BossManager::Fight() {
    co_await Gameplay();
    // Counted from the moment Gameplay() returns, not from the start of this step.
    co_await Seconds(kSecondsWithoutPause);
    hudmanager->pauseBtn->SetActive(true);
}

void BossManager::ShowResult() {
    const bool isWon = allEnemiesDead();
    // The activity stores failure, so the result is turned round. Without an activities manager
    // only the report is made.
    if (const auto activities = Activity::ActivitiesManager::instance) activities->isActivityFailed = !isWon;
    ReportResult(isWon, getSelectedLevelReward());
}

void BossManager::SaveWin() {
    Activity::ActivityConstants::SetFirstHelicopterLevelCleared();
}

}  // namespace zv::Vantor
