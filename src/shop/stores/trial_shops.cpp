/*
 * Shows the trial shops during a level and carries each one from opening to closing. The opener
 * and the HUD button both go through OpenShop, which displays the popup and hangs a close handler
 * on it. The shop fills itself with cards from its shelf, and a tap either selects an owned item
 * or asks for a reward advert whose callback starts a loan. Each way out ends in CloseMe, which
 * fires OnCloseActions, and the listener then destroys the popup and puts the level back as it
 * was.
 */
#include "shop/stores/trial_shops.h"

#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/screens/popups_manager.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/plugin_call_back_manager.h"
#include "shop/catalogues.h"
#include "story/helpers/level_helper_buttons_manager.h"

namespace zv::VantorUI {
namespace {

using Vantor::HudManager;

void ShowInterstitial() {
    if (AdController::instance) AdController::instance->ShowAd(AdType::INTERSTITIAL);
}

// The handler can be added only after DisplayPopup, because the shop is looked up among the popup
// clones. The popup must carry a TrailShop.
Ref<TrailShop> OpenShop(PopupStates popup, Handler<> onClose) {
    PopupsManager::DisplayPopup(popup);
    const Ref<TrailShop> shop = PopupsManager::instance->PopupsClones[popup]->Get<TrailShop>();
    shop->OnCloseActions.Add(std::move(onClose));
    return shop;
}

void ShowPowerUps(bool shown) {
    if (const auto helpers = Vantor::LevelHelperButtonsManager::OnHud()) helpers->powerUpsPanel->SetActive(shown);
}

}  // namespace

Sequence TrailShop::BuildCards() {
    // The number of cards made so far is also the index of the next one, so AddCard has to push
    // exactly one card a call or this never ends.
    while (std::ssize(cards) < shelf_->count()) {
        AddCard(static_cast<int>(cards.size()));
        co_await EndOfFrame();
    }
    // The selected place as a share of all cards: place 3 of 12 gives 0.25, and the last gives
    // 11/12, not 1.
    if (scrollbar) scrollbar->SetValue(static_cast<float>(shelf_->selected()) / static_cast<float>(cards.size()));
}

// The copy stays hidden until it is filled in. The index bound to its button is its place on the
// shelf, so the shelf must keep its order while the shop is open.
void TrailShop::AddCard(int index) {
    const Shelf::Item item = shelf_->at(index);
    const Ref<Object> card = Instantiate(cardTemplate, cardContainer);
    card->child(0)->Get<ui::Image>()->sprite = item.avatar;
    const Ref<Object> name = card->child(1)->child(0);
    name->Get<ui::Text>()->text = item.name;
    name->SetActive(!item.locked);
    card->child(1)->child(1)->SetActive(item.locked);
    if (index == shelf_->selected()) card->Get<ui::Image>()->sprite = selectedCardSprite;
    card->Get<ui::Button>()->onClick.Add(HANDLER(Ref<TrailShop>(this), OnCardSelected, index));
    card->SetActive(true);
    cards.push_back(card);
}

// For a locked item the callbacks are set before the advert is requested, so that a result finds
// them in place. SetTrialItem only notes the item; the loan waits for SetTrail. An owned item is
// selected and the shop closes by the same path as a refusal, interstitial included.
void TrailShop::OnCardSelected(int index) {
    if (shelf_->at(index).locked) {
        const Ref<TrailShop> shop = this;
        const Handler<> forget = HANDLER(shop, UnSubRewardAd);
        PluginCallBackManager::SetRewardCallbacks(HANDLER(shop, SetTrail), forget, forget);
        shelf_->SetTrialItem(index);
        DataHolder::RequestReward(shelf_->adverts().trial, object());
    } else {
        shelf_->Select(index);
        NoThanksClickListner();
    }
}

// The loan must start before CloseMe, since the gun shop changes the active weapon there. It calls
// CloseMe directly because BackButtonClickListner would end the loan at once.
void TrailShop::SetTrail() {
    shelf_->StartLoan();
    UnSubRewardAd();
    CloseMe();
    ReportAwarded(shelf_->adverts().trial);
}

// Also the handler for the two advert outcomes that bring no reward. It leaves the shop open, so
// the player can tap another card.
void TrailShop::UnSubRewardAd() {
    PluginCallBackManager::ClearRewardCallbacks();
}

void TrailShop::NoThanksClickListner() {
    ShowInterstitial();
    BackButtonClickListner();
}

void TrailShop::BackButtonClickListner() {
    shelf_->EndLoan();
    CloseMe();
}

void TrailShop::ShuffleChildren(Ref<Object> parent) {
    const int count = parent->childCount();
    for (int i = 0; i < count; ++i) parent->child(i)->SetSiblingIndex(Random().Range(0, count - 1));
}

WeaponTrailShopController::WeaponTrailShopController() : Behaviour(PopupStates::WeaponTrailShop, Shelf::Guns()) {}

// The gun is changed before the base call, whose listener destroys this popup.
void WeaponTrailShopController::CloseMe() {
    Armoury().ChangeActiveWeapon();
    TrailShop::CloseMe();
}

CharacterTrailShopController::CharacterTrailShopController()
    : Behaviour(PopupStates::CharacterTrailShop, Shelf::Heroes()) {}

// Nothing in this class starts it: whoever opens the shop must, or no cards appear.
Sequence CharacterTrailShopController::SetupScreen() {
    titleText->text = "TRY ANY CHARACTER";
    co_await EndOfFrame();
    co_await BuildCards();
}

// The flag stays set while a shop is open, so switching this object off and on again does not open
// a second one.
void TrailShopOpener::OnEnable() {
    if (!hasCreatedPopup) CreatePopUp();
}

// The weapon shop comes first, then the character shop, and so on by turns. The popup's state is
// bound into the close handler, so that OnShopClosed knows which one to destroy.
void TrailShopOpener::CreatePopUp() {
    const PopupStates popup = hasOpenedWeaponTrail ? PopupStates::CharacterTrailShop : PopupStates::WeaponTrailShop;
    const Ref<TrailShop> shop = OpenShop(popup, HANDLER(self(), OnShopClosed, popup));
    if (const auto heroShop = shop.As<CharacterTrailShopController>()) heroShop->StartSequence(heroShop->SetupScreen());
    ShowPowerUps(false);
    hasOpenedWeaponTrail = !hasOpenedWeaponTrail;
    hasCreatedPopup = true;
}

void TrailShopOpener::OnShopClosed(PopupStates shop) {
    PopupsManager::DestroyPopup(shop);
    HudManager::instance->respawanSplash->doRevive();
    hasCreatedPopup = false;
    // Switching itself off lets the cue's next SetActive(true) run OnEnable again.
    object().SetActive(false);
    ShowPowerUps(true);
}

void TrailShopCue::OnUpdate() {
    if (respawn->canRevive) opener->SetActive(true);
}

// The button hides itself, so it cannot be tapped again while the shop is up. OnShopClosed must
// undo each step taken here, or the level stays stopped or without its crosshair.
void TrailWeaponShopButton::OnTrialWeaponShopClicked() {
    object().SetActive(false);
    Time::Stop(*this);
    OpenShop(PopupStates::WeaponTrailShop, HANDLER(self(), OnShopClosed));
    HudManager::EnableCrossHair(false);
}

void TrailWeaponShopButton::OnShopClosed() {
    PopupsManager::DestroyPopup(PopupStates::WeaponTrailShop);
    Time::Resume(*this);
    HudManager::EnableCrossHair(true);
    object().SetActive(true);
}

}  // namespace zv::VantorUI
