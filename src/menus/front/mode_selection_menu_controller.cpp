/*
 * Shows one card per mode, marks the locked and the last played ones, and leads from a pressed
 * card into its mode. OnEnable applies the initial unlocks, then draws offers and locks and starts
 * the pulse of the selected card. A press on a locked card only explains the lock; an open one
 * becomes the current mode and goes to the team countdown, the level grid or the character menu.
 * Rewarded adverts come back through the handlers registered in OnCreate. ModeCompletionTracker
 * works apart from this and fills a card's progress bar whenever it is enabled.
 */
#include "menus/front/mode_selection_menu_controller.h"

#include "engine/core/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/level_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;
using LevelConstants::kTeamMode;

constexpr float kScrollDelay = 0.01f;
// The pulse shrinks the card to 95% and back; halfway, at amount 0.5, the scale is 0.975.
constexpr float kPulseScale = 0.95f;
constexpr TweenSettings kPulse{.seconds = 1, .ease = Ease::Linear, .loop = TweenLoop::PingPong, .realTime = true};

// Team matches are kept apart from the story episodes in the level inventory, so this is the one
// place that tells them apart by number. Any other mode must be one that GetMode knows, as its
// result is dereferenced unchecked.
const LevelSystem::Episode& EpisodeOf(int mode) {
    return mode == kTeamMode ? DataHolder::instance->levelInventory->multiplayerEpisode
                             : *LevelConstants::GetMode(mode);
}

}  // namespace

void ModeSelectionMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::UnlockAllArenasModeSelectionMenu, HANDLER(self(), UnlockAllArenas));
    RewardReceivers::Register(AdsRewards::UnlockAllLevelsModeSelectionMenu, HANDLER(self(), UnlockAllLevels));
    RewardReceivers::Register(AdsRewards::TryAnyLevelModeSelectionMenu, HANDLER(self(), UnlockAllLevelsOnTrial));
}

void ModeSelectionMenuController::OnEnable() {
    DataHolder& hub = *DataHolder::instance;
    Show(testingButtons, IsTestingMode());
    // The unlocks come before ShowLocks, which reads them. The first episode is opened on each
    // visit, and ExplainLock relies on that.
    if (hub.isMultiplayerModeUnlockedInitially) EpisodeOf(kTeamMode).SetIsLocked(false);
    EpisodeOf(0).SetIsLocked(false);

    // Set silently because OnShowLevelsMenuToggle flips the stored value instead of reading the
    // toggle. If showing the stored value here raised that handler, it would invert the player's
    // choice.
    showLevelsMenuToggle->SetOnSilently(hub.shouldShowLevelsMenu);
    ShowOffers();
    ShowLocks();
    // The value indexes modeCards, so it is forced into range: -1 becomes card 0. modeCards must
    // hold a card for each mode up to and including kTeamMode.
    const int selected = std::clamp(LevelConstants::LatestAdvancedModePlayed(), 0, kTeamMode);
    StartSequence(HighlightCard(modeCards[selected].self_GO));
    hub.shouldDisplayInstructionCutScene = true;
}

void ModeSelectionMenuController::ShowOffers() {
    Write(AdsForLevelsUnlocking, LevelConstants::GetWatchedAdsForArenasLabelText());
    Show(ButtonUnlockAllLevels, !LevelConstants::ShouldDisableUnlockAllArenasButton(true));
    Show(ButtonTryAnyLevel, !LevelConstants::ShouldDisableTryAnyLevelButton(true));
}

// Safe to repeat after an unlock, as it reads each lock afresh. The selected sprite wins over the
// locked one. A label is moved to the centre line, x = 0, when its card is open or selected;
// otherwise it keeps the position it has, beside the lock.
void ModeSelectionMenuController::ShowLocks() {
    for (int mode = 0; mode <= kTeamMode; ++mode) {
        const modeCard& card = modeCards[mode];
        const bool isLocked = EpisodeOf(mode).IsLocked();
        const bool isSelected = mode == LevelConstants::LatestAdvancedModePlayed();
        card.modeLock->SetActive(isLocked);
        card.self_GO->Get<ui::Image>()->sprite = isSelected ? selectedSprite : isLocked ? lockedSprite : normalSprite;
        if (isSelected || !isLocked) card.modeLabel->position.x = 0;
    }
}

Sequence ModeSelectionMenuController::HighlightCard(Ref<Object> card) {
    // The pulse loops without end, so it is started as a sequence of its own; waiting for it here
    // would keep Reveal from being reached. The card is captured by value because the pulse
    // outlives this method.
    StartSequence(Tween(kPulse, [card](float amount) {
        const float scale = Lerp(1.0f, kPulseScale, amount);
        card->SetLocalScale({scale, scale, 1});
    }));
    co_await Seconds(kScrollDelay);
    scrollRectButtons->Reveal(*card->Get<ui::Frame>());
}

// The lock is checked before Commit, so a press on a locked card does not commit the menu to
// leaving. SetCurrentMode must precede IsMultiplayerMode, which asks about the current mode, and
// OpenStoryMode, which fetches the episode from it.
void ModeSelectionMenuController::btnModeOnClick(int mode) {
    if (EpisodeOf(mode).IsLocked()) return ExplainLock(mode);
    if (!Commit()) return;
    LevelConstants::SetCurrentMode(mode);
    LevelConstants::IsMultiplayerMode() ? SceneAndMenuManager::OpenMenu(MenuState::UI_MultiplayerCountdown)
                                        : OpenStoryMode();
}

