/*
 * Freezes a running level while a pause menu is open, then resumes it or leaves it for a restart,
 * another screen or the next level. `Pause` stops time in the menu's own name; `Leave` releases
 * that stop and takes the one `Commit`, so a second press on a way out does nothing. The unlock
 * offers keep handlers registered from creation and count adverts towards a goal, whereas skipping
 * a level sets callbacks for a single request and clears them afterwards. A separate panel types
 * out an instruction.
 */
#include "menus/level/pause_menus.h"

#include "combat/combat_mode.h"
#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "combat/player/player_manager.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/data_holder.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/weapons_constants.h"
#include "kit/camera/crosshair.h"
#include "menus/common/level_start.h"
#include "menus/team/team_match_menus.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

constexpr float kInstructionReadSeconds = 1;

bool IsMachineGunLevel() {
    return IsRunning(ModeKind::RoofTop, ModeKind::FlagProtection);
}

// Brings back what the pause and the HUD took away. `OnResumed` comes last, so the mode finds its
// camera and panel already showing.
void Resume(ModeManager& mode) {
    if (IsMachineGunLevel()) Vantor::CombatMode::Running()->playerManager->doBossWeapon();
    // The flag run gives its crosshair back after a countdown of its own.
    if (mode.crosshair && mode.kind() != ModeKind::FlagCapture) mode.crosshair->SetEnabled(true);
    Show(mode.gameplayCamera, true);
    Show(mode.hudPanel(), true);
    mode.OnResumed();
}

}  // namespace

void PlayLevelMusic() {
    IsMachineGunLevel() ? SoundManager::PlayBossMusic() : SoundManager::PlayInGameMusic();
}

void PausingMenu::Pause() {
    // Time stops before the mode is looked up, so play freezes even when there is no mode to
    // notify.
    Time::Stop(*this);
    const Ref<ModeManager> mode = RunningMode();
    if (!mode) return;
    if (mode->crosshair) mode->crosshair->SetEnabled(false);
    mode->OnPaused();
}

bool PausingMenu::Leave() {
    // Released before the commitment is tested, so time is let go even when this returns false.
    // `OnClosed` does the same for a menu that closes without passing through here.
    Time::Resume(*this);
    return Commit();
}

void PausingMenu::btnResumeOnClick() {
    if (!Leave()) return;
    Close();
    if (AdController::instance) AdController::instance->ShowAd(AdType::INTERSTITIAL);
    if (const Ref<ModeManager> mode = RunningMode()) Resume(*mode);
    PlayLevelMusic();
    // The counterpart of the result splash, which turns listening on as it hides the play camera.
    // Here that camera is showing again.
    SoundManager::SetListening(false);
    const Ref<Vantor::HudManager> hud = Vantor::HudManager::instance;
    if (hud && hud->enemyActionUI) hud->enemyActionUI->setupEnemyActions();
}

void PauseMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::UnlockAllLevelsPauseMenu, HANDLER(self(), UnlockAllLevels));
    RewardReceivers::Register(AdsRewards::UnlockAllWeaponsPauseMenu, HANDLER(self(), UnlockAllWeapons));
}

void PauseMenuController::OnEnable() {
    Pause();
    ShowOffers();
}

void PauseMenuController::ShowOffers() {
    // Runs on opening and again after a goal is reached, so an offer that has just been used up
    // disappears and the counters are current.
    Show(btnSkip, !LevelConstants::GetCurrentMode()->IsLastLevelUnlocked());
    Show(btnUnlockAllLevels, !LevelConstants::ShouldDisableUnlockAllLevelsButton(true));
    Write(lblAllLevelsCount, kAllLevelsGoal.LabelText());
    Show(btnUnlockAllWeapons,
         DataHolder::ShouldShowAdsButtons() && !Weapons::WeaponsConstants::ShouldDisableUnlockAllWeaponsButton());
    Write(lblAllWeaponsCount, kAllWeaponsGoal.LabelText());
}

void PauseMenuController::btnRestartOnClick() {
    if (Leave()) isFromActivity ? LevelStart::ReplayActivity() : LevelStart::Replay();
}

void PauseMenuController::btnHomeOnClick() {
    if (!Leave()) return;
    if (!isFromActivity) RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_PAUSE_LEFT);
    SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_Home, true);
}

void PauseMenuController::btnChangeCharacterOnclick() {
    if (!Leave()) return;
    RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_PAUSE_LEFT);
    SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_CharacterSelection, true);
}

void PauseMenuController::BtnSkipToNextLevel() {
    // One handler serves both outcomes other than the reward: it clears the callbacks and leaves
    // the menu open. The callbacks are set before the request so that they are in place when it is
    // answered.
    const Handler<> giveUp = HANDLER(self(), UnSubAllAdEvnets);
    PluginCallBackManager::SetRewardCallbacks(HANDLER(self(), UnlockNextLevel), giveUp, giveUp);
    DataHolder::RequestReward(AdsRewards::UnlockNextLevelPauseMenu, object());
}

void PauseMenuController::UnlockNextLevel() {
    // Takes `Commit` directly and not `Leave`, so time stays stopped until `StartMission` closes
    // the menu and `OnClosed` releases it.
    if (!Commit()) return;
    Log::Info("The level was skipped from the pause menu");
    DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    // While the advert buttons are still held back, a skipped level counts towards showing them,
    // just as a win does.
    if (!DataHolder::ShouldShowAdsButtons()) LevelConstants::IncreaseLevelWonCountForAdsButtonDisplay();
    LevelConstants::SkipLevel();
    UnSubAllAdEvnets();
    // Read after `SkipLevel`, so that it includes any level which that call has just opened.
    StartMission(LevelConstants::GetCurrentModeLatestLevelUnlocked());
}

void PauseMenuController::UnSubAllAdEvnets() {
    PluginCallBackManager::ClearRewardCallbacks();
}

void PauseMenuController::StartMission(int levelNo) {
    LevelConstants::SetCurrentLevel(levelNo);
    Close();
    LevelStart::Start();
}

void PauseMenuController::UnlockAllLevels() {
    // False until enough adverts have been counted; before that only the counter moves.
    if (!CountAdvert(kAllLevelsGoal, lblAllLevelsCount)) return;
    LevelConstants::UnlockAllLevels();
    ShowOffers();
    ShowPopup(PopupStates::UnlockAllLevels);
}

void PauseMenuController::UnlockAllWeapons() {
    if (!CountAdvert(kAllWeaponsGoal, lblAllWeaponsCount)) return;
    Weapons::WeaponsConstants::UnlockAllWeapons(*DataHolder::instance->weaponInventory);
    ShowOffers();
    ShowPopup(PopupStates::UnlockAllWeapons);
}

void MultiplayerPauseMenuController::btnLeaveRoomOnClick() {
    if (!Leave()) return;
    RurevurozEvadiziza::SendMultiplayerModeAnalytics(LevelStates::LEVEL_PAUSE_LEFT);
    LeaveTeamMatch();
}

Sequence InstructionCutSceneMenuController::Instruct() {
    co_await TypeOut(Instruction, instruct);
    // Leaves the finished text up for a second before the panel goes.
    co_await RealSeconds(kInstructionReadSeconds);
    object().SetActive(false);
}

}  // namespace zv::VantorUI
