#pragma once

#include "engine/core/enum_names.h"

namespace zv {

/// The full-screen adverts. `AdController` serves the first four.
NAMED_ENUM(AdType, STATIC, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, NO_AD, OPEN_AD, OPEN_AD_MAX,
           INTERSTITIAL_LIMITED)

/// The adverts that share the screen with a menu. `NATIVE` is the medium rectangle.
NAMED_ENUM(BannerAdTypes, BANNER, ADAPTIVE, NATIVE, IDLE_NATIVE)

/// What a rewarded advert pays for. Values from `TrialWeaponTrialShop` on are paid through the dispatcher's callbacks,
/// the others to a registered receiver.
NAMED_ENUM(AdsRewards, None, Coins1000HomeMenu, Coins1000WeaponMenu, RevivePlayer, TryAnyLevelModeSelectionMenu,
           TryAnyLevelMissionSelectionMenu, TryThisGun, UnlockAllLevelsModeSelectionMenu,
           UnlockAllLevelsMissionSelectionMenu, UnlockAllLevelsSettingsMenu, UnlockAllLevelsPauseMenu,
           UnlockAllLevelsWinMenu, UnlockAllWeaponsWeaponSelectionMenu, UnlockAllWeaponsPauseMenu,
           UnlockEverythingEnvironmentSelectionMenu, UnlockEverythingMultiplayerGameOverMenu, Coins1000CharacterMenu,
           TryThisCharacter, UnlockAllCharactersCharacterSelectionMenu, Activity, ActivityCharacterUnlock,
           ActivityWeaponUnlock, UnlockRandomCharacter, ActivityHomeMenu, ActivityWeaponUnlockAndRetryActivity,
           RewardMultiplierWinMenu, UnlockWeaponWeaponSelectionMenu, UnlockCharacterCharacterSelectionMenu,
           SkipLevelDefeatMenu, UnlockAllArenasModeSelectionMenu, UnlockAllArenasSettingsMenu, GiftClaimGiftMenu,
           BuyPallets, HealthKitHudMenu, OfferPopupMenu, SpeedUpHudMenu, FreezeEnemiesHudMenu, TrialWeaponTrialShop,
           TrialCharacterTrailShop, UnlockNextLevelMissionSelection, UnlockNextLevelPauseMenu, PowerUpPopUp,
           unlockCharacterFromShop, RandomWeaponPickUp, AirStrike, CallAirDrop)

}  // namespace zv
