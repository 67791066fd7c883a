/*
 * Shows the coin and pallet totals in two labels. Enabling fills both and then listens for
 * changes, so a total that changed while the component was disabled is caught up with; disabling
 * removes both listeners, and the labels then keep their last text.
 */
#include "foundation/screens/header_updater.h"

#include "engine/ui/text.h"
#include "foundation/settings/game_constants.h"
#include "foundation/settings/pallets_constants.h"
#include "foundation/util/helper_methods.h"

namespace zv {

namespace PalletsConstants = Vantor::PalletsSystem::PalletsConstants;

void HeaderUpdater::SetCoins() {
    if (coinsText) coinsText->text = HelperMethods::FormatNumber(GameConstants::GetTotalCoins());
}

void HeaderUpdater::SetPallets() {
    if (palletsText) palletsText->text = HelperMethods::FormatNumber(PalletsConstants::GetCurrentPalletsCount());
}

void HeaderUpdater::OnEnable() {
    SetCoins();
    SetPallets();
    GameConstants::onChangingCoins->Add(*this, &HeaderUpdater::SetCoins);
    PalletsConstants::onPalletsChanged->Add(*this, &HeaderUpdater::SetPallets);
}

void HeaderUpdater::OnDisable() {
    GameConstants::onChangingCoins->Remove(self());
    PalletsConstants::onPalletsChanged->Remove(self());
}

}  // namespace zv