// The story message names the episode before the locked one: for mode 2 that is mode 1. Mode 0
// would have no predecessor, but OnEnable unlocks it, so it does not get here.
void ModeSelectionMenuController::ExplainLock(int mode) {
    const DataHolder& hub = *DataHolder::instance;
    const bool isTeamCard = mode == kTeamMode;
    RurevurozEvadiziza::SendLockedModeClickedAnalytics(isTeamCard ? "Multiplayer Episode" : EpisodeOf(mode).name);
    SoundManager::playsound(LoadSound("denied"));
    PluginCallBackManager::doToast(
        isTeamCard ? fmt::format("COMPLETE {} LEVELS OF ANY ARENA TO UNLOCK THIS MODE",
                                 hub.winsRequiredForMultiplayerModeUnlocking)
                   : fmt::format("COMPLETE {}  LEVELS OF {} TO UNLOCK THIS MODE", hub.winsRequiredForNextModeUnlocking,
                                 EpisodeOf(mode - 1).episodeName),
        object());
}

// Expects the caller to have committed and set the mode. With the levels menu switched off, the
// level is chosen here instead of by the player.
void ModeSelectionMenuController::OpenStoryMode() {
    Close();
    if (DataHolder::instance->shouldShowLevelsMenu) {
        return SceneAndMenuManager::OpenMenuAfterLoadingScreen(MenuState::UI_MissionSelection);
    }
    const LevelSystem::Episode& episode = *LevelConstants::GetCurrentMode();
    // The latest unlocked level may lie past the end of a finished episode: 10 with a last index
    // of 9 gives 9, so the last level is played again.
    LevelConstants::SetCurrentLevel(std::min(episode.LatestUnlockedLevel(), episode.MaxNoOfLevels0Based()));
    // The character menu leads on into the level only when nobody else has asked for it.
    SceneAndMenuManager::instance->charactersMenuCaller = MenuState::None;
    SceneAndMenuManager::OpenMenuAfterLoadingScreen(MenuState::UI_CharacterSelection);
}

void ModeSelectionMenuController::OnShowLevelsMenuToggle() {
    DataHolder::instance->shouldShowLevelsMenu = !DataHolder::instance->shouldShowLevelsMenu;
}

// Straight to the advert controller, without the hub's one-second gate and loading overlay.
void ModeSelectionMenuController::btnUnlockAllArenasOnClick() {
    constexpr AdsRewards kReward = AdsRewards::UnlockAllArenasModeSelectionMenu;
    // The press is reported even when no advert can follow because one of the two services is
    // absent.
    RurevurozEvadiziza::SendRewardAdClickedAnalytics(ToText(kReward));
    const Ref<PluginCallBackManager> dispatcher = PluginCallBackManager::instance;
    if (!dispatcher || !AdController::instance) return;
    // ShowAd is told only the kind of advert, so the menu and the reward are noted on the
    // dispatcher before the call.
    dispatcher->CurrentMenu = object();
    dispatcher->CurrentReward = kReward;
    AdController::instance->ShowAd(AdType::REWARDED);
}

// Each rewarded advert is reported, but the unlock and its own report wait until CountAdvert
// returns true. The arenas are unlocked before ShowLocks and ShowOffers, which read the new state.
void ModeSelectionMenuController::UnlockAllArenas() {
    ReportAwarded(AdsRewards::UnlockAllArenasModeSelectionMenu);
    if (!CountAdvert(kAllArenasGoal, AdsForLevelsUnlocking)) return;
    RurevurozEvadiziza::SendCompleteUnlockedAnalytics(UnlockState::VIDEO_AD,
                                                      "UNLOCK_ALL_ARENAS_FROM_MODE_SELECTION_MENU");
    LevelConstants::SetAllArenasUnlocked();
    SoundManager::playsound(LoadSound("unlock"));
    ShowLocks();
    ShowOffers();
}

// No counter is passed to CountAdvert, since the one on this menu tells the adverts watched
// towards the arenas.
void ModeSelectionMenuController::UnlockAllLevels() {
    if (!CountAdvert(kAllLevelsGoal)) return;
    LevelConstants::UnlockAllLevels();
    ShowPopup(PopupStates::UnlockAllLevels);
    ShowOffers();
}

// Needs no count of adverts: one reward switches the trial on.
void ModeSelectionMenuController::UnlockAllLevelsOnTrial() {
    LevelConstants::SetUnlockAllLevelsOnTrail(true);
    ShowPopup(PopupStates::UnlockAllLevels);
    ShowOffers();
}

// Progress is the latest unlocked level over the last index, so a new episode shows 0% and one
// whose last level is open shows 100%. A latest level beyond the end is held at 100%.
void ModeCompletionTracker::OnEnable() {
    const LevelSystem::Episode& episode = *LevelConstants::GetMode(modeNo);
    const float share = Clamp01(static_cast<float>(episode.LatestUnlockedLevel()) / episode.MaxNoOfLevels0Based());
    // Rounded to a tenth of a percent: 7 of 30 gives 0.2333, then 233, then "23.3%". The g format
    // drops a needless ".0", so a half reads "50%".
    lblPercentage->text = fmt::format("{:g}%", std::nearbyint(share * 1000) / 10);
    imgFill->SetFill(share);
}

}  // namespace zv::VantorUI
