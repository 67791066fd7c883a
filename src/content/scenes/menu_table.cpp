/*
 * Lists which function builds the menu for each state, in one table for the menu scene, one for
 * story levels and one for team matches. Filling a table builds no screen, since it stores just
 * the functions. A scene's table reaches the game through a holder object, which takes it over
 * whole.
 */
#include "content/scenes/tables.h"
#include "content/screens/loading_screen.h"
#include "content/screens/menus/menu_screens.h"
#include "content/screens/shop/gift_meter.h"
#include "content/screens/shop/showrooms.h"
#include "content/screens/shop/stores.h"
#include "content/screens/team_screens.h"

namespace zv::content {

using VantorUI::MenuState;

// The states of the three tables do not overlap, so a screen wanted in two kinds of scene needs an
// entry in both tables under different states.
VantorUI::MenuTable UISceneMenus() {
    VantorUI::MenuTable menus;
    menus[MenuState::UI_PrivacyPolicy] = BuildPrivacyPolicyMenu;
    menus[MenuState::UI_Home] = BuildHomeMenu;
    menus[MenuState::UI_ModeSelection] = BuildModeSelectionMenu;
    menus[MenuState::UI_MissionSelection] = BuildMissionSelectionMenu;
    menus[MenuState::UI_Settings] = BuildSettingsMenu;
    menus[MenuState::UI_Exit] = BuildExitMenu;
    menus[MenuState::UI_MultiplayerEnvironmentSelection] = BuildMapChoiceMenu;
    menus[MenuState::UI_MultiplayerCountdown] = BuildTeamCountdown;
    menus[MenuState::UI_MultiplayerTeamScreen] = BuildTeamLineUp;
    menus[MenuState::UI_MultiplayerMapLoadingScreen] = BuildTeamMapLoading;
    menus[MenuState::UI_LoadingScreen] = BuildLoadingScreen;
    menus[MenuState::UI_WeaponSelection] = BuildWeaponSelectionMenu;
    menus[MenuState::UI_WeaponUnlocked] = BuildWeaponUnlockedMenu;
    menus[MenuState::UI_CharacterSelection] = BuildCharacterSelectionMenu;
    menus[MenuState::UI_WeaponHeroShop] = BuildHeroShop;
    return menus;
}

// `BuildLevelScene` adds this table unless its `menus` feature is off.
VantorUI::MenuTable LevelMenus() {
    VantorUI::MenuTable menus;
    menus[MenuState::Story_Pause] = BuildPauseMenu;
    menus[MenuState::Story_WinSplash] = BuildWinSplash;
    menus[MenuState::Story_Win] = BuildWinMenu;
    menus[MenuState::Story_DefeatSplash] = BuildDefeatSplash;
    menus[MenuState::Story_Defeat] = BuildDefeatMenu;
    menus[MenuState::Story_Revive] = BuildReviveMenu;
    menus[MenuState::Story_Gift] = BuildGiftMenu;
    return menus;
}

// The splash depends on the team rather than on victory or defeat, and both lead up to one
// game-over menu.
VantorUI::MenuTable TeamMatchMenus() {
    VantorUI::MenuTable menus;
    menus[MenuState::Multiplayer_Pause] = BuildTeamPauseMenu;
    menus[MenuState::Multiplayer_GreenTeamSplash] = BuildGreenTeamSplash;
    menus[MenuState::Multiplayer_RedTeamSplash] = BuildRedTeamSplash;
    menus[MenuState::Multiplayer_Gameover] = BuildTeamGameOverMenu;
    return menus;
}

// Each call makes a new "Menus" object instead of adding to an earlier one, so a scene should hand
// over its full table at once.
void AddMenus(VantorUI::MenuTable menus) {
    NewObject("Menus")->Add<VantorUI::MenusHolder>()->menus = std::move(menus);
}

}  // namespace zv::content
