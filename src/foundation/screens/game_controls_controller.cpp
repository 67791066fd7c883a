/*
 * Leads from the HUD to the pause, revive and result menus, starting the menu music each time. The
 * text of the mode label decides between the team match menus and the story ones, and a result's
 * numbers are stored before its menu is opened.
 */
#include "foundation/screens/game_controls_controller.h"

#include "engine/ui/text.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/level_constants.h"

namespace zv::VantorUI {

bool GameControlsController::IsTeamMatch() const {
    return lblCurrentMode && lblCurrentMode->text == "MULTIPLAYER";
}

void GameControlsController::btnPauseOnClick() {
    SoundManager::PlayMenuMusic();
    // A story pause leaves the HUD active; a team match switches it off before its menu opens.
    if (!IsTeamMatch()) return SceneAndMenuManager::OpenMenu(MenuState::Story_Pause);
    object().SetActive(false);
    SceneAndMenuManager::OpenMenu(MenuState::Multiplayer_Pause);
}

void GameControlsController::btnWinOnClick(int headShots, int totalKilled, int totalReward) {
    ShowResult(true, headShots, totalKilled, totalReward);
}

void GameControlsController::btnDefeatOnClick(int headShots, int totalKilled, int totalReward) {
    ShowResult(false, headShots, totalKilled, totalReward);
}

void GameControlsController::btnSaveMeOnClick() {
    SoundManager::PlayMenuMusic();
    SceneAndMenuManager::OpenMenu(MenuState::Story_Revive);
}

// For a team match neither the reward nor the outcome is stored, and both outcomes lead to the
// same menu. A story result keeps both, and the outcome also picks the splash.
void GameControlsController::ShowResult(bool isWon, int headShots, int totalKilled, int totalReward) {
    SoundManager::PlayMenuMusic();
    if (IsTeamMatch()) {
        LevelSystem::LevelConstants::SetMultiplayerMissionStats(headShots, totalKilled);
        SceneAndMenuManager::OpenMenu(MenuState::Multiplayer_Gameover);
    } else {
        LevelSystem::LevelConstants::SetMissionStats(headShots, totalKilled, totalReward, isWon);
        SceneAndMenuManager::OpenMenu(isWon ? MenuState::Story_WinSplash : MenuState::Story_DefeatSplash);
    }
}

}  // namespace zv::VantorUI
