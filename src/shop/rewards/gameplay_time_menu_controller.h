#pragma once

#include <vector>

#include "foundation/catalogue/gameplay_time_reward.h"
#include "menus/common/screen_controller.h"

namespace zv::ui {
class Slider;
class Text;
}  // namespace zv::ui

namespace zv::VantorUI {

/// Shows the five rewards for time spent playing along a bar, and pays those that are due as it opens.
class GameplayTimeMenuController : public Behaviour<GameplayTimeMenuController, PopupController> {
public:
    GameplayTimeMenuController() : Behaviour(PopupStates::GameplayTimeReward) {}

    /// Children of each: 0 holds a preview enabler of the reward's kind, 1 the coins, 2 the name, 3 the reached mark.
    std::vector<Ref<Object>> Rewards;
    /// Children of each: 0 holds the minutes label, 1 is the reached mark.
    std::vector<Ref<Object>> TimeSlots;
    Ref<ui::Slider> sliderTimeSlots;
    Ref<ui::Text> lblTimer;
    Ref<ui::Text> lblCoins;
    Ref<Object> btnBack;
    /// The set on show. The hub starts a new one once this has all been paid.
    GameplayTimeRewards gameplayTimeRewards;
    bool stopFillingSlider = false;

    void btnBackOnClick();
    void DisableMenu() { Close(); }

private:
    void OnEnable() override;
    void OnBackKey() override;

    void ReplaceOwnedItems();
    void ShowReward(int index) const;
    void GiveRewards(int minutes);
    Sequence FillSlider(float maxVal);
    void PassMilestone(float maxVal) const;
    void MarkReached(int index) const;
    void MarkGivenRewards() const;
    Sequence StartAddCoinsAnimation(int oldValue, int newValue);
};

}  // namespace zv::VantorUI
