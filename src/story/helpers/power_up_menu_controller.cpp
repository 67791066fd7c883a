/*
 * Stops play and offers shuffled power-up cards in return for an advert. A tapped card stores its
 * type and asks for the advert; the reward callback then starts that power-up on the HUD and
 * closes the menu. Closing only raises `powerUpMenuClosed`, resumes time and brings the crosshair
 * back: `LevelMode::OfferPowerUp` polls that flag and removes the popup.
 */
#include "story/helpers/power_up_menu_controller.h"

#include "combat/hud/hud_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/util/helper_methods.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "story/helpers/level_helper_buttons_manager.h"

namespace zv::Vantor {
namespace {

constexpr int kIconChild = 1;
constexpr int kNameChild = 3;

}  // namespace

void PowerUpMenuController::OnStart() {
    HudManager::EnableCrossHair(false);
    Time::Stop(*this);
    powerUpCards = HelperMethods::Shuffle(std::move(powerUpCards));
    // The shorter list sets the limit: with five power-ups and three slots, the first three after
    // the shuffle are dealt.
    for (std::size_t i = 0; i < std::min(cards.size(), powerUpCards.size()); ++i) Deal(powerUpCards[i], *cards[i]);
}

void PowerUpMenuController::Deal(const PowerUpCard& card, Object& slot) {
    slot.Get<ui::Image>()->sprite = card.buttonSprite;
    slot.child(kIconChild)->Get<ui::Image>()->sprite = card.cardIcon;
    slot.child(kNameChild)->Get<ui::Text>()->text = HelperMethods::ToUpper(ToText(card.powerUpType));
    slot.Get<ui::Button>()->onClick.Add(HANDLER(self(), RegisterPowerUp, card.powerUpType));
}

void PowerUpMenuController::RegisterPowerUp(HelperButtonState type) {
    // Kept in a field because the reward callback is handed no type.
    registeredPowerUpType = type;
    // Set before the request, so that they are in place when the advert answers. The last two only
    // clear the callbacks, which leaves the menu open for another choice.
    PluginCallBackManager::SetRewardCallbacks(HANDLER(self(), SetRegisteredPowerUp), HANDLER(self(), UnSubRewardAd),
                                              HANDLER(self(), UnSubRewardAd));
    DataHolder::RequestReward(AdsRewards::PowerUpPopUp, object());
}

void PowerUpMenuController::SetRegisteredPowerUp() {
    if (const Ref<LevelHelperButtonsManager> powerUps = LevelHelperButtonsManager::OnHud()) {
        if (registeredPowerUpType == HelperButtonState::Speed) powerUps->SpeedUpPlayer();
        if (registeredPowerUpType == HelperButtonState::Freeze) powerUps->FreezeEnemies();
        TakeFreePowerUp(registeredPowerUpType);
    }
    UnSubRewardAd();
    OnContinue();
}

void PowerUpMenuController::UnSubRewardAd() {
    PluginCallBackManager::ClearRewardCallbacks();
}

void PowerUpMenuController::OnContinue() {
    DataHolder::instance->powerUpMenuClosed = true;
    DestoryMe();
}

void PowerUpMenuController::DestoryMe() const {
    Time::Resume(*this);
    HudManager::EnableCrossHair(true);
}

}  // namespace zv::Vantor
