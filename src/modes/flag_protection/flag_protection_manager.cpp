/*
 * Runs a defence level as a chain of coroutine steps, in which the set-up steps ask for the next
 * one through doChangeState: build the level, place and arm the player, show an optional intro,
 * start the waves. After that, kills drive the play: each one updates the danger zone, the score
 * and the wave count, and the last of a wave brings either the next wave or the summary. When the
 * flag falls, a revive is offered if one is left; otherwise the summary follows. The spawner
 * reaches the mode through its static instance, so that must be set before rivals appear.
 */
#include "modes/flag_protection/flag_protection_manager.h"

#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/looks/npc_customization.h"
#include "combat/player/player_generator.h"
#include "combat/player/player_manager.h"
#include "engine/core/random.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/activities_manager.h"
#include "foundation/campaign/level_ai.h"
#include "foundation/data_holder.h"
#include "foundation/screens/game_controls_controller.h"
#include "kit/actors/actor.h"
#include "kit/ai/brain/fighter_brain.h"
#include "kit/ai/parts/ai_movement.h"
#include "kit/ai/parts/ai_waypoints.h"
#include "kit/camera/third_person_camera.h"
#include "kit/control/third_person_input.h"
#include "kit/health/character_health.h"
#include "modes/flag_protection/flag_zones.h"
#include "story/level/level_controller.h"

