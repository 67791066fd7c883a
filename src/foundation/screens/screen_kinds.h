#pragma once

#include "engine/core/enum_names.h"

namespace zv {

/// The menu that asks for a popup.
NAMED_ENUM(Menus, NONE, HOME, STARTING_CANVAS, WEAPON_SELECTION, MODE_SELECTION, MISSION_SELECTION, SETTINGS,
           MULTIPLAYER_ENVIRONMENT_SELECTION, STORYMODE_PAUSE_MENU, MULTIPLAYER_GAMEOVER_MENU, PRIVACY_POLICY,
           MULTIPLAYER_PAUSE_MENU, WIN_MENU, DEFEAT_MENU, EXIT_MENU, CHARACTER_SELECTION, BUY_PALLETS_POPUP)

}  // namespace zv

namespace zv::VantorUI {

/// A value's text is the name of its scene.
NAMED_ENUM(GameScene, LoadingScene, UIScene, STORY, BOSS, MULTIPLAYER, COVER, DRAGON, FLAGCAPTURE, Maze)

/// `None` and `Story_Gift` name no menu; they say who opened the weapon or character menu.
NAMED_ENUM(MenuState, UI_Home, UI_ModeSelection, UI_PrivacyPolicy, UI_LoadingScreen, UI_MissionSelection,
           UI_MultiplayerCountdown, UI_MultiplayerEnvironmentSelection, UI_Settings, UI_Exit, UI_WeaponSelection,
           UI_WeaponUnlocked, UI_CharacterSelection, UI_MultiplayerTeamScreen, UI_MultiplayerMapLoadingScreen,
           Story_Pause, Story_Win, Story_Defeat, Story_Revive, Story_WinSplash, Story_DefeatSplash, Multiplayer_Pause,
           Multiplayer_Gameover, Multiplayer_RedTeamSplash, Multiplayer_GreenTeamSplash, None, Story_Gift,
           UI_WeaponHeroShop)

NAMED_ENUM(PopupStates, None, CoinsWon, DailyReward, DailyRewardClaimed, RateUs, UnlockAllLevels, UnlockAllWeapons,
           UnlockEverything, Unlocked, Activity, GameplayTimeReward, BuyPallets = 12, PalletsWon, Offer,
           WeaponTrailShop, CharacterTrailShop, PowerUpsPopup)

}  // namespace zv::VantorUI
