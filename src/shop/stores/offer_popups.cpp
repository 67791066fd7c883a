/*
 * Runs a popup that gives a set of locked guns and heroes for watching a number of adverts, and
 * the popups that report unlock-all progress. On enabling, the offer picks a kind it can fill,
 * then draws items at random, then shows them, and each step relies on the one before. Rewards
 * come back to `UnlockOffer`, which saves the advert count until the offer is complete. The chosen
 * items are pointers into the catalogues, used for both display and giving.
 */
#include "shop/stores/offer_popups.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/data_holder.h"
#include "foundation/settings/saved_count.h"
#include "foundation/util/helper_methods.h"
#include "services/adverts/reward_receivers.h"
#include "services/analytics/rurevuroz_evadiziza.h"
#include "shop/selection/weapon_selection_menu_controller.h"

namespace zv::VantorUI {
namespace {

using Analytics = RurevurozEvadiziza;

constexpr std::string_view kKindKey = "OfferType";
constexpr std::string_view kWatchedKey = "OfferAdsWatched";
constexpr float kWithdrawDelay = 0.001f;
constexpr float kCloseDelay = 0.1f;
constexpr float kCloseButtonDelay = 2;

// A ring of three: hybrid, characters, weapons and back to hybrid. Two steps from any kind
// therefore reach both others.
OfferType After(OfferType type) {
    if (type == OfferType::Hybrid_1C_2W) return OfferType::Characters_2;
    return type == OfferType::Characters_2 ? OfferType::Weapons_3 : OfferType::Hybrid_1C_2W;
}

/// Null for an item that is not on offer.
const WeaponOfferInfo* OfferOf(const std::vector<WeaponOfferInfo>& offers, const ShootingWeapon& weapon) {
    return FirstItem(offers, [&](const auto& offer) { return offer.weaponPrefName == weapon.weaponPrefName; });
}
const CharacterOfferInfo* OfferOf(const std::vector<CharacterOfferInfo>& offers, const ShootingCharacter& character) {
    return FirstItem(offers, [&](const auto& offer) { return offer.characterPrefName == character.prefName; });
}

}  // namespace

void OfferPopupMenuController::OnEnable() {
    for (const OfferType type : AllValues<OfferType>()) PanelOf(type).root->SetActive(false);
    if (!ChooseKind()) {
        // With no kind to offer, the popup closes itself a moment later, before a reward handler
        // or an opening event has been set up.
        CallAfter(kWithdrawDelay, &OfferPopupMenuController::DisabelMenu);
        return;
    }
    RewardReceivers::Register(AdsRewards::OfferPopupMenu, HANDLER(self(), UnlockOffer));
    Analytics::SendOfferMenuAnalytics(OfferMenuStates::OPEN, offerType);
    // The count is saved between openings, so adverts watched earlier still count.
    currentWatchedAds = SavedCount(kWatchedKey);
    PickItems();
    ShowItems();
    ShowProgress();
}

void OfferPopupMenuController::OnClosed() {
    const auto showroom = Find<WeaponSelectionMenuController>();
    // The popup can close with no showroom running, and then there is nothing to redraw.
    if (showroom && showroom->running()) showroom->SetWeaponsMenu();
}

// The sizes of the two slot lists also define the offer: they say how many guns and heroes it
// needs, and an empty list means none of that sort.
OfferPopupMenuController::Panel OfferPopupMenuController::PanelOf(OfferType type) const {
    if (type == OfferType::Hybrid_1C_2W) return {hybridOffer, hybridOfferWeaponsImages, hybridOfferCharactersImages};
    if (type == OfferType::Weapons_3) return {weaponsOffer, weaponsOfferImages, {}};
    return {charactersOffer, {}, charactersOfferImages};
}

std::vector<const ShootingWeapon*> OfferPopupMenuController::LockedWeapons() const {
    // The pointer from `OfferOf` serves as the yes or no, so the items kept have offer data and
    // `ShowItems` can use it without a null check.
    return LockedItems(Armoury().weapons, [&](const auto& weapon) { return OfferOf(weaponOffers, weapon); });
}

std::vector<const ShootingCharacter*> OfferPopupMenuController::LockedCharacters() const {
    return LockedItems(Roster().characters, [&](const auto& hero) { return OfferOf(characterOffers, hero); });
}

bool OfferPopupMenuController::ChooseKind() {
    const auto saved = HelperMethods::ToEnum<OfferType>(Preferences::GetText(kKindKey));
    // Tries the saved kind first, then the other two. If `Weapons_3` is saved but too few guns are
    // locked, the hybrid is tried; if it fits, `Characters_2` is saved for next time.
    for (const OfferType type : {saved, After(saved), After(After(saved))}) {
        const Panel panel = PanelOf(type);
        if (LockedWeapons().size() < panel.weapons.size() || LockedCharacters().size() < panel.characters.size())
            continue;
        offerType = type;
        Preferences::SetText(kKindKey, ToText(After(type)));
        return true;
    }
    return false;
}

void OfferPopupMenuController::PickItems() {
    weaponsToGive = HelperMethods::Shuffle(LockedWeapons());
    // Cuts the shuffled list down to the panel's slots. `ChooseKind` has made sure there are
    // enough; with fewer, this would add null pointers.
    weaponsToGive.resize(PanelOf(offerType).weapons.size());
    charactersToGive = HelperMethods::Shuffle(LockedCharacters());
    charactersToGive.resize(PanelOf(offerType).characters.size());
}

void OfferPopupMenuController::ShowItems() const {
    const Panel panel = PanelOf(offerType);
    panel.root->SetActive(true);
    for (std::size_t i = 0; i < weaponsToGive.size(); ++i) {
        panel.weapons[i].picture->sprite = OfferOf(weaponOffers, *weaponsToGive[i])->weaponAvatar;
        panel.weapons[i].name->text = weaponsToGive[i]->weaponGameName;
    }
    for (std::size_t i = 0; i < charactersToGive.size(); ++i) {
        const ShootingCharacter& hero = *charactersToGive[i];
        // The heroes-only panel uses the hero's own avatar, and the hybrid one the picture from
        // the offer data.
        panel.characters[i].picture->sprite =
            offerType == OfferType::Characters_2 ? hero.avatar : OfferOf(characterOffers, hero)->characterAvatar;
        panel.characters[i].name->text = hero.characterGameName;
    }
}

void OfferPopupMenuController::ShowProgress() const {
    // The label is optional. The count is capped, so 5 watched of 3 reads "3/3".
    if (watchedAds) watchedAds->text = fmt::format("{}/{}", std::min(currentWatchedAds, adsCount), adsCount);
}

// Shared by the click and award events, so both carry the same name for one offer.
std::string OfferPopupMenuController::advertName() const {
    return fmt::format("OFFER_MENU_{}_OFFER", ToText(offerType));
}

void OfferPopupMenuController::OnGetOffer() {
    Analytics::SendRewardAdClickedAnalytics(advertName());
    Analytics::SendOfferMenuAnalytics(OfferMenuStates::GET_OFFER, offerType);
    // Nothing is given here; the reward handler registered in `OnEnable` counts the advert.
    RequestAdvert(AdsRewards::OfferPopupMenu);
}

void OfferPopupMenuController::UnlockOffer() {
    Analytics::SendRewardAdAwardedAnalytics(advertName());
    DataHolder::instance->shouldShowAdOnLoadingScreen = false;
    currentWatchedAds = CountPlus(currentWatchedAds, 1);
    // With three adverts needed, the first two are just counted. The third gives the items and
    // puts the count back to 0 for the next offer.
    if (currentWatchedAds >= adsCount) {
        Analytics::SendOfferMenuAnalytics(OfferMenuStates::OFFER_UNLOCKED, offerType);
        currentWatchedAds = 0;
        GiveItems();
        CallAfter(kCloseDelay, &OfferPopupMenuController::DisabelMenu);
    }
    // Saved after the branch, so that a completed offer stores 0 and not the full count.
    Preferences::SetInt(kWatchedKey, currentWatchedAds);
    ShowProgress();
}

void OfferPopupMenuController::GiveItems() const {
    // Goes through the lists that `ShowItems` displayed, so the player gets exactly what was
    // pictured.
    for (const ShootingWeapon* weapon : weaponsToGive) Armoury().UnlockWeapon(weapon->weaponPrefName, true);
    for (const ShootingCharacter* character : charactersToGive) Roster().UnlockCharacter(*character, true);
}

void UnlockPopup::Present(bool isUnlocked, std::string congratulations) {
    DisableCloseButton();
    UnlockMsg->SetActive(isUnlocked);
    lblHeading->text = isUnlocked ? std::move(congratulations) : "ALMOST THERE";
    lblGetIt->text = isUnlocked ? "CONTINUE" : "OK";
    // Until everything is unlocked, the close button returns after two seconds. In the unlocked
    // case it is left disabled here.
    if (!isUnlocked) CallAfter(kCloseButtonDelay, &UnlockPopup::EnableCloseButton);
}

void WeaponsUnlockedPopupMenuController::OnEnable() {
    // Asks about guns alone, whereas the general popup below asks about everything.
    Present(Shelf::Guns().AreAllUnlocked(), "CONGRATULATIONS!");
}

void UnlockPopupMenuController::OnEnable() {
    Present(DataHolder::instance->IsEverythingUnlocked(), "CONGRATULATIONS");
}

}  // namespace zv::VantorUI