namespace zv::Activity::FlagProtection {
namespace {

using namespace Kelvro;
using enum FLAGPROTECTIONSTATE;
using LevelSystem::LevelAI;

constexpr int kCoinsPerKill = 50;
constexpr int kCoinsPerHeadShot = 250;
constexpr int kCoinsForTakingPart = 1500;
constexpr float kFatalDamage = 5000;
constexpr float kSecondsToSettle = 1;
constexpr float kSecondsToArm = 0.2f;
constexpr float kSecondsBeforeRevive = 1.5f;
/// How far from the flag's foot a rival's goal may lie, on each axis.
constexpr float kGoalScatter = 1.1f;

// The list is complete before a caller acts on it, so whatever a kill sets off, such as a new
// wave, can't disturb the caller's loop or add rivals to it.
std::vector<Ref<Object>> LivingRivals() {
    std::vector<Ref<Object>> rivals;
    for (const Ref<FighterCore>& brain : FindAll<FighterCore>()) {
        const Ref<CharacterHealth> health = brain->object().Get<CharacterHealth>();
        if (health && health->Health > 0) rivals.push_back(brain->object());
    }
    return rivals;
}

}  // namespace

void FlagProtectionManager::OnCreate() {
    // Set before Launch, because the spawner and the flag's zones find the mode through it.
    instance = this;
    isTesting = false;
    Launch();
}

void FlagProtectionManager::playIngameMusic() {
    SoundManager::PlayBossMusic();
}

Sequence FlagProtectionManager::RunStep(FLAGPROTECTIONSTATE target) {
    switch (target) {
        case SCENE: return Scene();
        case SETUP: return Setup();
        case HELICOPTER: return Helicopter();
        case READY: return Ready();
        case GAMEPLAY: return Gameplay();
        case SUMMARY: return Summary();
        case SAVEME: return AskToRevive();
        case OFF: break;
    }
    return Idle();
}

Sequence FlagProtectionManager::Scene() {
    playerGenerator->setupPlayer();
    co_await EndOfFrame();
    BuildLevel();
    co_await EndOfFrame();
    co_await MergeInto("BUBBLE");
    doChangeState(SETUP);
}

void FlagProtectionManager::OnPlayerSpawned(Object& player) {
    // Only a parking spot: Setup places the player once Scene has built the level.
    player.SetPosition(kWaitingPlace);
    // The rivals are to look for the flag, not for the player.
    player.Get<Actor>()->SetEnabled(false);
    player.Get<ThirdPersonInput>()->initalWalkTime = 0;
}

Sequence FlagProtectionManager::Setup() {
    if (const Ref<Object> stadium = FindTagged("Gameplay/Bubble")) stadium->SetLocalScale(Vec3(1));
    PrepareFight(NPCManagerFlagProtection::kWaveSize);
    PlacePlayer();
    // Read after PlacePlayer, so that the camera starts out facing the way the player has just
    // been turned.
    gameplayCamera->Get<ThirdPersonCamera>()->Horizontal = Yaw(player()->forward());
    ShowHudPanel(false);
    ShowCrosshair(false);
    state = SETUP;
    co_await EndOfFrame();
    doChangeState(HELICOPTER);
}

Sequence FlagProtectionManager::Helicopter() {
    co_await EndOfFrame();
    playerManager->enablePlayer();
    co_await Seconds(kSecondsToSettle);
    playerManager->doBossWeapon();
    co_await Seconds(kSecondsToArm);
    // The cover stays up while the player is enabled, settles for 1 second and gets 0.2 more after
    // the weapon call, so about 1.2 seconds of preparation stay out of sight.
    coverScreen->SetActive(false);
    state = HELICOPTER;
    if (shouldShowCutScene && !isTesting) co_await WatchIntro();
    ShowHudPanel(true);
    failIndicator->EnableIndicator();
    ShowCrosshair(true);
    playerManager->doBossWeapon();
    doChangeState(READY);
}

Sequence FlagProtectionManager::WatchIntro() {
    gameplayCamera->SetActive(false);
    heliIntro->SetActive(true);
    co_await Seconds(kIntroSeconds);
    gameplayCamera->SetActive(true);
    // The gameplay camera is back on by now. With the object destroyed, the intro can't be played
    // a second time by this manager.
    Destroy(heliIntro);
}

Sequence FlagProtectionManager::Ready() {
    state = READY;
    StartWavesAndClock();
    co_await EndOfFrame();
    doChangeState(GAMEPLAY);
}

// Unlike the other modes' step, it leaves the player standing: it is the flag that has fallen.
Sequence FlagProtectionManager::AskToRevive() {
    StopRadio();
    // The exchange claims the state and tells whether it was claimed before. A second request
    // during the wait below finds SAVEME and ends here, so a single offer is made.
    if (std::exchange(state, SAVEME) == SAVEME) co_return;
    ShowCrosshair(false);
    ShowHudPanel(false);
    co_await Seconds(kSecondsBeforeRevive);
    // The exchange spends the revive as it tests it: the first time canRevive is true, becomes
    // false and the offer appears; if it is still false next time, the summary follows. Without a
    // uiLink the test stops early and the revive is not spent.
    if (!hudmanager->uiLink || !std::exchange(canRevive, false)) co_return RequestSummary();
    hudmanager->uiLink->btnSaveMeOnClick();
}

// With 5 kills by the player and 2 headshots this gives 5 * 50 + 2 * 250 + 1500 = 2250 coins. A
// headshot by the player earns both amounts, 300 in all.
int FlagProtectionManager::getSelectedLevelReward() const {
    return killsByPlayer * kCoinsPerKill + noOfHeadShots * kCoinsPerHeadShot + kCoinsForTakingPart;
}

void FlagProtectionManager::ShowResult() {
    // The outcome depends on the rivals alone: a summary that comes while some are left counts as
    // a failed activity. After a win the marker lingers in its safe colour, after a defeat it goes
    // at once.
    const bool isWon = allEnemiesDead();
    isWon ? failIndicator->SetDanagerZoneCleared(true) : failIndicator->DisableIndicator();
    ActivitiesManager::instance->isActivityFailed = !isWon;
    ReportResult(isWon, getSelectedLevelReward());
}

void FlagProtectionManager::onEnemyKill(const Kill& kill) {
    failIndicator->CheckNPCInDanagerZone(kill.victim);
    // This counts the kill and may bring out the next wave, so the enemy counter is refreshed
    // after it.
    npcManager->updateNpc(kill.position);
    hudmanager->enemyCounter->updateEnemyCounter(npcManager->currentEnemyNumber);
    if (kill.isHeadShot) ++noOfHeadShots;
    if (kill.isKilledByPlayer) ++killsByPlayer;
    ShowKill(kill.isHeadShot);
}

// Undoes the defeat at the flag: the zone forgets its rivals, the marker shows again and the
// rivals return to their markers. The detectors are opened last, when the rival who reached the
// flag has been moved away from it.
void FlagProtectionManager::revivePlayer() {
    SteppedMode::revivePlayer();
    failIndicator->SetDanagerZoneCleared(false);
    failIndicator->EnableIndicator();
    EnableAllAliveEnemiesMovement();
    for (const auto& detector : FindAll<FlagCaptureDetector>()) detector->isSummaryCalled = false;
}

void FlagProtectionManager::OnPaused() {
    failIndicator->DisableIndicator();
}

void FlagProtectionManager::OnResumed() {
    failIndicator->EnableIndicator();
}

void FlagProtectionManager::killAllAliveEnemies() {
    for (const Ref<Object>& rival : LivingRivals()) killEnemy(*rival);
}

void FlagProtectionManager::killEnemy(Object& enemy) {
    enemy.Get<CharacterHealth>()->Deal(kFatalDamage);
}

void FlagProtectionManager::DisableAllAliveEnemiesMovement() {
    for (const Ref<Object>& rival : LivingRivals()) rival->Get<Mover>()->SetEnabled(false);
}

void FlagProtectionManager::EnableAllAliveEnemiesMovement() {
    std::size_t marker = 0;
    for (const Ref<Object>& rival : LivingRivals()) {
        // Markers are given out from the first one, in the order the rivals are found, not by
        // where each came from: three survivors of the second wave go to markers 0, 1 and 2. Each
        // rival was made from a marker of its own, so there are enough; `at` would throw if not.
        rival->SetPosition(npcManager->Enemies.at(marker++)->object().position());
        // A mover that was switched off has forgotten its order, so each is given it again.
        if (const Ref<FighterBrain> brain = rival->Get<FighterBrain>()) {
            // Movement may be disallowed for this actor, so a brain's mover follows that answer
            // instead of simply being switched on.
            rival->Get<Mover>()->SetEnabled(DataHolder::IsAIMovementAllowed(rival->Get<Actor>()));
            brain->Hunt();
        } else {
            rival->Get<Mover>()->SetEnabled(true);
            rival->Get<RouteWalker>()->ToStartVisitingWaypoints();
        }
    }
}

// Runs after each kill but acts only when the wave is down. With batches of 4 and 10 markers, the
// waves have 4, 4 and 2 rivals: the index check in the loop cuts the last one short. Confetti
// needs a real death, so a call that CountKill does not take for one can still bring the next wave
// without it.
void NPCManagerFlagProtection::updateNpc(Vec3 position) {
    const bool isFromNPCDeath = CountKill(position);
    if (aliveNPC > 0) return;
    FlagProtectionManager& mode = *FlagProtectionManager::instance;
    if (isFromNPCDeath) mode.waveEndCelebration->StartCelebration(position);
    if (areAllEnmiesDead()) return mode.RequestSummary();
    for (int i = 0; i < numberOfNPCInBatch && currentNPCIndex < std::ssize(Enemies); ++i) generateNPC();
}

void NPCManagerFlagProtection::generateNPC() {
    Object& npc = *createNPC(*Enemies[currentNPCIndex]);
    // Goal, grenade and looks are set before SetActive, so the rival has them when it wakes. The
    // counts change before `spawned` is raised, so its listeners see this rival included.
    setNPCTargetPosition(npc);
    setupNpcGrenade(npc);
    if (const auto suits = FlagProtectionManager::instance->zavozOderNPCCustomization) suits->setupNpcTexture(npc);
    npc.SetActive(true);
    ++aliveNPC;
    ++currentNPCIndex;
    spawned(npc);
}

Ref<Object> NPCManagerFlagProtection::createNPC(const LevelAI& marker) const {
    const Object& place = marker.object();
    if (marker.characterType != LevelSystem::CHARACTERTYPE::NONSTATICAI) {
        return Instantiate(npcPrefab, place.position(), place.rotation());
    }
    // The marker's route is copied, so each walker has its own. The walker starts at the route's
    // first point, not at the marker, and takes only its rotation from the marker; `at(0)` throws
    // on a route without points.
    const Ref<RouteWalker> route =
        Instantiate(marker.wayPointsForEnemy.As<RouteWalker>()->object())->Get<RouteWalker>();
    const Ref<Object> npc = Instantiate(routeNpcPrefab, route->Waypoints.at(0).Position, place.rotation());
    npc->Get<CharacterHealth>()->movementWayPoint = route;
    npc->Get<RouteWalker>()->Waypoints = route->Waypoints;
    return npc;
}

void NPCManagerFlagProtection::setNPCTargetPosition(Object& npc) {
    // Spreads the goals so that a wave doesn't crowd onto one point. Each offset runs from 0 to
    // 1.1 in x and z, so a goal lies at most about 1.56 from the flag's foot. Route walkers have
    // no FighterBrain and keep to their waypoints.
    const Vec3 scatter{Random().Range(0.0f, kGoalScatter), 0, Random().Range(0.0f, kGoalScatter)};
    if (const Ref<FighterBrain> brain = npc.Get<FighterBrain>()) {
        brain->Start.Position = FlagProtectionManager::instance->flag->position() + scatter;
    }
}

}  // namespace zv::Activity::FlagProtection
