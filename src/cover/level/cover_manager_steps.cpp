// A cover level from the load of its scene to the start of the fight.

#include "combat/hud/gameplay_sound_manager.h"
#include "combat/player/player_manager.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/level/cover_manager.h"
#include "cover/level/set_up_pieces.h"
#include "cover/player/ai_waypoints_for_player.h"
#include "cover/player/player_follower_vcam_manager.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/data_holder.h"
#include "foundation/settings/activity_constants.h"
#include "foundation/settings/level_constants.h"
#include "kit/health/character_health.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/cutscenes/puppets.h"
#include "story/level/level_controller.h"

namespace zv::DrumelCoverSystem {
namespace {

using namespace VantorCutScenes;
using Activity::ActivitiesManager;

constexpr float kSettleSeconds = 1;
// Not read from the cutscene itself, so a change in that cutscene's length has to be carried over
// here by hand.
constexpr float kDragonCutsceneSeconds = 14.2f;
constexpr float kSetUpSeconds = 0.1f;
constexpr float kReadySeconds = 0.6f;
constexpr float kDragonMusicVolume = 0.3f;
constexpr float kFirstDragonHealth = 5000;

}  // namespace

// GAMEPLAY runs Fight, which wraps the inherited Gameplay so that the first run is ordered from
// here.
Sequence CoverManager::RunStep(COVERSTATES target) {
    switch (target) {
        case COVERSTATES::SCENE: return Scene();
        case COVERSTATES::INTROCUTSCENE: return IntroCutscene();
        case COVERSTATES::BOSSINTROCUTSCENE: return BossIntroCutscene();
        case COVERSTATES::DRAGONCUTSCENE: return DragonCutscene();
        case COVERSTATES::SETUP: return Setup();
        case COVERSTATES::READY: return Ready();
        case COVERSTATES::GAMEPLAY: return Fight();
        case COVERSTATES::SUMMARY: return Summary();
        // OFF and SAVEME have no step of their own and end up here.
        default: return Idle();
    }
}

Sequence CoverManager::Scene() {
    co_await EndOfFrame();
    AnnounceStart();
    co_await EndOfFrame();
    playerGenerator->setupPlayer();
    BuildLevel();
    if (DataHolder::instance) shouldShowCutScene = DataHolder::instance->shouldDisplayInstructionCutScene;
    ApplyTutorialGate();

    if (!isDragonMode) prepareSetPieces();
    const std::string surroundings = isDragonMode ? "BUBBLE" : "ENV1";
    co_await MergeInto(surroundings);
    if (isDragonMode) SoundManager::setBgVolume(kDragonMusicVolume);
    levelController->setupLevel();
    co_await Seconds(kSettleSeconds);

    // Baked after the surroundings have been merged in, the level set up and a second has passed,
    // so that the walkable surface takes in what they brought. A level without a NavSurface skips
    // this.
    if (const Ref<NavSurface> ground = levelHolder->Get<NavSurface>()) ground->Bake();
    if (const Ref<AIWaypointsForPlayer> route = levelController->playerAI->waypointsForPlayer) {
        currentAIWaypointsForPlayer = Instantiate(route->object())->Get<AIWaypointsForPlayer>();
    }
    co_await Seconds(kSettleSeconds);
    // Cleared before the opening step is chosen, since that step may generate a cutscene that has
    // to stay until it has been watched.
    if (!isDragonMode) DeleteCutscenes();
    doChangeState(OpeningStep());
}

// Dragon and boss levels force the cutscene on, whatever Scene has read, but isTesting overrules
// both. A boss level with the flag false gets BOSSINTROCUTSCENE; the same level under test goes to
// SETUP. A dragon level is never taken for a boss level, because isBoss needs isDragonMode to be
// false.
COVERSTATES CoverManager::OpeningStep() {
    const bool isBoss = !isDragonMode && LevelSystem::LevelConstants::IsCurrentLevelBossMission();
    if (isDragonMode || isBoss) shouldShowCutScene = true;
    if (isTesting || !shouldShowCutScene) return COVERSTATES::SETUP;
    if (isDragonMode) return COVERSTATES::DRAGONCUTSCENE;
    return isBoss ? COVERSTATES::BOSSINTROCUTSCENE : COVERSTATES::INTROCUTSCENE;
}

Sequence CoverManager::IntroCutscene() {
    cutSceneManager->setupCutscene(CUTSCENESTATE::COVER, CUTSCENEENVIROMENT::DUST, TakeCutSceneVariant());
    const Ref<Object> intro = cutSceneManager->generateSelectedCutscene();
    // An intro that fades itself out asks for the set-up on its own, in time with its fade.
    const bool endsItself = intro->Get<InitialPosition>() != nullptr;
    CastPuppet(*playerGenerator, *intro);
    co_await WatchCutscene(self());
    // For an intro with an InitialPosition the change comes from its EndCutScene, 1.5 seconds
    // before the timeline ends, and a request from here would be a second one.
    if (!endsItself) doChangeState(COVERSTATES::SETUP);
}

Sequence CoverManager::BossIntroCutscene() {
    cutSceneManager->setupCutscene(CUTSCENESTATE::COVERBOSS, CUTSCENEENVIROMENT::DUST);
    cutSceneManager->generateSelectedCutscene();
    co_await WatchCutscene(self(), 0);
    doChangeState(COVERSTATES::SETUP);
}

Sequence CoverManager::DragonCutscene() {
    dragonCutScene->SetActive(true);
    gameplay->SetActive(false);
    coverScreen->SetActive(false);
    co_await Seconds(kDragonCutsceneSeconds);
    SoundManager::stopalleffect();
    doChangeState(COVERSTATES::SETUP);
}

Sequence CoverManager::Setup() {
    // The level is set up once, whoever asks.
    if (std::exchange(isSetUp_, true)) co_return;
    ShowControls(false);
    if (isDragonMode) PrepareDragonFight();
    PrepareFight(1);
    if (JoystickWalkRegion) JoystickWalkRegion->SetActive(false);
    // A level with no route, or with an empty one, leaves the playerAI object where it stands;
    // reading Waypoints[0] depends on this test.
    if (currentAIWaypointsForPlayer && !currentAIWaypointsForPlayer->Waypoints.empty()) {
        const Kelvro::Waypoint& start = currentAIWaypointsForPlayer->Waypoints[0];
        levelController->playerAI->object().SetPosition(start.Position);
        Runs()->FrameStart(start);
    }
    PlacePlayer();
    co_await Seconds(kSetUpSeconds);
    state = COVERSTATES::SETUP;
    doChangeState(COVERSTATES::READY);
}

void CoverManager::PrepareDragonFight() const {
    for (const Ref<Object>& cover : FindAllTagged("Gameplay/Cover")) cover->SetActive(false);
    for (const Ref<Object>& hurdle : FindAllTagged("Gameplay/DisableHurdleCollider")) {
        // Only the colliders go, so a hurdle stays in the scene but no longer blocks.
        for (const Ref<Collider>& collider : hurdle->GetAll<Collider>()) collider->SetEnabled(false);
    }
    Kelvro::CharacterHealth& health = *dragon->Get<Kelvro::CharacterHealth>();
    // Until the first dragon level has been cleared, the dragon's own health is replaced by 5000.
    // The halving below comes after this, so a reduced first fight starts at 2500 of 2500.
    if (!Activity::ActivityConstants::IsFirstDragonLevelCleared())
        health.Health = health.MaxHealth = kFirstDragonHealth;
    // The exchange clears the request as it is read, so it weakens one fight and not the next.
    if (ActivitiesManager::instance && std::exchange(ActivitiesManager::instance->shouldReduceDragonHealth, false)) {
        health.Health /= 2;
        health.MaxHealth /= 2;
    }
}

Sequence CoverManager::Ready() {
    gameplaySoundManager->playGoSound();
    playerManager->enablePlayer();
    co_await Seconds(kReadySeconds);
    coverScreen->SetActive(false);
    if (isDragonMode) {
        // In a test the cutscene was never switched on, yet it is removed here all the same. The
        // dragon, switched off since the load, appears only now, after the cover screen has gone.
        Destroy(dragonCutScene);
        dragon->SetActive(true);
    } else {
        DeleteCutscenes();
    }
    state = COVERSTATES::READY;
    doChangeState(COVERSTATES::GAMEPLAY);
}

// A revive comes back here too, and must not start a run of its own.
Sequence CoverManager::Fight() {
    co_await Gameplay();
    if (!std::exchange(hasSetOff_, true)) CoverLevelsNecessities::instance->RequestRun();
}

}  // namespace zv::DrumelCoverSystem
