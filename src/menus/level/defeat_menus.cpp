/*
 * Takes the player from a lost level to a revive, a retry, a skip or a way out. A splash plays
 * first and then opens the result menu; the revive offer is a screen of its own, and the defeat
 * menu makes one too. Buttons only request an advert, and the reward handlers registered in
 * `OnCreate` do the work when it has been earned. `Commit` succeeds once per menu, so when a
 * button and a late reward compete, the first one decides how the menu ends.
 */
#include "menus/level/defeat_menus.h"

#include "combat/hud/hud_manager.h"
#include "engine/ui/image.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/catalogue/character_inventory.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/settings/common_functionality.h"
#include "foundation/settings/level_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "menus/common/level_start.h"
#include "menus/level/pause_menus.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;
using LevelSystem::MODETYPE;

constexpr float kSplashSeconds = 3.75f;
constexpr float kReviveBarSeconds = 5;

bool IsHomeActivity() {
    return Activity::ActivitiesManager::instance->isActivityPlayedFromMainMenu;
}

bool IsActivityLevel() {
    // Flag protection leaves the campaign's level as the current one.
    if (IsRunning(ModeKind::FlagProtection)) return true;
    // A type not listed here counts as an activity, so a new campaign type has to be added or its
    // retry will replay an activity.
    const MODETYPE type = DataHolder::instance->currentLevel->modeType;
    return type != MODETYPE::MAZE && type != MODETYPE::COVER && type != MODETYPE::STORY;
}

/// Whether to make the level's one revive offer, which is spent either way.
bool TakeReviveOffer() {
    // The order of the tests matters: `canRevive` is cleared before the connection and the pallets
    // are looked at, so a defeat while offline still uses the offer up.
    const Ref<ModeManager> mode = RunningMode();
    return mode && std::exchange(mode->canRevive, false) && AdConstants::isInternetReachable() &&
           Vantor::PalletsSystem::PalletsConstants::GetCurrentPalletsCount() >= 1;
}

void ReportDefeat() {
    RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_END);
    RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_FAILED);
}

void BackIntoPlay(ScreenController& menu) {
    if (const Ref<Vantor::HudManager> hud = Vantor::HudManager::instance) hud->setupHealthPowerUp(false);
    // Closing comes before the mode is looked up, so the menu goes away even when no mode is
    // running.
    menu.Close();
    const Ref<ModeManager> mode = RunningMode();
    if (!mode) return;
    mode->revivePlayer();
    PlayLevelMusic();
}

}  // namespace

void DefeatMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::RevivePlayer, HANDLER(self(), RevivePlayer));
    RewardReceivers::Register(AdsRewards::SkipLevelDefeatMenu, HANDLER(self(), SkipLevel));
}

void DefeatMenuController::OnEnable() {
    // Asked once and kept, because asking clears the offer and a second call would return false.
    const bool offersRevive = TakeReviveOffer();
    Show(SaveMeObject, offersRevive);
    if (offersRevive) CallAfter(kAutomaticReviveSeconds, &DefeatMenuController::CallSaveMeAutomatically);
    Show(btnSkip, !IsHomeActivity());
    if (OfferPlayTimeRewards()) HoldAdvertsBack();
    PayShortly(ReportDefeat);
}

void DefeatMenuController::CallSaveMeAutomatically() {
    // Nothing here cancels the timer, so the state is checked when it fires: a press on revive or
    // skip has cleared the flag, and a menu already left is committed.
    if (shouldCallSaveMe_ && !isCommitted()) OnSaveMe();
}

void DefeatMenuController::OnSaveMe() {
    shouldCallSaveMe_ = false;
    RurevurozEvadiziza::SendStoryModeReviveButtonClickedAnalytics();
    RequestReportedAdvert(AdsRewards::RevivePlayer);
}

void DefeatMenuController::RevivePlayer() {
    if (!Commit()) return;
    ReportAwarded(AdsRewards::RevivePlayer);
    RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_REVIVE);
    BackIntoPlay(*this);
}

void DefeatMenuController::btnSkipOnClick() {
    shouldCallSaveMe_ = false;
    RurevurozEvadiziza::SendStoryModeSkipButtonClickedAnalytics();
    RequestReportedAdvert(AdsRewards::SkipLevelDefeatMenu);
}

