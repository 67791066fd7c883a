/*
 * Rewards a won level or sums up an activity, then moves the player on. Opening the menu saves the
 * win and books its reward at once; the counting and the buttons that follow are only display, and
 * the coins are paid separately after a second. Claiming, a cancelled multiplier advert and the
 * continue button all meet in `btnNextOnClick`, which runs once and either announces a newly
 * opened mode or starts the next mission. The episode and the last-level and trial flags are noted
 * on opening, because those later steps depend on them.
 */
#include "menus/level/win_menu_controller.h"

#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/campaign/level_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "foundation/util/helper_methods.h"
#include "menus/common/level_start.h"
#include "menus/popups/unlocked_popups.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;
using Activity::ActivitiesManager;
using LevelSystem::Episode;

constexpr float kButtonsDelay = 0.5f;
constexpr float kClaimSeconds = 1;
constexpr float kTryNowDelay = 0.5f;
constexpr int kCountMilliseconds = 50;
constexpr int kCoinsPerStep = 10;
/// The episode whose play times are reported as difficulties.
constexpr int kMeasuredEpisode = 1;

/// The `prefName` of an arena that is open but has not been announced, because team matches were first.
constexpr std::string_view kUnannouncedArenaKey = "ArenaToAnnounce";

struct Announcement {
    const char* message;
    ActionButtonStates action;
    UnlockedObjectImageState picture;
    void (*markAnnounced)() = nullptr;
};

constexpr Announcement kTeamMatches{"TEAM VS TEAM MODE IS NOW UNLOCKED", ActionButtonStates::TryMultiplayerMode,
                                    UnlockedObjectImageState::MultiplayerMode};
/// By the story episode that leads to the arena.
constexpr Announcement kNextArenas[] = {{"BUBBLE ARENA IS NOW UNLOCKED", ActionButtonStates::TryBubbleMode,
                                         UnlockedObjectImageState::BubbleMode, LevelConstants::SetBubbleArenaUnlocked},
                                        {"COVER ARENA IS NOW UNLOCKED", ActionButtonStates::TryCoverMode,
                                         UnlockedObjectImageState::CoverMode, LevelConstants::SetCoverArenaUnlocked},
                                        {"MAZE ARENA IS NOW UNLOCKED", ActionButtonStates::TryMazeMode,
                                         UnlockedObjectImageState::MazeMode, LevelConstants::SetMazeArenaUnlocked}};

void Announce(const Announcement& news) {
    // Team matches have no function to call here, so the pointer may be null. The arenas are
    // marked as announced before their popup is requested.
    if (news.markAnnounced) news.markAnnounced();
    FeatureUnlockedPopupMenuController::Announce(
        {"TRY NOW", "CONGRATULATIONS", news.message, news.action, kTryNowDelay, news.picture});
}

const Episode& ArenaAfter(const Episode* episode) {
    // The remainder keeps the result below `kTeamMode`: index 0 leads to 1, and the episode just
    // before the team mode wraps round to 0.
    return *LevelConstants::GetMode((LevelConstants::GetEpisodeIndex(episode) + 1) % LevelConstants::kTeamMode);
}

void OpenArenaIfEarned(const Episode& arena) {
    const bool isEarned = LevelConstants::GetCurrentLevel() >= DataHolder::instance->winsRequiredForNextModeUnlocking;
    if (!isEarned || !arena.IsLocked()) return;
    arena.SetIsLocked(false);
    // Saved by name because the news may have to wait: `AnnounceNewMode` reads it after this win
    // or a later one. An arena that is already open never gets this far, so it is not queued
    // twice.
    Preferences::SetText(kUnannouncedArenaKey, arena.prefName);
}

LevelDifficulty DifficultyOf(const LevelSystem::Level& level, float playTime) {
    // Both limits belong to medium. With a threshold of 60 and a range of 10, 49 is easy, 50 to 70
    // is medium and 71 is hard.
    if (playTime < level.normalThreshold - level.mediumRange) return LevelDifficulty::Easy;
    return playTime > level.normalThreshold + level.mediumRange ? LevelDifficulty::Hard : LevelDifficulty::Medium;
}

}  // namespace

void WinMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::RewardMultiplierWinMenu, HANDLER(self(), GiveRewardedClaimReward));
    // Cancelling the advert moves on as a plain claim would. The single reward is not lost, since
    // `PayShortly` pays it regardless.
    RewardReceivers::RegisterCancel(AdsRewards::RewardMultiplierWinMenu, HANDLER(self(), btnNextOnClick));
    RewardReceivers::Register(AdsRewards::UnlockAllLevelsWinMenu, HANDLER(self(), UnlockAllLevels));

    DataHolder& hub = *DataHolder::instance;
    ++hub.levelsPlayedThisSession;
    const bool isFailure = isActivitySummary && ActivitiesManager::instance->isActivityFailed;
    const bool asksForRating = hub.ShouldDisplayRateUsPopup() && !isFailure;
    if (asksForRating) PopupsManager::DisplayPopup(PopupStates::RateUs);
    // When the rating popup is due, the play time rewards are not even offered, so the two do not
    // open together.
    if (asksForRating || OfferPlayTimeRewards()) HoldAdvertsBack();
}

