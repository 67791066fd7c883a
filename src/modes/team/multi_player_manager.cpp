/*
 * Runs a team match as a chain of steps, each of which records its state and asks for the next
 * with `doChangeState`. Scene, optional cutscene, setup and ready lead to gameplay. The player's
 * death leads to the revive step, and `revivePlayer` leads back to gameplay. Kill reports raise
 * the scores and send in replacements until one team reaches `maxKillCount`, which brings on the
 * summary. From then on `IsOver` turns away late reports and late steps.
 */
#include "modes/team/multi_player_manager.h"

#include "combat/hud/gameplay_sound_manager.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/pickups/pickable_manager.h"
#include "combat/player/player_generator.h"
#include "combat/player/player_manager.h"
#include "combat/player/weapon_changer.h"
#include "combat/properties/character_properties_holder.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/data_holder.h"
#include "foundation/settings/level_constants.h"
#include "kit/actors/actor.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/control/third_person_controller.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "menus/team/multiplayer_mode_menus_controller.h"
#include "modes/team/team_manager.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "story/cutscenes/cut_scene_manager.h"
#include "story/cutscenes/puppets.h"
#include "story/helpers/level_helper_buttons_manager.h"
#include "story/level/level_controller.h"

namespace zv::Vantor {
namespace {

using namespace Kelvro;
using enum MULTIPLAYERSTATE;

constexpr float kSettleSeconds = 0.1f;
constexpr float kSecondsBeforeRespawn = 2;
constexpr float kFatalDamage = 5000;
/// In ten.
constexpr int kEmptyWeaponDrops = 5;
constexpr int kHealEffects = 2;

}  // namespace

void MultiPlayerManager::OnCreate() {
    // A second manager stops here, before it can launch or listen for the scene's unloading.
    if (instance) return Log::Info("A team match is running already");
    instance = self();
    isTesting = false;
    Launch();
    Scenes::unloaded().Add(*this, &MultiPlayerManager::ReleaseScene);
}

// Runs on scene unload and on destruction, whichever comes first. Clearing the flag lets the next
// match get past the check in `Scene`. The data holder may already be gone by then.
void MultiPlayerManager::ReleaseScene() {
    Scenes::unloaded().Remove(self());
    if (DataHolder::instance) DataHolder::instance->isMultiplayerSceneLoaded = false;
}

Sequence MultiPlayerManager::RunStep(MULTIPLAYERSTATE target) {
    switch (target) {
        case SCENE: return Scene();
        case INTROCUTSCENE: return IntroCutscene();
        case SETUP: return Setup();
        case READY: return Ready();
        // A request for gameplay can arrive after the match is decided; idling keeps it from
        // starting play again.
        case GAMEPLAY: return IsOver() ? Idle() : Gameplay();
        case SUMMARY: return Summary();
        case REVIVE: return Revive();
        case OFF: break;
    }
    return Idle();
}

Sequence MultiPlayerManager::Scene() {
    co_await EndOfFrame();
    playerGenerator->setupPlayer();
    // Tests and sets the flag in one go, so of two loads only the first builds the level. The flag
    // stays set until `ReleaseScene`.
    if (std::exchange(DataHolder::instance->isMultiplayerSceneLoaded, true)) {
        co_return Log::Info("The team match is being loaded already");
    }
    RurevurozEvadiziza::SendMultiplayerModeAnalytics(LevelStates::LEVEL_START);
    ResetTime();
    co_await EndOfFrame();
    state = SCENE;
    BuildLevel();
    co_await MergeInto("BUBBLE");
    DeleteCutscenes();
    doChangeState(shouldShowCutScene && !isTesting ? INTROCUTSCENE : SETUP);
}

Sequence MultiPlayerManager::IntroCutscene() {
    using namespace VantorCutScenes;
    state = INTROCUTSCENE;
    cutSceneManager->setupCutscene(CUTSCENESTATE::MULTIPLAYER, CUTSCENEENVIROMENT::BUBBLE);
    CastPuppet(*playerGenerator, *cutSceneManager->generateSelectedCutscene());
    co_await WatchCutscene(self());
    doChangeState(SETUP);
}

Sequence MultiPlayerManager::Setup() {
    state = SETUP;
    gameplay->SetActive(true);
    characterProperties->setupCharacterProperties(currentLevel->enemyHealth, currentLevel->enemyDamage);
    // Both lists must be filled before `Ready`, where `generateTeams` puts one bot on each point.
    teamManager->enemiesInLevel = levelController->enemyTeamAI;
    teamManager->playersInLevel = levelController->playerTeamAI;
    // Despite the name this covers both teams: `createCharacter` then removes the grenades from
    // green bots too.
    teamManager->canEnemyThrowGrenade = false;
    PlacePlayer();
    // Replaces the default of 30 before the HUD is set up and before any kill can be counted.
    maxKillCount = LevelSystem::LevelConstants::GetMultiplayerWinKillCount();
    hudmanager->setupMultiplayerHud();
    co_await Seconds(kSettleSeconds);
    DeleteCutscenes();
    doChangeState(READY);
}

Sequence MultiPlayerManager::Ready() {
    state = READY;
    gameplaySoundManager->playGoSound();
    playerManager->enablePlayer();
    co_await Seconds(kSettleSeconds);
    teamManager->generateTeams();
    co_await Seconds(kSettleSeconds);
    // The screen stays covered until the teams have been sent in and had a moment to settle.
    coverScreen->SetActive(false);
    co_await OfferPowerUp();
    // The offer can take a while, and the match may have gone to its summary in the meantime.
    if (!isInSummary()) doChangeState(GAMEPLAY);
}

Sequence MultiPlayerManager::Revive() {
    co_await Seconds(kSecondsBeforeRespawn);
    // The bots fight on during the two seconds, so the match may be decided before the player is
    // due back.
    if (IsOver()) co_return;
    // Time stays stopped under this owner until `revivePlayer` resumes it with the same one.
    Time::Stop(*this);
    StopRadio();
    state = REVIVE;
    ShowCrosshair(false);
    hudmanager->respawanSplash->doRespawnSplash();
}

void MultiPlayerManager::ShowResult() {
    TeamManager::turnOfAllNpc();
    hudmanager->object().Get<VantorUI::MultiplayerModeMenusController>()->btnGameOverOnClick(greenKill, redKill);
}

// A character on trial may replace the player between two lives.
void MultiPlayerManager::OnPlayerSpawned(Object& player) {
    player.Get<ThirdPersonController>()->AlwaysAim = true;
}

// `team` is the side of the fallen, so a red death scores for green. With a limit of 30 and green
// at 29, the next red death makes 30 and asks for the summary, and no replacement is sent. At 28
// it makes 29, a new red bot comes in and the HUD is refreshed.
void MultiPlayerManager::onCharacterKill(TEAM team, const Kill& kill) {
    if (IsOver()) return;
    if (team == TEAM::RED) {
        ScoreForGreen(kill);
    } else {
        ++redKill;
    }
    if (AreAllEnemiesDead()) {
        RequestSummary();
    } else {
        teamManager->generateTeamMember(team);
        hudmanager->setupMultiplayerHud();
    }
    // Stands outside the branch above so that the player's deciding kill is shown as well.
    if (kill.isKilledByPlayer) ShowKill(kill.isHeadShot);
}

// Any red death may leave a pickup and counts for the team; the personal counts rise only if the
// player made the kill.
void MultiPlayerManager::ScoreForGreen(const Kill& kill) {
    pickableManager->generatePickable(kill.position, currentLevel->haveWeaponPickables,
                                      currentLevel->haveHealthPickables, kEmptyWeaponDrops);
    ++greenKill;
    if (!kill.isKilledByPlayer) return;
    ++killedByPlayer;
    if (kill.isHeadShot) ++noOfHeadShots;
}

void MultiPlayerManager::onPlayerKill() {
    if (const auto helpers = LevelHelperButtonsManager::OnHud()) helpers->powerUpsPanel->SetActive(false);
    VibrationManager::TriggerHeavyImpact();
    // The panel is hidden and the phone shakes even after the match is decided, but the score no
    // longer moves.
    if (IsOver()) return;
    ++redKill;
    hudmanager->setupMultiplayerHud();
    // The player's death can decide the match: red going from 29 to 30 leads to the summary
    // instead of a new life.
    doChangeState(AreAllEnemiesDead() ? SUMMARY : REVIVE);
}

void MultiPlayerManager::revivePlayer() {
    Time::Resume(*this);
    // May bring in a different character, so the player and its motor are looked up only after
    // this call.
    playerGenerator->setupPlayer();
    playerManager->enablePlayer();
    player()->Get<WeaponChanger>()->SetSelectedWeapon();
    playerManager->getPlayerMotor()->Resurrect();
    // The player comes back on a random green spawn point, not where they fell.
    playerManager->setupPlayerRespawnLocaion(*teamManager->getRespawnLocation());
    playerManager->clearAllPaintOnPlayer();
    ShowCrosshair(true);
    hudmanager->ShowPlayerHealth(1);
    doChangeState(GAMEPLAY);
    // Runs after the move, so the effects appear at the new place. Both copies lie on the same
    // spot.
    for (int i = 0; i < kHealEffects; ++i) Instantiate(heal, Flat(playerPosition()), heal->rotation());
}

// The death reports do the counting.
void MultiPlayerManager::killAllAliveEnemies() {
    // The search runs once, before the loop. Each red death reported on the way may send in a
    // replacement through `onCharacterKill`.
    for (const Ref<FighterBrain>& brain : FindAll<FighterBrain>()) {
        const Ref<CharacterHealth> health = brain->object().Get<CharacterHealth>();
        if (!health || brain->object().Get<Actor>()->Side == kPlayerSide) continue;
        // Set before the damage, so that the death it causes is credited to the player as a
        // headshot.
        health->isKilledByPlayer = health->killedByHeadShoot = true;
        health->Deal(kFatalDamage);
    }
}

}  // namespace zv::Vantor
