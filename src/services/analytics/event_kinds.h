#pragma once

#include "engine/core/enum_names.h"

// The game's states whose names are reported in analytics events.

namespace zv {

NAMED_ENUM(LevelStates, LEVEL_START, LEVEL_END, LEVEL_PAUSE_LEFT, LEVEL_WIN, LEVEL_FAILED, LEVEL_REVIVE, LEVEL_SKIP)
NAMED_ENUM(LevelDifficulty, Easy, Medium, Hard)
NAMED_ENUM(EventNames, MULTIPLAYER = 1, WEAPON_UNLOCK = 2, CHARACTER_UNLOCK = 7)
/// What something was paid with.
NAMED_ENUM(UnlockState, COINS = 0, VIDEO_AD = 2)
NAMED_ENUM(OfferMenuStates, OPEN, GET_OFFER, OFFER_UNLOCKED)
NAMED_ENUM(OfferType, Hybrid_1C_2W, Weapons_3, Characters_2)
NAMED_ENUM(InsufficientPalletsPopupState, OPEN, CLOSE)
/// The level helpers and power-ups.
NAMED_ENUM(HelperButtonState, Freeze, Firerate, Speed, Damage, NONE, HEALTH)

}  // namespace zv
