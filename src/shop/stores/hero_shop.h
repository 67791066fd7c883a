/*
 * Declares the card and the controller of a two-tab shop for guns and heroes. The controller makes
 * cards from a template, binds a tap handler to each and redraws them as ownership changes. In its
 * private methods `isWeapons` picks the tab and its shelf, and `index` is a place on that shelf,
 * not in the shared card list.
 */
#pragma once

#include <vector>

#include "engine/audio/audio.h"
#include "menus/common/screen_controller.h"
#include "shop/catalogues.h"
#include "shop/previews/preview_enablers.h"

namespace zv::ui {
class Image;
class Scrollbar;
class Text;
}  // namespace zv::ui

namespace zv::VantorUI {

/// One item in the hero shop.
class WeaponHeroCard : public Behaviour<WeaponHeroCard> {
public:
    // The caption under an item: `name` for an owned one, `price` for one the coins cover,
    // `rewarded_AD` for one they do not.
    enum class InfoType { price, name, rewarded_AD };

    Ref<ui::Text> priceText;
    Ref<ui::Text> nameText;
    // One of these three shows.
    Ref<Object> priceInfo;
    Ref<Object> nameInfo;
    Ref<Object> rewardedADInfo;
    Ref<ui::Image> characterIconImage;
    Ref<ui::Image> weaponIconImage;
    Ref<ui::Image> buttonImage;
    // Tells the tabs apart in the shared list; `ShowCards` hides cards whose flag does not match
    // the open tab.
    bool isWeaponCard = false;
    // Must be set before the card can be tapped, since the listener calls it unchecked.
    Handler<> onClickMe;

    void SetUp(const Shelf::Item& item, bool isWeapon);
    void SetUpInfo(InfoType info);
    void SetupButtonSprite(ui::Sprite sprite);
    void Listener_CardButton() { onClickMe(); }
};

/// Both catalogues as cards on two tabs. A tap selects what the player owns, and buys anything else.
class WeaponHeroShopController : public Behaviour<WeaponHeroShopController, MenuController> {
public:
    WeaponHeroShopController() : Behaviour(MenuState::UI_WeaponHeroShop) {}

    /// Switched off.
    Ref<Object> templateCard;
    Ref<Object> cardsContainer;
    ui::Sprite selectedSprite;
    ui::Sprite unlockedSprite;
    ui::Sprite lockedSprite;
    Ref<ui::Scrollbar> scrollbar;

    // At most one of these two shows, according to the open tab.
    Ref<Object> buttonUnlockAllWeapon;
    Ref<Object> buttonUnlockAllCharacters;
    Ref<ui::Text> adUnlockingTextForAllWeaponUnlock;
    Ref<ui::Text> adUnlockingTextForAllCharactersUnlock;

    Ref<WeaponMeshEnabler> weaponMeshesMapping;
    Ref<CharacterEnabler> characterMeshesMapping;
    Ref<ui::Text> lblPreviewName;
    /// The pedestal.
    Ref<Object> characterBase;
    /// Holds the previews.
    Ref<Object> _3DObjects;
    Sound unlockSound;

    /// The cards of a tab are made when it is first opened.
    std::vector<Ref<WeaponHeroCard>> weaponHeroCards;
    // These two stay true once set, unlike the pair below, which follows the tabs as they open and
    // close.
    bool hasCreatedAllWeaponCards = false;
    bool hasCreatedAllCharacterCards = false;
    bool hasOpenedWeapon = false;
    bool hasOpenedHero = false;

    // Also called with false when the tab closes, which must be passed on for the next opening to
    // redraw it.
    void Listener_OpenHeroMenuButton(bool open) { OnTabChanged(false, open); }
    void Listener_OpenWeaponMenuButton(bool open) { OnTabChanged(true, open); }
    void Listener_UnlockAllGunsButton() { RequestReportedAdvert(Shelf::Guns().adverts().unlockAll); }
    void Listener_UnlockAllCharactersButton() { RequestReportedAdvert(Shelf::Heroes().adverts().unlockAll); }
    void Listener_BackButton() { SetMenuToDisplay(MenuState::UI_Home); }

    void UnlockAllWeapons();
    // Drops the result, as no popup follows the last advert for heroes.
    void UnlockAllCharacters() { CountUnlockAllAdvert(false); }

private:
    void OnCreate() override;
    void OnStart() override { Listener_OpenHeroMenuButton(true); }
    void OnBackKey() override { Listener_BackButton(); }

    void OnTabChanged(bool isWeapons, bool open);
    void CreateCards(bool isWeapons);
    void ShowCards(bool isWeapons);
    void ShowCard(WeaponHeroCard& card, const Shelf::Item& item, bool isSelected) const;
    void SetWatchedAdsText(bool isWeapons) const;
    void Preview(bool isWeapons, int index) const;
    void PreviewWeapon(const ShootingWeapon& weapon) const;
    void PreviewCharacter(const ShootingCharacter& character) const;
    void UpdateScroller(int count, int selected);

    void OnCardClicked(bool isWeapons, int index);
    void BuyWithCoins(bool isWeapons, int index);
    void RequestItemAdvert(bool isWeapons, int index);
    void UnlockByAdvert(bool isWeapons, int index);
    void Unlock(bool isWeapons, int index);
    void UnSubRewardedEvents();
    bool CountUnlockAllAdvert(bool isWeapons);
    void ShowPreviews(bool shown) { _3DObjects->SetActive(shown); }

    // The latest scroll, kept so that a new one can stop it.
    SequenceId scrolling_{};
};

}  // namespace zv::VantorUI
