#pragma once

#include "shop/previews/preview_enablers.h"
#include "shop/selection/selection_menu.h"

namespace zv::VantorUI {

/// The gun showroom: a shop when it is opened from home, and otherwise the last stop before a level.
class WeaponSelectionMenuController : public Behaviour<WeaponSelectionMenuController, SelectionMenu> {
public:
    WeaponSelectionMenuController();

    Ref<WeaponMeshEnabler> weaponMeshEnabler;
    Ref<Object> weaponLight;
    Ref<ui::Text> lblPower;
    Ref<ui::Text> lblButtonPlayOrGetWeapon;
    Ref<ui::Image> imgAccuracy;
    Ref<ui::Image> imgFireRate;
    Ref<ui::Image> imgZooming;
    Ref<ui::Image> imgDamage;
    Ref<Object> nextBtn;
    Ref<Object> prevBtn;

    void btnBackOnClick() { GoBack(MenuState::UI_CharacterSelection); }
    void btnNextWeaponOnClick() { BrowseBy(1); }
    void btnPreviousWeaponOnClick() { BrowseBy(-1); }
    void OnWeaponButtonClick(Ref<Object> sourceObj) { Browse(sourceObj->siblingIndex()); }
    void btnPlayOrGetOnClick();
    void btnGetFreeCoinsOrTryThisGunOnClick();
    void btnUnlockAllGunsOnClick() { RequestReportedAdvert(AdsRewards::UnlockAllWeaponsWeaponSelectionMenu); }
    void DisableUnlockAllWeaponsButtonAnimator() { DisableUnlockAllAnimator(); }

    // What the adverts pay.
    void Add1000Coins();
    void TryThisGun();
    void UnlockWeapon(UnlockState state);
    void UnlockAllWeapons();

    /// Shows the saved choice again, which an offer may have changed.
    void SetWeaponsMenu() { ShowSavedChoice(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnBackKey() override { btnBackOnClick(); }

    MenuState& caller() const override;
    void ShowItem() override;
    void SaveChoice() const override;
    void SetRewardedAdButtonText(bool isLocked) override;
    void Unlock(UnlockState paidWith) override { UnlockWeapon(paidWith); }

    const Weapons::ShootingWeapon& shown() const;
    void DisplayWeaponInfo(const Weapons::ShootingWeapon& weapon);
    void SetWeaponModelAndTexture(const Weapons::ShootingWeapon& weapon);
    void SetAllWeaponsUnlocked();
    Sequence RestBrowseButtons();
    void CheckFirstTimeFlowAgain();
    void ShowOfferOnce();
    void StartMission();
};

/// Presents the gun that has just been unlocked, and leads back to the showroom.
class WeaponUnlockedPopupMenuController : public Behaviour<WeaponUnlockedPopupMenuController, MenuController> {
public:
    WeaponUnlockedPopupMenuController() : Behaviour(MenuState::UI_WeaponUnlocked) {}

    Ref<WeaponMeshEnabler> weaponMeshEnabler;
    Ref<ui::Text> lblWeaponName;

    void btnTouchOnClick() { SetMenuToDisplay(MenuState::UI_WeaponSelection); }

private:
    void OnEnable() override;
    void OnBackKey() override { btnTouchOnClick(); }
};

}  // namespace zv::VantorUI
