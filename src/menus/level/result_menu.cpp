/*
 * Gives the result menus a delayed coin payment, a single way out to the front menus and a hold on
 * their adverts while a popup or the gift menu covers them. `HoldAdvertsBack` arms the check that
 * `OnFrame` then makes until the menu is clear.
 */
#include "menus/level/result_menu.h"

#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/game_constants.h"
#include "menus/common/level_start.h"
#include "services/adverts/ads_caller.h"

namespace zv::VantorUI {
namespace {

constexpr float kAdvertsDelay = 0.5f;

bool IsCovered() {
    return PopupsManager::IsPopupEnabled(PopupStates::RateUs) ||
           PopupsManager::IsPopupEnabled(PopupStates::GameplayTimeReward) ||
           SceneAndMenuManager::IsMenuEnabled(MenuState::Story_Gift);
}

Sequence PayOwedLater(float delay, void (*alsoThen)()) {
    co_await RealSeconds(delay);
    if (alsoThen) alsoThen();
    GameConstants::PayOwedCoins();
}

}  // namespace

void ResultMenu::PayShortly(void (*alsoThen)()) {
    StartDetached(PayOwedLater(kPayDelay, alsoThen));
}

void ResultMenu::LeaveFor(MenuState frontMenu) {
    if (Commit()) LevelStart::LeaveFor(frontMenu);
}

void ResultMenu::HoldAdvertsBack() {
    isAdCallSent_ = false;
    SetAdsCallerActiveState(false);
}

void ResultMenu::OnFrame() {
    // The flag starts true, so this does nothing until `HoldAdvertsBack` clears it. Setting it on
    // the first uncovered frame ensures that the delayed switch-on is scheduled once per hold.
    if (isAdCallSent_ || IsCovered()) return;
    isAdCallSent_ = true;
    CallAfter(kAdvertsDelay, [this] { SetAdsCallerActiveState(true); });
}

void ResultMenu::SetAdsCallerActiveState(bool isActive) {
    if (const Ref<AdsCaller> adverts = object().Get<AdsCaller>()) adverts->SetEnabled(isActive);
}

}  // namespace zv::VantorUI