void WinMenuController::OnEnable() {
    DataHolder& hub = *DataHolder::instance;
    const Ref<ModeManager> mode = RunningMode();
    Vantor::PalletsSystem::PalletsConstants::AddPallets(hub.palletsRewardOnEveryWin);
    for (const Ref<Object>& button : {btnClaim, btnHome, btnContinue}) Show(button, false);
    if (mode) Show(mode->hudPanel(), false);
    if (!DataHolder::ShouldShowAdsButtons()) LevelConstants::IncreaseLevelWonCountForAdsButtonDisplay();
    NoteSelectedCharacter();

    // Noted before `SaveProgress` unlocks anything, since the claim and the announcement come
    // later and must refer to the level as it was won.
    episodePlayed_ = LevelConstants::GetCurrentMode();
    wasLastLevel_ = LevelConstants::IsLastLevelOfCurrentMode();
    isTrialWin_ = LevelConstants::GetWinCheckForTrailEnabled();
    WinAnimator->SetTrigger(isTrialWin_ ? "IsTrial" : "Simple");
    if (isActivitySummary) {
        Write(btnContinueOrRetry, ActivitiesManager::instance->isActivityFailed ? "PLAY AGAIN" : "CONTINUE");
    } else {
        ++hub.introCutSceneIndexer;
        ReportWin();
        // A trial win is reported but unlocks neither levels nor arenas.
        if (!isTrialWin_) SaveProgress();
    }
    // The win, its pallets and its coins are saved in this one frame, so that a game killed at any moment finds all
    // of them or none.
    if (mode && !(isActivitySummary && ActivitiesManager::instance->isActivityFailed)) mode->SaveWin();
    // Has to come before `PayShortly`, which a second later pays whatever is owed.
    LevelConstants::OweMissionReward();
    PayShortly();
    StartSequence(Present());
}

void WinMenuController::ReportWin() const {
    RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_END);
    RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_WIN);
    const DataHolder& hub = *DataHolder::instance;
    // Only the measured episode gets a difficulty report; for the others the two events above are
    // all that is sent.
    if (hub.currentEpisode != LevelConstants::GetMode(kMeasuredEpisode)) return;
    const Ref<ModeManager> mode = RunningMode();
    const float playTime = mode ? Time::now() - mode->currentLevelGamePlayCurrentTime : 0;
    RurevurozEvadiziza::SendLevelDifficultyAnalytics(DifficultyOf(*hub.currentLevel, playTime));
}

void WinMenuController::SaveProgress() {
    LevelConstants::UnlockNextLevel();
    if (wasLastLevel_) LevelConstants::UnlockNextMode();
    OpenArenaIfEarned(ArenaAfter(episodePlayed_));
}

Sequence WinMenuController::Present() {
    // Waits as long as the payment does, so the count on screen starts when the coins reach the
    // balance. The count then runs alongside, and the buttons do not wait for it to finish.
    co_await RealSeconds(kPayDelay);
    StartSequence(CountResults());
    if (isActivitySummary) {
        Show(btnContinueOrRetry, true);
        // After a failed activity the other button reads as a retry, so a separate one is needed
        // to continue.
        Show(btnContinue, ActivitiesManager::instance->isActivityFailed);
    }
    co_await Seconds(kButtonsDelay);
    ActivateClaimButton();
}

Sequence WinMenuController::CountResults() {
    const LevelSystem::MissionStats stats = LevelConstants::GetMissionStats();
    co_await CountUp(HeadShots, stats.headshots, kCountMilliseconds);
    co_await CountUp(TotalKilled, stats.totalKilled, kCountMilliseconds);
    if (stats.totalReward > 0) SoundManager::playsound(LoadSound("collectCoins"));
    for (int shown = 0; shown <= stats.totalReward; ++shown) {
        // The loop's own increment adds one to each later step: a reward of 25 shows 10, 21 and
        // 25. A reward of 0 still passes once and shows 0.
        shown = std::min(stats.totalReward, shown + kCoinsPerStep);
        co_await Milliseconds(1);
        // Checked after the wait and before the write, or the running count would overwrite the
        // multiplied total.
        if (isMultiplied_) co_return;
        TotalReward->text = HelperMethods::GroupDigits(shown);
    }
}

void WinMenuController::SetClaimButtons() {
    if (isActivitySummary) return;
    const bool offersAdvert = LevelConstants::ShouldShowRewardedClaimButton();
    Show(btnRewardedClaim->child(0), offersAdvert);
    Show(btnRewardedClaim->child(1), !offersAdvert);
    Show(btnRewardedClaim->child(2), offersAdvert);
}

void WinMenuController::OfferAllLevels() {
    Write(lblAllLevelsCount, LevelConstants::GetWatchedAdsForLevelsLabelText());
    Show(btnUnlockAllLevels, !LevelConstants::ShouldDisableUnlockAllLevelsButton(false));
}

void WinMenuController::ActivateClaimButton() {
    // A claim can come before this delay is over, and showing the buttons again would undo their
    // removal.
    if (isClaimed_) return;
    Show(btnClaim, true);
    Show(btnHome, true);
}

