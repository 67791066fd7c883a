/*
 * Leads the player into a team match through a chain of screens driven by timers: the countdown
 * opens the line-up, the line-up opens the loading screen, and a full bar opens the match scene.
 * The map choice starts that chain and also offers to unlock everything for a number of watched
 * adverts. Each screen names the next one by its menu state, so the order lives in these methods.
 */
#include "menus/team/team_front_menus.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/audio/vibration_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/common_functionality.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/weapons_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/reward_receivers.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

constexpr float kSecondsPerCount = 1.5f;
constexpr float kLineUpSeconds = 8;
constexpr int kTeamSize = 4;
/// The share of the bar that fills in a second.
constexpr float kLoadingSpeed = 0.15f;

}  // namespace

// Three numbers of 1.5 seconds each make 4.5 seconds before the line-up opens.
Sequence MultiplayerCountDownScreenController::Count() {
    for (const char* number : {"3", "2", "1"}) {
        // Switched off and on, so that each number makes an entrance.
        Show(CountDown->object(), false);
        CountDown->text = number;
        Show(CountDown->object(), true);
        SoundManager::playsound(BulletShot);
        VibrationManager::TriggerHeavyImpact();
        co_await Seconds(kSecondsPerCount);
    }
    SetMenuToDisplay(MenuState::UI_MultiplayerTeamScreen);
}

void TeamSelectionMenuController::OnEnable() {
    // The players must be drawn before GetPlayer is asked for them.
    CommonFunctionality::SelectPlayersForTheGame();
    for (int i = 0; i < 2 * kTeamSize; ++i) {
        // Players are numbered from 1 and the lists from 0: i = 3 is player 4, the last of team 1,
        // and i = 4 is player 5, the first with the team 2 sprite. Names, Levels and Images each
        // need eight entries.
        const Player& player = CommonFunctionality::GetPlayer(i + 1);
        Names[i]->text = player.name;
        Levels[i]->text = fmt::format("{})", player.level);
        Images[i]->sprite = i < kTeamSize ? team1Sprite : team2Sprite;
    }
    CallAfter(kLineUpSeconds, [this] { SetMenuToDisplay(MenuState::UI_MultiplayerMapLoadingScreen); });
}

void MultiplayerMapLoadingScreenController::OnEnable() {
    // The match's own curtain uses this class too and must not bring up a second advert.
    if (!isForMultiplayerCoverScreen && AdController::instance) AdController::instance->ShowAd(AdType::INTERSTITIAL);
    KillToWinCount->text =
        fmt::format("<color=#6BD400><size=14>TEAM WITH {} KILLS WINS</size></color>\nUP TO 4 PLAYERS\nYOUR ARE A HERO",
                    LevelConstants::GetMultiplayerWinKillCount());
}

void MultiplayerMapLoadingScreenController::OnFrame() {
    if (isForMultiplayerCoverScreen) return;
    // At 0.15 a second the bar takes about 6.7 seconds to fill.
    if (currentAmount_ < 1) {
        currentAmount_ += kLoadingSpeed * Time::delta();
        LoadingBar->SetFill(currentAmount_);
    } else if (Commit()) {
        SceneAndMenuManager::OpenScene(GameScene::MULTIPLAYER);
    }
}

void MultiplayerEnvironmentSelectionMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::UnlockEverythingEnvironmentSelectionMenu, HANDLER(self(), UnlockEverything));
}

void MultiplayerEnvironmentSelectionMenuController::ShowOffer() {
    Write(AdsForEverythingUnlocking, DataHolder::GetWatchedAdsForEverythingLabelText());
    Show(ButtonUnlockAll, !DataHolder::ShouldDisableUnlockEveryThingButton());
}

void MultiplayerEnvironmentSelectionMenuController::btnEnvironmentOnClick() {
    RequestInterstitial();
    // Choosing a map ends a trial of all levels before the countdown begins.
    LevelConstants::SetUnlockAllLevelsOnTrail(false);
    SetMenuToDisplay(MenuState::UI_MultiplayerCountdown);
}

void MultiplayerEnvironmentSelectionMenuController::UnlockEverything() {
    // CountAdvert adds this advert and updates the label; until the goal is reached the method
    // stops here.
    if (!CountAdvert(kEverythingGoal, AdsForEverythingUnlocking)) return;
    DataHolder::instance->UnlockEverything();
    // Refreshed after the unlocking, so that the offer reflects the new state.
    ShowOffer();
    ShowPopup(PopupStates::UnlockEverything);
}

void MultiplayerEnvironmentSelectionMenuController::DependentUnlocking() {
    (kAllWeaponsGoal.Watched() < kAllLevelsGoal.Watched() ? kAllWeaponsGoal : kAllLevelsGoal).Increment();
    const bool hasLevels = kAllLevelsGoal.IsReached();
    const bool hasWeapons = kAllWeaponsGoal.IsReached();
    if (hasLevels) LevelConstants::UnlockAllLevels();
    if (hasWeapons) Weapons::WeaponsConstants::UnlockAllWeapons(*DataHolder::instance->weaponInventory);
    ShowOffer();
    if (hasLevels && hasWeapons) ShowPopup(PopupStates::UnlockEverything);
}

}  // namespace zv::VantorUI
