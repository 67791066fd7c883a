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
    bool isWeaponCard = false;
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

    /// What each tab has of its own.
    struct Tab {
        Ref<Object> unlockAllButton;
        Ref<ui::Text> unlockAllProgress;
        /// Made when the tab is first opened.
        std::vector<Ref<WeaponHeroCard>> cards;
        bool isOpen = false;
    };

    Tab heroTab;
    Tab weaponTab;
    /// Switched off.
    Ref<Object> templateCard;
    Ref<Object> cardsContainer;
    ui::Sprite selectedSprite;
    ui::Sprite unlockedSprite;
    ui::Sprite lockedSprite;
    Ref<ui::Scrollbar> scrollbar;

    Ref<WeaponMeshEnabler> weaponPreviews;
    Ref<CharacterEnabler> characterPreviews;
    Ref<ui::Text> lblPreviewName;
    /// The pedestal.
    Ref<Object> characterBase;
    /// Holds the previews.
    Ref<Object> objects3D;
    Sound unlockSound;

    void Listener_OpenHeroMenuButton(bool open) { OnTabChanged(false, open); }
    void Listener_OpenWeaponMenuButton(bool open) { OnTabChanged(true, open); }
    void Listener_UnlockAllGunsButton() { RequestReportedAdvert(Shelf::Guns().adverts().unlockAll); }
    void Listener_UnlockAllCharactersButton() { RequestReportedAdvert(Shelf::Heroes().adverts().unlockAll); }
    void Listener_BackButton() { SetMenuToDisplay(MenuState::UI_Home); }

    void UnlockAllWeapons();
    void UnlockAllCharacters() { CountUnlockAllAdvert(false); }

private:
    void OnCreate() override;
    void OnStart() override { Listener_OpenHeroMenuButton(true); }
    void OnBackKey() override { Listener_BackButton(); }

    Tab& TabOf(bool isWeapons) { return isWeapons ? weaponTab : heroTab; }
    void OnTabChanged(bool isWeapons, bool open);
    void CreateCards(bool isWeapons);
    void ShowCards(bool isWeapons);
    void ShowCard(WeaponHeroCard& card, const Shelf::Item& item, bool isSelected) const;
    void Preview(bool isWeapons, int index) const;
    void UpdateScroller(int count, int selected);

    void OnCardClicked(bool isWeapons, int index);
    void BuyWithCoins(bool isWeapons, int index);
    void RequestItemAdvert(bool isWeapons, int index);
    void UnlockByAdvert(bool isWeapons, int index);
    void Unlock(bool isWeapons, int index);
    void UnSubRewardedEvents();
    bool CountUnlockAllAdvert(bool isWeapons);
    void ShowPreviews(bool shown) { objects3D->SetActive(shown); }

    SequenceId scrolling_{};
};

}  // namespace zv::VantorUI
