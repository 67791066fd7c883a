/*
 * Keeps the pallet stock and the tally of adverts watched towards buying pallets in the
 * preferences. Each change of the stock goes through `SetCurrentPalletsCount`, which saves first
 * and then raises `onPalletsChanged`. Gains and shots read the stock, shift it with `CountPlus`
 * and leave a note on the hub if there is one.
 */
#include "foundation/settings/pallets_constants.h"

#include "engine/platform/preferences.h"
#include "foundation/data_holder.h"
#include "foundation/settings/saved_count.h"

namespace zv::Vantor::PalletsSystem::PalletsConstants {
namespace {

constexpr std::string_view kCountKey = "CurrentPalletsCount";
constexpr std::string_view kWatchedAdsKey = "WatchedAdsForPalletsBuying";
// Saved stocks are never below 0, so a negative read means that none is saved yet.
constexpr int kNotSet = -7;
constexpr int kInitialWithoutHub = 10;

}  // namespace

int GetCurrentPalletsCount() {
    const int saved = Preferences::GetInt(kCountKey, kNotSet);
    if (saved >= 0) return SavedCount(kCountKey);
    const int initial = DataHolder::TunableOr(&Tunables::initialPalletsCount, kInitialWithoutHub);
    // Saved before the event goes out, so a listener that reads the stock finds it and does not
    // start this again.
    SetCurrentPalletsCount(initial);
    return initial;
}

void SetCurrentPalletsCount(int palletsCount) {
    Preferences::SetInt(kCountKey, std::max(palletsCount, 0));
    (*onPalletsChanged)();
}

void AddPallets(int palletsAmount) {
    if (DataHolder::instance) DataHolder::instance->palletsAmountToGiveOnPopup = palletsAmount;
    SetCurrentPalletsCount(CountPlus(GetCurrentPalletsCount(), palletsAmount));
    (*onPalletsChanged)();
}

void ConsumePallet() {
    // An empty stock stays at 0, as `CountPlus(0, -1)` gives 0.
    const int left = CountPlus(GetCurrentPalletsCount(), -1);
    SetCurrentPalletsCount(left);
    if (DataHolder::instance) DataHolder::instance->currentPalletsCount = left;
    (*onPalletsChanged)();
}

int GetWatchedAdsForPalletsBuying() {
    return SavedCount(kWatchedAdsKey);
}
void SetWatchedAdsForPalletsBuying(int adsCount) {
    Preferences::SetInt(kWatchedAdsKey, adsCount);
}

}  // namespace zv::Vantor::PalletsSystem::PalletsConstants
