/*
 * Runs the settings, privacy and exit menus, three controllers that share no state of their own.
 * Settings reads and writes the sound and vibration choices in GameConstants and redraws its
 * switches from there; its two unlock handlers wait for enough adverts. Privacy accepts as soon as
 * it is enabled, gives a new player the starting items and goes home. Exit quits, returns home, or
 * passes on a star rating.
 */
#include "menus/front/small_menus.h"

#include "engine/core/world.h"
#include "engine/platform/device.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/catalogue/weapon_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/settings/common_functionality.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"
#include "services/service_settings.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

constexpr int kStartingCoins = 100;

// Sets both faces on each call, so exactly one of them shows whatever the button looked like
// before.
void ShowSwitch(const Object& button, bool isOn) {
    Show(button.child(0), !isOn);
    Show(button.child(1), isOn);
}

// Unlocks whatever weapon and character are current in the hub, so both must be set by then. The
// coins are added to the total, and nothing here checks for an earlier gift: a second call would
// add another 100.
void GiveStartingItems() {
    const DataHolder& hub = *DataHolder::instance;
    hub.weaponInventory->UnlockWeapon(hub.currentWeapon->weaponPrefName, true);
    hub.characterInventory->UnlockCharacter(*hub.currentCharacter, true);
    GameConstants::AddCoins(kStartingCoins);
}

void RegisterInvitations() {
    namespace Text = NotificationMessage;
    for (const std::string_view text :
         {Text::DailyReward, Text::General, Text::MultiplayerMission, Text::MultiplayerMode, Text::NormalMission,
          Text::RedSectorHuntMode, Text::SnowHuntMode}) {
        CommonFunctionality::SetNotificationMessage(text, false);
    }
}

}  // namespace

// The handlers belong to two separate adverts, one counted towards the levels and one towards the
// arenas.
void SettingsMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::UnlockAllLevelsSettingsMenu, HANDLER(self(), UnlockAllLevels));
    RewardReceivers::Register(AdsRewards::UnlockAllArenasSettingsMenu, HANDLER(self(), UnlockAllArenas));
}

void SettingsMenuController::setupTestingButtons() const {
    Show(testingButtons, IsTestingMode());
}

void SettingsMenuController::OnEnable() {
    ShowSwitches();
    // The advert controller may be absent, for which the menu just goes without a banner.
    if (AdController::instance) AdController::instance->ShowBannerAd(BannerAdTypes::BANNER);
    setupTestingButtons();
    RequestInterstitial();
    // The offer sells every level, so its counter tells the adverts watched towards them, and it goes once they are
    // had, even while an arena is still locked.
    Write(AdsForLevelsUnlocking, LevelConstants::GetWatchedAdsForLevelsLabelText());
    Show(ButtonUnlockAllLevels, !LevelConstants::ShouldDisableUnlockAllArenasButton(true) &&
                                    !LevelConstants::ShouldDisableUnlockAllLevelsButton(true));
}

void SettingsMenuController::OnClosed() {
    if (AdController::instance) AdController::instance->HideBannerAd(BannerAdTypes::NATIVE);
}

// Draws from the stored settings, not from the press, so a click handler must store its change
// before calling this.
void SettingsMenuController::ShowSwitches() {
    ShowSwitch(*ButtonSound, GameConstants::isSoundOn());
    ShowSwitch(*ButtonVibration, GameConstants::isVibrationOn());
}

void SettingsMenuController::btnSoundOnClick() {
    GameConstants::setSound(!GameConstants::isSoundOn());
    ShowSwitches();
    // Called whichever way the switch went, and after the new setting is stored.
    SoundManager::PlayMenuMusic();
}

void SettingsMenuController::btnVibrationOnClick() {
    GameConstants::setVibration(!GameConstants::isVibrationOn());
    ShowSwitches();
}

void SettingsMenuController::btnPrivacyPolicyOnClick() {
    OpenAddress(ServiceSettings::Get().privacyPolicyAddress);
}

// Does nothing but count until CountAdvert returns true. The offer is then hidden directly; the
// next OnEnable works out its visibility from the stored progress.
void SettingsMenuController::UnlockAllLevels() {
    if (!CountAdvert(kAllLevelsGoal, AdsForLevelsUnlocking)) return;
    LevelConstants::UnlockAllLevels();
    ShowPopup(PopupStates::UnlockAllLevels);
    Show(ButtonUnlockAllLevels, false);
}

// The arenas have their own goal. Reaching it hides the same button, because that offer shows only
// while both an arena and a level are still locked.
void SettingsMenuController::UnlockAllArenas() {
    // This menu shows no counter of the arenas.
    if (!CountAdvert(kAllArenasGoal)) return;
    LevelConstants::SetAllArenasUnlocked();
    SoundManager::playsound(LoadSound("unlock"));
    Show(ButtonUnlockAllLevels, false);
}

// Also called by OnEnable, so no press is needed. Commit stands before Accept so that a refused
// call gives out no items or coins.
void PrivacyPolicyMenuController::btnAcceptOnClick() {
    if (!Commit()) return;
    Accept();
    SetMenuToDisplay(MenuState::UI_Home);
}

// Static and free of any menu, so it can run without this controller. It has no guard against
// being repeated; the caller must see to it that a player is accepted once.
void PrivacyPolicyMenuController::Accept() {
    GameConstants::SetPrivacyPolicyAccepted();
    GiveStartingItems();
    RegisterInvitations();
}

void PrivacyPolicyMenuController::btnPrivacyPolicyOnClick() {
    OpenAddress(ServiceSettings::Get().privacyPolicyAddress);
}

void ExitMenuController::btnYesOnClick() {
    World::current().RequestQuit();
}

void ExitMenuController::btnStarOnClick(int starNo) {
    // The rating receives the star first, whether or not the plugin manager exists. The native
    // popup follows only when Rate returns true and the manager is there.
    if (rating.Rate(starNo) && PluginCallBackManager::instance) PluginCallBackManager::ShowNativeRateUsPopup();
}

// Opens the store page and then leaves for the home menu by the same way as the No button.
void ExitMenuController::btnRateUsOrThanksOnClick() {
    OpenAddress(ServiceSettings::Get().storePageAddress);
    btnNoOnClick();
}

}  // namespace zv::VantorUI
