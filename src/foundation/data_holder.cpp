/*
 * Sets the hub up at launch and answers the questions that menus and modes put to it. Answers are
 * worked out on each call from the settings namespaces, to which the hub adds its tunable
 * thresholds and catalogues. Creation has to come first: it publishes `instance`, applies the
 * developer switches and only then picks the current weapon and character. Static functions that
 * use the hub or the running mode test for it and have an answer for when there is none.
 */
#include "foundation/data_holder.h"

#include "engine/animation/animator.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/daily_reward_constants.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "kit/actors/actor.h"

namespace zv {
namespace {

namespace CharacterConstant = Characters::CharacterConstant;
namespace DailyRewardConstants = DailyReward::DailyRewardConstants;
namespace LevelConstants = LevelSystem::LevelConstants;
namespace PalletsConstants = Vantor::PalletsSystem::PalletsConstants;
namespace WeaponsConstants = Weapons::WeaponsConstants;

constexpr float kTimeRewardsDelay = 1;
constexpr int kEndlessPallets = 1'000'000;
constexpr int kFreezableSide = 0;

void UnlockCampaign() {
    LevelConstants::UnlockAllLevels();
    LevelConstants::SetAllArenasUnlocked();
}

}  // namespace

void DataHolder::OnCreate() {
    KeepAcrossScenes(object());
    // Set before the steps below, so that code they reach can already find the hub.
    instance = this;
    ApplyDeveloperSwitches();

    currentPalletsCount = PalletsConstants::GetCurrentPalletsCount();
    currentWeapon = weaponInventory->GetSelectedWeapon();
    currentCharacter = characterInventory->GetSelectedCharacter();
    CallAfter(kTimeRewardsDelay, &DataHolder::SetGameplayTimeRewards);

    CountLaunch();
    // What the last run's result menu had no time to pay.
    GameConstants::PayOwedCoins();
    if (LevelConstants::HasCompletedOneLevel()) LevelConstants::GetMode(0)->SetIsLocked(false);
}

// Runs at every launch while the switches are set, so an `addCoinsinitially` of 500 adds 500 each
// time, not once.
void DataHolder::ApplyDeveloperSwitches() {
    if (disableAds) AdConstants::disableAds();
    if (addCoinsinitially > 0) GameConstants::AddCoins(addCoinsinitially);
    if (unlockAllLevels) UnlockCampaign();
    if (unlockAllWeapons) WeaponsConstants::UnlockAllWeapons(*weaponInventory);
    if (unlockAllCharacters) CharacterConstant::UnlockAllCharacters(*characterInventory);
}

void DataHolder::CountLaunch() {
    // Counted before the rate-us check, which therefore includes this launch: a count that goes
    // from 1 to 2 is even and asks for the popup, the next launch does not.
    GameConstants::IncreaseUserNoOfTimesGamePlayed();
    shouldShowRateUsPopupOnHomeMenu = CheckRateUsForHomeMenu();
    PalletsConstants::AddPallets(palletsRewardOnGameStart);
}

// The index counts from 0: with five entries, 4 finds the last and 5 gives null. The result points
// into `episodeDifficultyDatas`, so do not keep it past a change of that list.
const LevelDifficultyData* DataHolder::FindDifficulty(std::string_view episodeName, int levelIndex) const {
    const auto episode = std::ranges::find(episodeDifficultyDatas, episodeName, &EpisodeDifficultyData::episodeName);
    if (episode == episodeDifficultyDatas.end() || levelIndex >= std::ssize(episode->levelDifficultyDatas))
        return nullptr;
    return &episode->levelDifficultyDatas[levelIndex];
}

void DataHolder::createJson() const {
    Log::Info("{}", JsonUtilityOverride::ToJson(episodeDifficultyDatas, true));
}

bool DataHolder::ShouldShowAdsButtons() {
    return instance &&
           LevelConstants::GetLevelWonCountForAdsButtonDisplay() >= instance->levelWinCountForAdsButtonActivation;
}

bool DataHolder::ShouldShowMultiplayerUnlockedPopup() {
    const LevelSystem::Episode& teamMatches = levelInventory->multiplayerEpisode;
    if (LevelConstants::GetCurrentLevel() < winsRequiredForMultiplayerModeUnlocking) return false;
    // Both must hold, so an episode that was unlocked by another route gets no popup.
    if (!teamMatches.IsLocked() || LevelConstants::IsMultiplayerUnlockedPopupDisplayed()) return false;
    teamMatches.SetIsLocked(false);
    LevelConstants::SetMultiplayerUnlockedPopupDisplayed();
    return true;
}

bool DataHolder::ShouldDisplayRateUsPopup() const {
    if (GameConstants::HasUserRatedApp()) return false;
    const bool isOnSecondLevel = currentEpisode == LevelConstants::GetMode(0) &&
                                 currentEpisode->LatestUnlockedLevel() == 1 &&
                                 LevelConstants::GetCurrentLevel0Based() == 1;
    if (isOnSecondLevel && !LevelConstants::isMultiplayerUnlocked()) return true;
    // With a tunable of 3 this is true after 3, 6 and 9 levels. The test for more than 0 is needed
    // because 0 % 3 is 0 as well, which would ask before anything was played.
    return levelsPlayedThisSession > 0 && levelsPlayedThisSession % levelsToPlayForSummaryRateUsPopup == 0;
}

bool DataHolder::CheckRateUsForHomeMenu() {
    return !GameConstants::HasUserRatedApp() && GameConstants::GetUserNoOfTimesGamePlayed() % 2 == 0;
}

// No saved time counts as never claimed and shows the popup, while an unreadable one is logged and
// shows nothing. Otherwise more than 24 hours must have passed: after a claim at 10:00, exactly
// 10:00 the next day is still too early.
bool DataHolder::ShouldDisplayDailyRewardPopup() {
    if (DailyRewardConstants::IsLastRewardClaimed()) return false;
    const std::string saved = DailyRewardConstants::GetLastRewardClaimTime();
    if (saved.empty()) return true;
    const std::optional<Time::WallTime> claimed = DailyRewardConstants::ParseClaimTime(saved);
    if (!claimed) Log::Warning("The last daily reward's time cannot be read: {}", saved);
    return claimed && Time::wallClock() - *claimed > std::chrono::days(1);
}

// Also true while the advert buttons are still held back by the win count. Characters and arenas
// play no part here, unlike in `IsEverythingUnlocked`.
bool DataHolder::ShouldDisableUnlockEveryThingButton() {
    if (!instance) return false;
    const bool ownsAll =
        LevelConstants::IsAllLevelsUnlocked() && WeaponsConstants::IsAllWeaponsUnlocked(*instance->weaponInventory);
    return ownsAll || !ShouldShowAdsButtons();
}

bool DataHolder::IsWatchedAdsForUnlockingEverythingMaxLimitReached() {
    return kEverythingGoal.IsReached();
}
std::string DataHolder::GetWatchedAdsForEverythingLabelText() {
    return kEverythingGoal.LabelText();
}

void DataHolder::UnlockEverything() {
    UnlockCampaign();
    WeaponsConstants::UnlockAllWeapons(*weaponInventory);
    CharacterConstant::UnlockAllCharacters(*characterInventory);
    AdConstants::disableAds();
    // Zeroed first so that the total ends at `kEndlessPallets` whatever the player had: 250
    // pallets become 1,000,000, not 1,000,250, and a second call adds nothing.
    PalletsConstants::SetCurrentPalletsCount(0);
    PalletsConstants::AddPallets(kEndlessPallets);
}

bool DataHolder::IsEverythingUnlocked() const {
    return LevelConstants::isMultiplayerUnlocked() && LevelConstants::IsAllLevelsUnlocked() &&
           LevelConstants::AreAllArenasUnlocked() && WeaponsConstants::IsAllWeaponsUnlocked(*weaponInventory) &&
           CharacterConstant::IsAllCharactersUnlocked(*characterInventory) && !AdConstants::shouldDisplayAds();
}

int DataHolder::WeaponsCount() const {
    return static_cast<int>(weaponInventory->weapons.size());
}
int DataHolder::CharactersCount() const {
    return static_cast<int>(characterInventory->characters.size());
}

void DataHolder::SetIsTrailWeaponInProgress(bool inProgress) {
    // `std::exchange` stores the new value and returns the old one, so only a real change is
    // logged.
    if (std::exchange(isTrailWeaponInProgress, inProgress) != inProgress)
        Log::Info("IsTrailWeaponInProgress {}", inProgress);
}

bool DataHolder::IsAIMovementAllowed(Ref<Kelvro::Actor> actor) {
    const Ref<EnemyFreezer> freezer = EnemyFreezer::current;
    // The order guards the reads: a missing actor or freezer settles the answer before either is
    // used.
    return !actor || actor->Side != kFreezableSide || !freezer || !freezer->isFreezingEnemies();
}

void DataHolder::KillAllEnemies() {
    if (const Ref<ModeManager> mode = RunningMode()) mode->killAllAliveEnemies();
}

// Callers must expect null, both outside a running mode and in `FlagProtection`.
Ref<Object> DataHolder::PlayerInGame() {
    return RunningMode() && !IsRunning(ModeKind::FlagProtection) ? RunningMode()->player() : nullptr;
}

void DataHolder::ResetAnimator(Ref<Animator> animator) {
    if (!animator) return;
    animator->RestartStates();
    animator->ResetAllTriggers();
}

SequenceId DataHolder::DelayedFunctionCall(float waitTime, std::function<void()> functionToCall) {
    // The sequence belongs to the hub, which is kept across scenes, so whatever the function
    // captures must still be usable after a scene change.
    return StartSequence(DelayedFunctionCaller(waitTime, std::move(functionToCall)));
}

// The function is taken by value because the coroutine outlives the call; a reference could dangle
// after the first wait.
Sequence DelayedFunctionCaller(float waitTime, std::function<void()> functionToCall) {
    co_await RealSeconds(waitTime);
    functionToCall();
}

}  // namespace zv
