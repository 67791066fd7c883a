#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/sprite.h"
#include "services/analytics/event_kinds.h"

namespace zv::Vantor {

struct PowerUpCard {
    ui::Sprite cardIcon;
    HelperButtonState powerUpType = HelperButtonState::NONE;
    ui::Sprite buttonSprite;
};

/// The popup before a fight, which offers one power-up for an advert. The mode that opened it waits for
/// `DataHolder::powerUpMenuClosed` and then closes it.
class PowerUpMenuController : public Behaviour<PowerUpMenuController> {
public:
    /// Buttons, whose child 1 is the icon and child 3 the name.
    std::vector<Ref<Object>> cards;
    std::vector<PowerUpCard> powerUpCards;
    HelperButtonState registeredPowerUpType = HelperButtonState::NONE;

    /// Asks for the advert.
    void RegisterPowerUp(HelperButtonState type);
    /// The advert has paid out.
    void SetRegisteredPowerUp();
    void UnSubRewardAd();
    void OnContinue();

private:
    void OnStart() override;
    void Deal(const PowerUpCard& card, Object& slot);
    void DestoryMe() const;
};

}  // namespace zv::Vantor
