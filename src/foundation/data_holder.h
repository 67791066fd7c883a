#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/catalogue/gameplay_time_reward.h"
#include "foundation/tunables.h"
#include "services/adverts/ad_kinds.h"

namespace zv::Characters {
struct ShootingCharacter;
class ShootingCharacterInventory;
}  // namespace zv::Characters
namespace zv::Kelvro {
class Actor;
}
namespace zv::LevelSystem {
struct Episode;
struct Level;
struct LevelInventory;
}  // namespace zv::LevelSystem
namespace zv::Weapons {
struct ShootingWeapon;
class ShootingWeaponInventory;
}  // namespace zv::Weapons

namespace zv {

class Animator;

/// A component that can hold the enemies still; the HUD's level helpers are one.
class EnemyFreezer {
public:
    /// Set by the component when it is created.
    static inline Ref<EnemyFreezer> current;

    virtual bool isFreezingEnemies() const = 0;
};

/// The hub that lives for the whole run: catalogues, tunables, the current selection, and what menus and modes hand to
/// each other. Nothing in it is saved. Its static functions may be called when there is no hub.
class DataHolder : public Behaviour<DataHolder>, public Tunables {
public:
    static inline Ref<DataHolder> instance;

    // The catalogues own their entries, so pointers to entries are good for the whole run.
    std::shared_ptr<Weapons::ShootingWeaponInventory> weaponInventory;
    std::shared_ptr<Characters::ShootingCharacterInventory> characterInventory;
    std::shared_ptr<LevelSystem::LevelInventory> levelInventory;
    const Weapons::ShootingWeapon* currentWeapon = nullptr;
    const Characters::ShootingCharacter* currentCharacter = nullptr;
    /// `LevelConstants` keeps these two in step with the current mode and level.
    const LevelSystem::Episode* currentEpisode = nullptr;
    const LevelSystem::Level* currentLevel = nullptr;

    /// Where a team match was started from, so that its menus can return there.
    const LevelSystem::Episode* modeMultiplayerPlayedFrom = nullptr;
    bool isMultiplayerPlayedFromPopup = false;
    bool isMultiplayerSceneLoaded = false;

    /// Cleared after a rewarded advert, which spares the player the next loading screen's interstitial.
    bool shouldShowAdOnLoadingScreen = true;
    bool shouldShowOpenAds = false;
    bool shouldShowOfferPopup = true;
    bool shouldShowRateUsPopupOnHomeMenu = false;
    /// The mode menu goes to level selection instead of straight into play.
    bool shouldShowLevelsMenu = true;

    bool shouldDisplayInstructionCutScene = true;
    int cutSceneVariantNo = 0;
    int introCutSceneIndexer = 0;
    int celebrationNo = 1;

    int gameplayTimeInSeconds = 0;
    GameplayTimeRewards gameplayTimeRewards;
    bool isGameplayTimeMenuCalledAutomatically = false;
    /// Levels finished since launch, as the win menu counts them.
    int levelsPlayedThisSession = 0;
    /// Levels played since launch, as their controllers count them.
    int levelPlayedNo = 0;

    int currentPalletsCount = 0;
    int palletsAmountToGiveOnPopup = 0;
    int mazeLevelCurrentNPCNumber = 0;

    // The items lent for one level.
    const Weapons::ShootingWeapon* currentTrailWeapon = nullptr;
    const Characters::ShootingCharacter* currentTrailCharacter = nullptr;
    bool isTrailWeaponInProgress = false;
    bool isTrailCharacterInProgress = false;
    bool hasWatchedAdForTrial = false;
    /// `levelPlayedNo` when the trial was taken.
    int tiralBoughtForMultiplayerNo = 0;

    /// The power-up looks of the running level, which add and remove themselves.
    std::vector<Ref<Component>> AllpowerUpStateSetters;
    bool powerUpMenuClosed = false;

    static int TunableOr(int Tunables::*tunable, int withoutHub) {
        return instance ? (*instance).*tunable : withoutHub;
    }
    /// Copies the fetched remote values into the tunables, and stops at one that is unreadable.
    void updateLocalVariables();
    /// The remote difficulty of a level of the episode with that `name`, or null.
    const LevelDifficultyData* FindDifficulty(std::string_view episodeName, int levelIndex) const;
    /// Logs the remote difficulty in the form of its key.
    void createJson() const;

    /// Shows an advert, unless one was asked for within the last second. `None` keeps the reward that the dispatcher
    /// already holds, and no menu keeps its toast where it was. The second always passes in real time.
    void ShowAd(AdType adType, bool waitRealtime = false, bool sendAdClickAnalytics = false,
                Ref<Object> overrideMenuForToast = {}, AdsRewards rewardedAdFor = AdsRewards::None);
    /// The usual request of a button: a rewarded advert, reported as clicked, with any toast over `menu`.
    static void RequestReward(AdsRewards reward, Ref<Object> menu);

    static bool ShouldShowAdsButtons();
    /// Asking is what unlocks the team matches, so it is true only once.
    bool ShouldShowMultiplayerUnlockedPopup();
    bool ShouldDisplayRateUsPopup() const;
    /// True at most once a launch.
    bool ShouldShowRateUsPopupOnHomeMenu() { return std::exchange(shouldShowRateUsPopupOnHomeMenu, false); }
    static bool CheckRateUsForHomeMenu();
    static bool ShouldDisplayDailyRewardPopup();
    /// The play-time rewards wait to be asked for.
    static constexpr bool ShouldDislpayGameplayTimeRewardPopup() { return false; }

    static bool ShouldDisableUnlockEveryThingButton();
    static bool IsWatchedAdsForUnlockingEverythingMaxLimitReached();
    static std::string GetWatchedAdsForEverythingLabelText();
    void UnlockEverything();
    bool IsEverythingUnlocked() const;

    int WeaponsCount() const;
    int CharactersCount() const;
    float GiftFillPercentPerLevel() const { return 100.0f / static_cast<float>(levelsWinCountForGift); }
    void SetIsTrailWeaponInProgress(bool inProgress);
    void SetGameplayTimeRewards() { gameplayTimeRewards = MakeGameplayTimeRewards(); }

    /// False for an enemy of side 0 while the freeze power-up runs.
    static bool IsAIMovementAllowed(Ref<Kelvro::Actor> actor);
    static void KillAllEnemies();
    static Ref<Object> PlayerInGame();
    /// Restarts every layer's state and clears the triggers.
    static void ResetAnimator(Ref<Animator> animator);

    /// Calls after that much real time, whatever has become of the scene.
    SequenceId DelayedFunctionCall(float waitTime, std::function<void()> functionToCall);

private:
    void OnCreate() override;
    void ApplyDeveloperSwitches();
    void CountLaunch();

    bool enableAd_ = true;
};

/// Waits that much real time, then calls.
Sequence DelayedFunctionCaller(float waitTime, std::function<void()> functionToCall);

}  // namespace zv
