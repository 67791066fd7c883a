#pragma once

#include <span>
#include <vector>

#include "menus/common/screen_controller.h"
#include "shop/catalogues.h"

namespace zv::ui {
class Image;
class Text;
}  // namespace zv::ui

namespace zv::VantorUI {

struct WeaponOfferInfo {
    WeaponPrefName weaponPrefName{};
    ui::Sprite weaponAvatar;
};

struct CharacterOfferInfo {
    CharacterPrefName characterPrefName{};
    ui::Sprite characterAvatar;
};

/// A bundle of locked items for a few adverts. The kind of bundle changes with each showing; the count carries over.
class OfferPopupMenuController : public Behaviour<OfferPopupMenuController, PopupController> {
public:
    OfferPopupMenuController() : Behaviour(PopupStates::Offer) {}

    struct Slot {
        Ref<ui::Image> picture;
        Ref<ui::Text> name;
    };

    // The items that may be offered at all.
    std::vector<WeaponOfferInfo> weaponOffers;
    std::vector<CharacterOfferInfo> characterOffers;
    // A panel for each kind of bundle, which holds as many items as it has slots.
    Ref<Object> hybridOffer;
    Ref<Object> weaponsOffer;
    Ref<Object> charactersOffer;
    std::vector<Slot> hybridOfferWeaponsImages;
    std::vector<Slot> hybridOfferCharactersImages;
    std::vector<Slot> weaponsOfferImages;
    std::vector<Slot> charactersOfferImages;
    int adsCount = 1;
    Ref<ui::Text> watchedAds;

    OfferType offerType{};
    std::vector<const ShootingWeapon*> weaponsToGive;
    std::vector<const ShootingCharacter*> charactersToGive;
    int currentWatchedAds = 0;

    void OnGetOffer();
    /// Counts one advert.
    void UnlockOffer();
    void CloseMenu() { DisabelMenu(); }
    void DisabelMenu() { Close(); }

private:
    struct Panel {
        Ref<Object> root;
        std::span<const Slot> weapons;
        std::span<const Slot> characters;
    };

    void OnEnable() override;
    void OnClosed() override;
    /// Only its close button dismisses it.
    void OnBackKey() override {}

    Panel PanelOf(OfferType type) const;
    std::vector<const ShootingWeapon*> LockedWeapons() const;
    std::vector<const ShootingCharacter*> LockedCharacters() const;
    bool ChooseKind();
    void PickItems();
    void ShowItems() const;
    void ShowProgress() const;
    void GiveItems() const;
    std::string advertName() const;
};

/// Congratulates the player on a bundle unlock.
class UnlockPopup : public PopupController {
public:
    using PopupController::PopupController;

    Ref<ui::Text> lblHeading;
    Ref<Object> UnlockMsg;
    Ref<ui::Text> lblGetIt;
    Ref<Object> ButtonClose;

    void btnGetItOnClick() { Disable(); }
    void btnCloseOnClick() { Disable(); }
    void EnableCloseButton() { ButtonClose->SetActive(true); }
    void DisableCloseButton() { ButtonClose->SetActive(false); }
    void Disable() { Close(); }

protected:
    void Present(bool isUnlocked, std::string congratulations);
};

class WeaponsUnlockedPopupMenuController : public Behaviour<WeaponsUnlockedPopupMenuController, UnlockPopup> {
public:
    WeaponsUnlockedPopupMenuController() : Behaviour(PopupStates::UnlockAllWeapons) {}

private:
    void OnEnable() override;
};

class UnlockPopupMenuController : public Behaviour<UnlockPopupMenuController, UnlockPopup> {
public:
    UnlockPopupMenuController() : Behaviour(PopupStates::UnlockEverything) {}

private:
    void OnEnable() override;
};

}  // namespace zv::VantorUI