void WinMenuController::ChangeButtonsActiveState(bool isActive) {
    for (const Ref<Object>& button : {btnClaim, btnRewardedClaim, btnHome, btnGiftClaim}) Show(button, isActive);
}

void WinMenuController::OnBackKey() {
    // The key works only while the home button is showing, so it does nothing during the opening
    // delay or after a claim.
    if (btnHome->active()) btnHomeOnClick();
}

void WinMenuController::btnClaimOnClick() {
    // Claiming adds no coins itself, as the reward is paid without it. The flag keeps a second
    // press from starting another countdown.
    if (std::exchange(isClaimed_, true)) return;
    ChangeButtonsActiveState(false);
    SoundManager::playsound(LoadSound("coinsDrop"));
    StartSequence(ContinueShortly());
}

Sequence WinMenuController::ContinueShortly() {
    co_await RealSeconds(kClaimSeconds);
    btnNextOnClick();
}

void WinMenuController::btnRewardedClaimOnClick(int xTimesReward) {
    if (isClaimed_) return;
    // Holds only the extra shares, because the first is already paid as the level's own reward: a
    // multiplier of 3 stores 2.
    noOfMultiples_ = xTimesReward - 1;
    RequestReportedAdvert(AdsRewards::RewardMultiplierWinMenu);
}

void WinMenuController::GiveRewardedClaimReward() {
    ReportAwarded(AdsRewards::RewardMultiplierWinMenu);
    const int reward = LevelConstants::GetMissionStats().totalReward;
    isMultiplied_ = true;
    // Written before the loop below counts `noOfMultiples_` down to 0. With a reward of 40 and 2
    // extra shares it shows 120, and the loop adds 40 twice to the 40 paid separately.
    TotalReward->text = HelperMethods::GroupDigits(reward * (1 + noOfMultiples_));
    for (; noOfMultiples_ > 0; --noOfMultiples_) GameConstants::AddCoins(reward);
    DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    btnClaimOnClick();
}

void WinMenuController::btnNextOnClick() {
    // The claim's delay, a cancelled advert and a button can each arrive here, and only the first
    // may move on.
    if (std::exchange(hasContinued_, true)) return;
    isClaimed_ = true;
    ChangeButtonsActiveState(false);
    if (isActivitySummary || !AnnounceNewMode()) StartNextMission();
}

bool WinMenuController::AnnounceNewMode() const {
    // Team matches go first. Returning here leaves the arena's key stored, so its news is kept for
    // a later win.
    if (DataHolder::instance->ShouldShowMultiplayerUnlockedPopup()) {
        Announce(kTeamMatches);
        return true;
    }
    // The stored arena must be the one that follows the episode just played; any other stays
    // stored until its own episode is won.
    if (Preferences::GetText(kUnannouncedArenaKey) != ArenaAfter(episodePlayed_).prefName) return false;
    Preferences::SetText(kUnannouncedArenaKey, "");
    // Picked by episode index, so the rows must stay in story order and the index must be 0 to 2.
    Announce(kNextArenas[LevelConstants::GetEpisodeIndex(episodePlayed_)]);
    return true;
}

void WinMenuController::StartNextMission() {
    // The flag is cleared as it is read, so one activity from the home menu sends the player home
    // once. Outside an activity summary it is not touched.
    if (isActivitySummary && std::exchange(ActivitiesManager::instance->isActivityPlayedFromMainMenu, false)) {
        return btnHomeOnClick();
    }
    DataHolder& hub = *DataHolder::instance;
    // Each story win adds one, so starting from 0 the first win gives 1 and no cutscene, while the
    // second gives 2, shows it and starts over.
    hub.shouldDisplayInstructionCutScene = hub.introCutSceneIndexer % 2 == 0;
    if (hub.shouldDisplayInstructionCutScene) hub.introCutSceneIndexer = 0;

    // These two exits take `Commit` inside `LeaveFor`, so they must come before the one taken
    // below.
    if (isTrialWin_) return btnHomeOnClick();
    if (wasLastLevel_) return GoToModeSelection();
    if (!Commit()) return;
    if (!isActivitySummary) LevelConstants::SetCurrentLevelToNext();
    LevelStart::Dispatch();
}

void WinMenuController::btnRetryOnClick() {
    // After a successful activity this button reads as continue, so the press is passed on.
    if (isActivitySummary && !ActivitiesManager::instance->isActivityFailed) return btnNextOnClick();
    if (Commit()) isActivitySummary ? LevelStart::ReplayActivity() : LevelStart::Replay();
}

void WinMenuController::btnHomeOnClick() {
    ChangeButtonsActiveState(false);
    LeaveFor(MenuState::UI_Home);
}

void WinMenuController::UnlockAllLevels() {
    // Stops here until the advert that completes the goal; earlier ones only move the counter.
    if (!CountAdvert(kAllLevelsGoal, lblAllLevelsCount)) return;
    LevelConstants::UnlockAllLevels();
    Show(btnUnlockAllLevels, false);
    ShowPopup(PopupStates::UnlockAllLevels);
}

}  // namespace zv::VantorUI
