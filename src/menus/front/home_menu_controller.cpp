/*
 * Runs the home menu: it greets the player with at most one popup, shows the offers that are
 * available, and leads to other menus or into play. OnCreate ties two advert rewards to their
 * handlers and reads the level that the play button will start, while OnEnable refreshes offers
 * and unlocks. The start button's animation and the entrances both wait for popups to close.
 */
#include "menus/front/home_menu_controller.h"

#include "engine/ui/motion.h"
#include "engine/ui/text.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/activity_constants.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/common_functionality.h"
#include "foundation/settings/daily_reward_constants.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "menus/common/level_start.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"
#include "services/service_settings.h"

namespace zv::VantorUI {
namespace {

namespace DailyRewardConstants = DailyReward::DailyRewardConstants;
namespace LevelConstants = LevelSystem::LevelConstants;
namespace WeaponsConstants = Weapons::WeaponsConstants;
using Activity::ActivitiesManager;

constexpr int kFreeCoins = 1000;

bool IsPopupOpen() {
    return PopupsManager::ActivePopup() != PopupStates::None;
}

void GiveStarterWeapon(const Weapons::ShootingWeaponInventory& weapons) {
    if (!WeaponsConstants::ShouldGiveDefaultWeaponFromHome()) return;
    WeaponsConstants::SetDefaultWeaponFromHomeGiven();
    // The starter is the first weapon in the inventory, so that list must not be empty and its
    // order matters.
    weapons.UnlockWeapon(weapons.weapons.front().weaponPrefName, true);
    // Day 3 counts as past and day 1 does not. The finished calendar is tested first, so the
    // current reward is not asked for once the last one is claimed.
    const bool isPastFirstDay =
        DailyRewardConstants::IsLastRewardClaimed() || DailyRewardConstants::GetCurrentRewardToClaim().day > 1;
    if (isPastFirstDay) DailyRewardConstants::UnlockDayReward(1);
}

void SettleUnlocks(const DataHolder& hub) {
    GiveStarterWeapon(*hub.weaponInventory);
    if (WeaponsConstants::IsAllWeaponsUnlocked(*hub.weaponInventory)) {
        WeaponsConstants::UnlockAllWeapons(*hub.weaponInventory);
    }
    if (hub.winsRequiredForMultiplayerModeUnlocking < LevelConstants::GetModeLatestLevelUnlocked(0)) {
        hub.levelInventory->multiplayerEpisode.SetIsLocked(false);
    }
}

}  // namespace

void HomeMenuController::OnCreate() {
    // These run when an advert has earned its reward, not when its button is tapped.
    RewardReceivers::Register(AdsRewards::Coins1000HomeMenu, HANDLER(self(), Add1000Coins));
    RewardReceivers::Register(AdsRewards::ActivityHomeMenu, HANDLER(self(), StartActivity));
    Welcome();

    lastUnlockedMode_ = LevelConstants::GetLastUnlockedMode();
    lastUnlockedLevel_ = lastUnlockedMode_->LatestUnlockedLevel();
    // Levels count from 0, so a latest level of 4 reads "LEVEL : 5".
    currentLevelText->text = fmt::format("LEVEL : {}", lastUnlockedLevel_ + 1);
}

// A due popup takes the place of both the launch popup and the interstitial. Without one, a newly
// loaded scene shows the launch popup after the game's start and asks for an interstitial
// otherwise.
void HomeMenuController::Welcome() {
    const bool hasGreeted = ShowDuePopup();
    // Read and cleared even when a popup has greeted, so that the next home menu in this scene is
    // not taken for a new arrival.
    const bool isSceneNew = std::exchange(SceneAndMenuManager::instance->isUISceneLoaded, false);
    if (!hasGreeted && !isSceneNew) return;

    // Cleared before the greeting is checked, so a launch that opened with a due popup does not
    // bring the launch popup up on a later visit.
    const bool isLaunch = std::exchange(*CommonFunctionality::IsFromLoadingScene, false);
    if (hasGreeted) return;
    isLaunch ? ShowPopup(PopupStates::PalletsWon) : RequestInterstitial();
}

// The order is the priority: daily reward, then rating, then play time. What loses out here is
// asked about again when the menu is next created. True if a popup was opened.
bool HomeMenuController::ShowDuePopup() {
    if (DataHolder::ShouldDisplayDailyRewardPopup()) {
        ShowPopupAtRest(PopupStates::DailyReward);
    } else if (DataHolder::instance->ShouldShowRateUsPopupOnHomeMenu()) {
        ShowPopup(PopupStates::RateUs);
    } else {
        return OfferPlayTimeRewards(object());
    }
    return true;
}

void HomeMenuController::OnEnable() {
    // Drops the mark that StartActivity leaves, so a level started later is not taken for an
    // activity from this menu.
    ActivitiesManager::instance->isActivityPlayedFromMainMenu = false;
    DataHolder::instance->introCutSceneIndexer = 0;
    ShowOffers();
    NoteSelectedCharacter();
    SettleUnlocks(*DataHolder::instance);
}

void HomeMenuController::ShowOffers() {
    const bool hasAdvert = PluginCallBackManager::instance && PluginCallBackManager::IsRewardedAdsAvailable();
    // Coins need both a loaded advert and a connection.
    Show(ButtonGetFreeCoins, hasAdvert && AdConstants::isInternetReachable());

    // Testing mode offers the activity without an advert, but not the coins.
    const bool offersActivity = hasAdvert || IsTestingMode();
    // The parent holds the whole offer, so hiding it hides every picture at once. There must be at
    // least one picture.
    Show(activityImages.front().imgGameobject->parent(), offersActivity);
    if (offersActivity) ShowActivityImage(activityImages, Activity::ActivityConstants::GetActivityHomeMenu());
}

void HomeMenuController::OnFrame() {
    // Undoes ShowPopupAtRest once the popup has gone; no other step has to switch the animation
    // back on.
    if (!IsPopupOpen()) btnStartAnimator->SetEnabled(true);
}

// Holds the start button still while the popup is up.
void HomeMenuController::ShowPopupAtRest(PopupStates popup) {
    btnStartAnimator->SetEnabled(false);
    ShowPopup(popup);
}

void HomeMenuController::btnStartOnClick() {
    // Asked for before the menu changes, because the request goes through the AdsCaller on this
    // screen, which the change switches off.
    RequestInterstitial();
    SetMenuToDisplay(MenuState::UI_ModeSelection);
    GameConstants::applyDeviceSettings();
    VibrationManager::TriggerHeavyImpact();
}

void HomeMenuController::btnGunsOnClick() {
    RequestInterstitial();
    // Noted before the weapon menu opens. It also replaces an earlier Story_Gift, on which
    // LevelStart would step to the next level.
    SceneAndMenuManager::instance->weaponsMenuCaller = MenuState::UI_Home;
    SetMenuToDisplay(MenuState::UI_WeaponSelection);
}

void HomeMenuController::btnPlayersOnClick() {
    RequestInterstitial();
    SceneAndMenuManager::instance->charactersMenuCaller = MenuState::UI_Home;
    SetMenuToDisplay(MenuState::UI_CharacterSelection);
}

void HomeMenuController::btnDailyRewardOnClick() {
    // The button opens the same popup as the greeting, but only while a reward is due; otherwise a
    // toast says why not.
    if (DataHolder::ShouldDisplayDailyRewardPopup()) return ShowPopupAtRest(PopupStates::DailyReward);
    const bool isCalendarOver = DailyRewardConstants::IsLastRewardClaimed();
    PluginCallBackManager::doToast(isCalendarOver ? "ALL DAILY REWARDS ARE CLAIMED" : "COME BACK TOMORROW", object());
}

void HomeMenuController::btnGameplayTimeRewardsOnClick() {
    RequestInterstitial();
    ShowPopup(PopupStates::GameplayTimeReward);
}

void HomeMenuController::btnMoreGamesOnClick() {
    OpenAddress(ServiceSettings::Get().moreGamesAddress);
}

// Pays before reporting and showing the popup, so the coins are already in the balance when it
// opens.
void HomeMenuController::Add1000Coins() {
    GameConstants::AddCoins(kFreeCoins);
    ReportAwarded(AdsRewards::Coins1000HomeMenu);
    ShowPopupAtRest(PopupStates::CoinsWon);
}

void HomeMenuController::StartActivity() {
    // Set before the popup opens, so that it is in place for whatever the popup starts. OnEnable
    // and LevelStart::Dispatch clear it.
    ActivitiesManager::instance->isActivityPlayedFromMainMenu = true;
    ShowPopup(PopupStates::Activity);
}

void HomeMenuController::Listener_PlayButton() {
    // Only the first tap passes, so a double tap cannot start two levels.
    if (!Commit()) return;
    // Once the story is finished there is no mission left to continue, so the button leads to a
    // team match.
    LevelConstants::AllStoryLevelPlayed() ? StartTeamMatch() : StartMission(lastUnlockedLevel_);
    DataHolder::instance->shouldShowAdOnLoadingScreen = true;
}

// Sets the mode alone; no level is chosen here, and the countdown menu takes over.
void HomeMenuController::StartTeamMatch() {
    LevelConstants::SetCurrentMode(LevelConstants::kTeamMode);
    SetMenuToDisplay(MenuState::UI_MultiplayerCountdown);
}

// Mode and level must be set before LevelStart::Start, which picks the scene or activity from the
// current level. `levelNo` counts from 0.
void HomeMenuController::StartMission(int levelNo) {
    LevelConstants::SetCurrentMode(lastUnlockedMode_);
    LevelConstants::SetCurrentLevel(levelNo);
    Close();
    LevelStart::Start();
}

void HomeMenuAnimationController::OnUpdate() {
    // Tries again each frame, so entrances do not play unseen behind a greeting popup.
    if (IsPopupOpen()) return;
    PlayEntrances(true);
    // Switches itself off after one run; the entrances play again only if it is enabled anew.
    SetEnabled(false);
}

void HomeMenuAnimationController::PlayEntrances(bool isPlaying) {
    // Includes entrances on parts that are switched off, so these are set as well.
    for (const Ref<ui::Entrance>& entrance : object().GetAllInTree<ui::Entrance>(Inactive::Include)) {
        entrance->SetEnabled(isPlaying);
    }
}

}  // namespace zv::VantorUI