void DefeatMenuController::SkipLevel() {
    // This only looks at the commitment. `GoToModeSelection` takes `Commit` itself through
    // `LeaveFor`, so taking it here would block that exit after the last level of a mode.
    if (isCommitted()) return;
    ReportAwarded(AdsRewards::SkipLevelDefeatMenu);
    RurevurozEvadiziza::SendStoryModeAnalytics(LevelStates::LEVEL_SKIP);
    LevelConstants::UnlockNextLevel();
    if (LevelConstants::IsLastLevelOfCurrentMode()) {
        LevelConstants::UnlockNextMode();
        return GoToModeSelection();
    }
    Commit();
    LevelConstants::SetCurrentLevelToNext();
    DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    LevelStart::Dispatch();
}

void DefeatMenuController::btnRetryOnClick() {
    if (!Commit()) return;
    DataHolder::instance->shouldDisplayInstructionCutScene = true;
    IsHomeActivity() || IsActivityLevel() ? LevelStart::ReplayActivity() : LevelStart::Replay();
}

void DefeatMenuController::btnLevelsOnClick() {
    LevelConstants::SetUnlockAllLevelsOnTrail(false);
    GoToLevelSelection();
}

void PlayerDiedMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::RevivePlayer, HANDLER(self(), RevivePlayer), RewardReceivers::Rank::Fallback);
    // Without this, a cancelled advert would leave `isWatchVideoCalled_` set, and later presses
    // and full bars would be ignored.
    RewardReceivers::RegisterCancel(AdsRewards::RevivePlayer, HANDLER(self(), SetWatchVideoButtonInteractable));
}

void PlayerDiedMenuController::OnStart() {
    // The first revive gets its own panel and no bar. After that, having no advert ready counts as
    // a refusal, unless the developer switch is on.
    if (CommonFunctionality::IsFirstTimeReviving()) return Show(RevivePanel, true);
    const bool hasAdvert = AdController::instance && AdController::instance->IsRewardedAdAvailable();
    if (!hasAdvert && !revivesWithoutAdvert) return btnNoThanksOnClick();

    Show(ButtonNoThanks, false);
    Show(WatchAdPanel, true);
    SoundManager::playsound(DataHolder::instance->currentCharacter->isMale ? MissionLoseCommentarySoundClipMale
                                                                           : MissionLoseCommentarySoundClipFemale);
}

void PlayerDiedMenuController::OnFrame() {
    if (!WatchAdPanel->active()) return;
    // A frame of 0.02 s adds 0.02 / 5 = 0.004, so the bar fills in about 250 frames. The next
    // frame empties it, reveals the refusal button and asks for the advert. The bar then starts
    // again, but further requests are dropped while one is pending.
    if (currentAmount_ < 1) {
        currentAmount_ += Time::delta() / kReviveBarSeconds;
        LoadingBar->SetFill(currentAmount_);
        return;
    }
    currentAmount_ = 0;
    Show(ButtonNoThanks, true);
    btnWatchVideoOnClick();
}

void PlayerDiedMenuController::btnWatchVideoOnClick() {
    if (std::exchange(isWatchVideoCalled_, true)) return;
    revivesWithoutAdvert ? RevivePlayer() : RequestReportedAdvert(AdsRewards::RevivePlayer);
}

void PlayerDiedMenuController::btnReviveOnClick() {
    CommonFunctionality::HasRevivedFirstTime();
    RevivePlayer();
}

void PlayerDiedMenuController::RevivePlayer() {
    if (!Commit()) return;
    ReportAwarded(AdsRewards::RevivePlayer);
    BackIntoPlay(*this);
}

void PlayerDiedMenuController::btnNoThanksOnClick() {
    // Committing first keeps a late reward from reviving a player who has already been sent on to
    // the summary.
    if (!Commit()) return;
    Close();
    if (const Ref<ModeManager> mode = RunningMode()) mode->RequestSummary();
}

void ResultSplash::OnStart() {
    SoundManager::playsound(commentary);
    CallAfter(kSplashSeconds, &ResultSplash::ShowResult);
}

void ResultSplash::ShowResult() {
    // The play camera stays on until now so that the level remains visible behind the banner.
    if (const Ref<ModeManager> mode = RunningMode()) Show(mode->gameplayCamera, false);
    SoundManager::SetListening(true);
    SetMenuToDisplay(result_);
}

}  // namespace zv::VantorUI
