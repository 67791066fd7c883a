/*
 * Runs a cover level from the player's arrival to the result. A spawned player is converted,
 * shared through CoverLevelsNecessities and watched by the run manager, so that shared instance
 * must exist by then. Kills are counted a moment late, and a revive may ask for the next run. In
 * dragon mode the dragon's defeat ends the level, with rewards of its own.
 */
#include "cover/level/cover_manager.h"

#include "combat/controls/auto_fire.h"
#include "combat/hud/hud_manager.h"
#include "combat/player/player_manager.h"
#include "cover/enemy/enemy_parts.h"
#include "cover/level/cover_guests.h"
#include "cover/level/cover_levels_necessities.h"
#include "cover/level/npc_manager_for_cover_levels.h"
#include "cover/level/set_up_pieces.h"
#include "cover/player/player_follower_vcam_manager.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/episode.h"
#include "foundation/settings/activity_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "kit/health/character_health.h"
#include "kit/motor/character_motor.h"
#include "story/cutscenes/coins_chest_manager.h"

namespace zv::DrumelCoverSystem {
namespace {

using namespace Kelvro;
using Activity::ActivitiesManager;
namespace ActivityConstants = Activity::ActivityConstants;
namespace LevelConstants = LevelSystem::LevelConstants;

constexpr float kFatalDamage = 5000;
constexpr float kFatalDragonDamage = 15000;
constexpr int kDragonWinReward = 5000;
constexpr int kDragonDefeatReward = 2000;
/// Of the bubble arena, counted from 1.
constexpr int kFirstDragonLevel = 4;
constexpr float kSecondsBeforeChest = 1;
constexpr float kChestLeapsAfter = 1.8f;
constexpr Vec3 kFarAway{300};

}  // namespace

void CoverManager::OnCreate() {
    isTesting = false;
    // Set before Launch, so that whatever Launch sets going can already find the level.
    instance = self();
    Launch();
}

// The callers here use the result unchecked, so npcManager has to be of this type in a cover
// level.
Ref<NPCManagerForCoverLevels> CoverManager::batches() const {
    return npcManager.As<NPCManagerForCoverLevels>();
}

// Null outside dragon mode even if a dragon is set, so callers need only this one check.
Ref<DragonBoss> CoverManager::dragonBoss() const {
    return isDragonMode && dragon ? dragon->Get<DragonBoss>() : nullptr;
}

// The run manager sits on the object that blocks the player's input while active, so both the
// shared instance and its inputDisabler must be set before the first call.
Ref<PlayerFollowerVCamManager> CoverManager::Runs() {
    return CoverLevelsNecessities::instance->inputDisabler->Get<PlayerFollowerVCamManager>();
}

void CoverManager::OnPlayerSpawned(Object& player) {
    // Conversion comes first, because the run gate later looks for the cover route among the
    // player's components.
    characterSetupForCover->Convert(player);
    CoverLevelsNecessities::instance->player = player;
    Runs()->Watch(player);
}

void CoverManager::ShowControls(bool shown) {
    ShowHudPanel(shown);
    ShowCrosshair(shown);
}

// The pause menu brings the HUD back whether or not the player has the controls.
void CoverManager::OnResumed() {
    const bool isWatching = CoverLevelsNecessities::instance->isShowingLastNPCOfBatchDeathTransition;
    if (Runs()->IsRunUnderWay() || isWatching) ShowControls(false);
}

void CoverManager::onEnemyKill(const Kill& kill) {
    // The coroutine takes its kill by value, since it resumes after this call has returned and the
    // caller's reference may be gone.
    StartTask(HandleKill(kill));
}

// The wait lets everyone whom one blast knocks out choose a way to go before any of them is counted.
Sequence CoverManager::HandleKill(Kill kill) {
    co_await Milliseconds(1);
    npcManager->updateNpc(kill.position);
    CountKill(kill);
    ShowKill(kill.isHeadShot);
    // In dragon mode ArmLastKill is not even called, because there the end comes from the dragon
    // and not from a last rival.
    if (isDragonMode || !ArmLastKill()) co_return;
    isPlayerOnLastCover = true;
    if (const auto autoFire = player()->Get<Vantor::AutoFire>()) autoFire->enableLastKillOptionsChecking = false;
}

void CoverManager::onPlayerKill() {
    playerManager->getPlayerMotor()->canPlayerGetHit = false;
    LevelMode::onPlayerKill();
}

void CoverManager::revivePlayer() {
    SteppedMode::revivePlayer();
    playerManager->clearAllPaintOnPlayer();
    if (const Ref<DragonBoss> boss = dragonBoss()) boss->OnPlayerRevived();
    Runs()->ResumeAfterRevive();
    // If the batch was cleared while the player was down, no kill is left to call up the next one.
    // The request does nothing if a batch is alive or all enemies are dead.
    if (!isDragonMode && !IsAnyNpcAlive()) CoverLevelsNecessities::instance->RequestRun();
}

void CoverManager::killAllAliveEnemies() {
    for (const Ref<CharacterHealth>& health : HealthsOf<FighterBrainForEnemy>()) health->Deal(kFatalDamage);
    // The loop above reaches only holders of a FighterBrainForEnemy, so the dragon is dealt with
    // through its own health.
    const Ref<CharacterHealth> boss = isDragonMode && dragon ? dragon->Get<CharacterHealth>() : nullptr;
    if (boss) boss->Deal(kFatalDragonDamage);
}

bool CoverManager::IsAnyNpcAlive() {
    // A brain that has no motor counts as not alive.
    return std::ranges::any_of(FindAll<FighterCore>(),
                               [](const Ref<FighterCore>& brain) { return brain->motor() && brain->motor()->IsAlive; });
}

// Holds on level 4 while the latest unlocked level is still 3. Once that has moved on, a repeated
// win no longer counts, so this must be asked before the unlock is raised.
bool CoverManager::IsFirstDragonClear() const {
    return isDragonMode && allEnemiesDead() &&
           LevelConstants::GetCurrentMode()->modeCode == LevelSystem::ModeCode::Mode1 &&
           LevelConstants::GetCurrentLevel() == kFirstDragonLevel &&
           LevelConstants::GetCurrentModeLatestLevelUnlocked() == kFirstDragonLevel - 1;
}

float CoverManager::summaryDelay() const {
    return IsFirstDragonClear() ? kSecondsBeforeChest : LevelMode::summaryDelay();
}

void CoverManager::ShowResult() {
    SoundManager::setBgVolume(1);
    if (!isDragonMode) return LevelMode::ShowResult();

    const bool isWon = allEnemiesDead();
    if (ActivitiesManager::instance) ActivitiesManager::instance->isActivityFailed = !isWon;
    if (!isWon) return ReportResult(false, kDragonDefeatReward);
    // A win is worth 5000 either way: through the chest on the first clear, if one is set, and
    // otherwise through the plain report.
    IsFirstDragonClear() && coinsChestBox ? ShowCoinsChest() : ReportResult(true, kDragonWinReward);
}

void CoverManager::SaveWin() {
    if (!isDragonMode) return;
    ActivityConstants::SetFirstDragonLevelCleared();
    ActivityConstants::SetDragonLevelToNext();
}

void CoverManager::ShowCoinsChest() {
    // The stats are set here because this path does not go through ReportResult.
    LevelConstants::SetMissionStats(noOfHeadShots, killsByPlayer, kDragonWinReward, true);
    Object& prize = *Instantiate(coinsChestBox.Get(), dragon->position(), Euler(0, 180, 0));
    // The search includes inactive objects, as the prize is switched on only after its camera and
    // delay are set.
    CoinsChest::CoinsChestManager& chest = *prize.GetInTree<CoinsChest::CoinsChestManager>(Inactive::Include);
    // The chest's camera starts from the gameplay camera's pose, so the view does not jump when
    // one replaces the other.
    chest.onPlayerCamera->SetPose(gameplayCamera->position(), gameplayCamera->rotation());
    chest.delayBeforeAnimationStartUp = kChestLeapsAfter;
    prize.SetActive(true);
    gameplayCamera->SetActive(false);
}

void CoverManager::SetPalletsAmount(int amount) {
    namespace Pallets = Vantor::PalletsSystem::PalletsConstants;
    // With 30 held and 50 asked for, adding -30 leaves 0 and adding 50 then leaves 50.
    Pallets::AddPallets(-Pallets::GetCurrentPalletsCount());
    Pallets::AddPallets(amount);
}

void CoverManager::enableTesting() {
    for (const Ref<CharacterHealth>& health : HealthsOf<FighterBrainForEnemy>()) health->object().SetActive(false);
    LevelMode::enableTesting();
}

Sequence CoverManager::BanishEnemies() {
    co_await NextFrame();
    // The rivals are looked up after the wait, so those that appear during it are moved as well.
    for (const Ref<CharacterHealth>& health : HealthsOf<FighterBrainForEnemy>()) health->object().SetPosition(kFarAway);
}

bool CoverManager::IsLastEnemyDying() const {
    return npcManager->isLastEnemy();
}

bool CoverManager::IsLastOfBatchDying() const {
    return batches()->isLastAliveEnemyOfBatch();
}

bool CoverManager::ClaimSnake() {
    // A level without a snake pit answers false, just as a busy one does.
    const Ref<SnakePit> snakes = Find<SnakePit>();
    return snakes && snakes->ClaimSnake();
}

void CoverManager::FeedSnake(Object& character) {
    if (const Ref<SnakePit> snakes = Find<SnakePit>()) snakes->FeedSnake(character);
}

void CoverManager::AskForBalloonTransition() {
    CoverLevelsNecessities::instance->shouldShowBalloonEscapeTransition = true;
}

void CoverManager::OnDragonDefeated() {
    // This comes before the summary, because ShowResult tells a win from a defeat by
    // allEnemiesDead.
    batches()->SetAllEnmiesDead();
    RequestSummary();
}

}  // namespace zv::DrumelCoverSystem
