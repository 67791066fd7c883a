/*
 * Takes a journey from launch to the home menu, into a level and out through its result menu.
 * LaunchAtHome replaces the level scenes with empty ones that hold menus and a controller, and it
 * must do so before the launch. Nothing is played for a result: Win, Lose and EndTeamMatch call
 * the controller's handlers, so they need a level already open.
 */
#include "menus/menu_journey.h"

#include "content/scenes/tables.h"
#include "engine/core/scenes.h"
#include "foundation/screens/game_controls_controller.h"
#include "foundation/settings/level_constants.h"
#include "menus/team/multiplayer_mode_menus_controller.h"

namespace zv::drive {
namespace {

namespace LevelConstants = LevelSystem::LevelConstants;

void BuildEmptyLevel() {
    content::AddMenus(content::LevelMenus());
    // Win and Lose look this controller up in the open scene.
    NewObject("Controls")->Add<VantorUI::GameControlsController>();
}

void BuildEmptyMatch() {
    content::AddMenus(content::TeamMatchMenus());
    NewObject("Controls")->Add<VantorUI::MultiplayerModeMenusController>();
}

}  // namespace

void MenuJourney::LaunchAtHome(SavedValues save, Options options) {
    options.saved = std::move(save);
    for (const char* name : {"Maze", "STORY", "COVER", "DRAGON", "BOSS", "FLAGCAPTURE"})
        options.standIns[name] = BuildEmptyLevel;
    options.standIns["MULTIPLAYER"] = BuildEmptyMatch;
    Launch(std::move(options));
    UntilMenu("UI_Home");
    while (!OpenPopups().empty()) VantorUI::PopupsManager::DestroyPopup(VantorUI::PopupsManager::ActivePopup());
    Wait(1);
}

void MenuJourney::LaunchInLevel(SavedValues save, Options options) {
    LaunchAtHome(std::move(save), std::move(options));
    Tap("Listener_PlayButton");
    UntilLevel();
}

std::string MenuJourney::UntilLevel() {
    // The loading scene has to be seen first. On the way from one level to the next the old one is
    // still active, and its name would end the second wait at once.
    UntilScene("UIScene");
    game().WaitUntil([] { return Scenes::activeName() != "UIScene"; }, "a level");
    return std::string(Scenes::activeName());
}

void MenuJourney::Win(int reward) {
    Find<VantorUI::GameControlsController>()->btnWinOnClick(2, 7, reward);
    UntilMenu("Story_Win");
}

void MenuJourney::Lose(int reward) {
    Find<VantorUI::GameControlsController>()->btnDefeatOnClick(0, 1, reward);
    UntilMenu("Story_Defeat");
}

void MenuJourney::EndTeamMatch(int green, int red) {
    // Does not wait for a menu as Win and Lose do, so the caller must wait for what it needs.
    Find<VantorUI::MultiplayerModeMenusController>()->btnGameOverOnClick(green, red);
}

void MenuJourney::Watch(const std::string& button, int count, const std::string& which) {
    constexpr float kAdvertSeconds = 8;
    for (int i = 0; i < count; ++i) {
        Tap(button, which);
        // The next tap comes after this wait, so three adverts take 24 game seconds.
        Wait(kAdvertSeconds);
    }
}

std::pair<int, int> MenuJourney::Place() {
    const int mode = LevelConstants::IsMultiplayerMode()
                         ? LevelConstants::kTeamMode
                         : LevelConstants::GetEpisodeIndex(LevelConstants::GetCurrentMode());
    return {mode, LevelConstants::GetCurrentLevel()};
}

}  // namespace zv::drive
