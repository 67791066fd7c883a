#pragma once

#include "engine/core/event.h"
#include "engine/core/global.h"

/// The player's stock of pallets, the paint balls that every shot spends.

namespace zv::Vantor::PalletsSystem::PalletsConstants {

inline Global<Event<>> onPalletsChanged;

/// The first read gives a new player the starting stock.
int GetCurrentPalletsCount();
/// Never saves less than 0.
void SetCurrentPalletsCount(int palletsCount);
/// Also notes the amount for the pallets-won popup.
void AddPallets(int palletsAmount);
void ConsumePallet();

int GetWatchedAdsForPalletsBuying();
void SetWatchedAdsForPalletsBuying(int adsCount);

}  // namespace zv::Vantor::PalletsSystem::PalletsConstants
