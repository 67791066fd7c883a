/*
 * Gives menus and popups a common life cycle. Each frame runs OnFrame and then offers the back key
 * to the screen if it is in front and uncovered. Closing switches the object off, which leads
 * through OnDisable to OnClosed and then to Unlist, where the screen leaves its manager. Menus and
 * popups differ in how they tell that they are in front and which manager they leave.
 */
#include "menus/common/screen_controller.h"

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/queries.h"
#include "foundation/data_holder.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/ads_caller.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::VantorUI {
namespace {

/// By an advert or another overlay that the menu and popup managers know nothing of.
bool IsCovered(const Object& screen) {
    // Samples the middle of the screen only, at (540, 960) on 1080 by 1920. Finding nothing there
    // counts as uncovered.
    const Ref<Object> front = ui::TargetAt(Vec2(ScreenSize()) / 2.0f).object;
    return front && !front->IsWithin(screen);
}

}  // namespace

void ScreenController::OnUpdate() {
    OnFrame();
    // Asked after OnFrame, which may have closed the screen.
    if (!running() || !Input::KeyPressed(Input::kBackKey)) return;
    // TakeKey comes last, so the key is used up only by a screen that will act on it.
    if (IsInFront() && !IsCovered(object()) && Input::TakeKey(Input::kBackKey)) OnBackKey();
}

void ScreenController::OnDisable() {
    OnClosed();
    Unlist();
}

void ScreenController::RequestAdvert(AdsRewards reward) const {
    if (!AdController::instance || !PluginCallBackManager::instance || !DataHolder::instance) return;
    DataHolder::instance->ShowAd(AdType::REWARDED, false, false, object(), reward);
}

void ScreenController::RequestReportedAdvert(AdsRewards reward) const {
    // Reported before the services are checked, so a click counts even if no advert can be asked
    // for.
    RurevurozEvadiziza::SendRewardAdClickedAnalytics(ToText(reward));
    RequestAdvert(reward);
}

void ScreenController::ReportAwarded(AdsRewards reward) {
    RurevurozEvadiziza::SendRewardAdAwardedAnalytics(ToText(reward));
}

void ScreenController::RequestInterstitial() const {
    if (const Ref<AdsCaller> adverts = object().Get<AdsCaller>()) adverts->showSequenceAds();
}

void ScreenController::ShowPopup(PopupStates popup) const {
    PopupsManager::DisplayPopup(popup, object());
}

void MenuController::SetMenuToDisplay(MenuState menu) {
    if (!running()) return;
    // Closing first takes this menu off the list before the next one is opened, and makes a second
    // call stop at the check above.
    Close();
    SceneAndMenuManager::OpenMenu(menu);
}

bool MenuController::IsInFront() const {
    // An open popup outranks every menu.
    if (PopupsManager::ActivePopup() != PopupStates::None) return false;
    const Ref<SceneAndMenuManager> manager = SceneAndMenuManager::instance;
    // With no manager or an empty list there is no other menu to yield to, so this one counts as
    // in front.
    return !manager || manager->menusClones.empty() || manager->menusClones.back().menuState == state_;
}

void MenuController::Unlist() const {
    SceneAndMenuManager::DestroyMenu(state_);
}

bool PopupController::IsInFront() const {
    return PopupsManager::ActivePopup() == state_;
}

void PopupController::Unlist() const {
    PopupsManager::DestroyPopup(state_);
}

}  // namespace zv::VantorUI
