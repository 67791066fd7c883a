/*
 * Carries a team match from its final score to the way out: the HUD stores the score and opens a
 * splash for the winning side, and five seconds later the game-over menu reads the score back.
 * That menu reports the result, counts the scores up, grows the winner's picture and offers
 * popups. A win also raises the kill count needed in later matches. The score passes through
 * LevelConstants, so it must be stored before the menu opens.
 */
#include "menus/team/team_match_menus.h"

#include "foundation/audio/sound_manager.h"
#include "foundation/data_holder.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/level_constants.h"
#include "menus/team/multiplayer_mode_menus_controller.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::VantorUI {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

constexpr float kSplashSeconds = 4.5f;
constexpr float kGameOverDelay = 5;
constexpr float kScoresDelay = 2;
constexpr int kCountMilliseconds = 100;
constexpr int kGrowMilliseconds = 5;
constexpr float kGreenGrowth = 0.05f;
constexpr float kRedGrowth = 0.02f;

Sequence Grow(Ref<Object> picture, float step) {
    for (float scale = 0; scale < 1; scale += step) {
        co_await Milliseconds(kGrowMilliseconds);
        picture->SetLocalScale({scale, scale, 1});
    }
}

/// Runs by itself, so that a win counts even if the menu has gone.
Sequence LengthenNextMatch() {
    co_await RealSeconds(kScoresDelay);
    LevelConstants::IncreaseMultiplayerWinKillCount();
}

}  // namespace

void LeaveTeamMatch() {
    // A match tried from the unlock popup returns to the mission selection, any other to the home
    // menu.
    const bool wasTried = DataHolder::instance->isMultiplayerPlayedFromPopup;
    SceneAndMenuManager::OpenUISceneWithState(wasTried ? MenuState::UI_MissionSelection : MenuState::UI_Home, true);
}

void MultiplayerModeMenusController::btnPauseOnClick() {
    SoundManager::PlayMenuMusic();
    SceneAndMenuManager::OpenMenu(MenuState::Multiplayer_Pause);
}

void MultiplayerModeMenusController::btnGameOverOnClick(int team1Stats, int team2Stats) {
    SoundManager::PlayMenuMusic();
    LevelConstants::SetMultiplayerMissionStats(team1Stats, team2Stats);
    // A strict comparison sends a draw to the red splash: 10 to 9 is green, 10 to 10 is red. The
    // game-over menu compares the same way, so both agree.
    SceneAndMenuManager::OpenMenu(team1Stats > team2Stats ? MenuState::Multiplayer_GreenTeamSplash
                                                          : MenuState::Multiplayer_RedTeamSplash);
    // The splash closes itself after 4.5 seconds, half a second before this fires.
    CallAfter(kGameOverDelay, &MultiplayerModeMenusController::ShowGameOverMenu);
}

void MultiplayerModeMenusController::ShowGameOverMenu() {
    // The gameplay camera is switched off if a mode is still running; without one there is nothing
    // to hide.
    if (const Ref<ModeManager> mode = RunningMode()) Show(mode->gameplayCamera, false);
    SoundManager::SetListening(true);
    SceneAndMenuManager::OpenMenu(MenuState::Multiplayer_Gameover);
}

void TeamWinSplash::OnEnable() {
    SoundManager::playsound(PlayerDiedSoundClip);
    StartSequence(TypeOut(Team, team));
    CallAfter(kSplashSeconds, [this] { Close(); });
}

void MultiplayerGameOverMenuController::OnCreate() {
    RewardReceivers::Register(AdsRewards::UnlockEverythingMultiplayerGameOverMenu, HANDLER(self(), UnlockEverything));
}

void MultiplayerGameOverMenuController::OnEnable() {
    for (const Ref<Object>& picture : {ImageGreenWin, ImageRedWin}) picture->SetLocalScale({0, 0, 1});
    ShowOffer();

    const auto [green, red] = LevelConstants::GetMultiplayerMissionStats();
    RurevurozEvadiziza::SendMultiplayerModeAnalytics(LevelStates::LEVEL_END);
    RurevurozEvadiziza::SendMultiplayerModeAnalytics(green > red ? LevelStates::LEVEL_WIN : LevelStates::LEVEL_FAILED);
    // Started detached, because a sequence of this menu could end with it when the player leaves
    // within the two seconds.
    if (green > red) StartDetached(LengthenNextMatch());
    StartSequence(ShowScores(green, red));
}

Sequence MultiplayerGameOverMenuController::ShowScores(int green, int red) {
    co_await RealSeconds(kScoresDelay);
    const bool isWon = green > red;
    // At most one offer appears. Play time rewards are tried first, after a defeat too; the rating
    // is asked for after a win, and not from a player who has already rated.
    if (!OfferPlayTimeRewards() && isWon && !GameConstants::HasUserRatedApp()) ShowPopup(PopupStates::RateUs);
    StartSequence(CountUp(Team1Score, green, kCountMilliseconds));
    StartSequence(CountUp(Team2Score, red, kCountMilliseconds));
    StartSequence(isWon ? Grow(ImageGreenWin, kGreenGrowth) : Grow(ImageRedWin, kRedGrowth));
}

void MultiplayerGameOverMenuController::ShowOffer() {
    Write(AdsForUnlockingEverything, DataHolder::GetWatchedAdsForEverythingLabelText());
    Show(ButtonUnlockEverything, !DataHolder::ShouldDisableUnlockEveryThingButton());
}

void MultiplayerGameOverMenuController::btnRematchOnClick() {
    // Commit is shared with the home button, so the first of the two taps decides where the player
    // goes.
    if (Commit()) SceneAndMenuManager::OpenUISceneWithState(MenuState::UI_MultiplayerCountdown, true);
}

void MultiplayerGameOverMenuController::btnHomeOnClick() {
    if (Commit()) LeaveTeamMatch();
}

void MultiplayerGameOverMenuController::UnlockEverything() {
    ReportAwarded(AdsRewards::UnlockEverythingMultiplayerGameOverMenu);
    // Each advert is reported above, but the unlocking and its own event wait until the goal is
    // reached.
    if (!CountAdvert(kEverythingGoal, AdsForUnlockingEverything)) return;
    RurevurozEvadiziza::SendCompleteUnlockedAnalytics(UnlockState::VIDEO_AD,
                                                      "UNLOCK_EVERYTHING_FROM_MULTIPLAYER_GAMEOVER_MENU");
    DataHolder::instance->UnlockEverything();
    ShowOffer();
    ShowPopup(PopupStates::UnlockEverything);
}

}  // namespace zv::VantorUI
