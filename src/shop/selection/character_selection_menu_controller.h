/*
 * Declares the hero menu as a set of button handlers, advert handlers and overrides for the
 * SelectionMenu base. The button handlers mostly request something, and the advert handlers carry
 * it out once the reward is paid.
 */
#pragma once

#include "engine/audio/audio.h"
#include "shop/previews/preview_enablers.h"
#include "shop/selection/selection_menu.h"

namespace zv::Characters {
struct ShootingCharacter;
}

namespace zv::VantorUI {

/// The hero showroom: a shop when it is opened from home, and otherwise a stop on the way to a level.
class CharacterSelectionMenuController : public Behaviour<CharacterSelectionMenuController, SelectionMenu> {
public:
    CharacterSelectionMenuController();

    Ref<CharacterEnabler> characterEnabler;
    Ref<Animator> menuAnimator;
    Sound characterUnlockSound;
    Ref<ui::Image> imgAccuracy;
    Ref<ui::Image> imgCriticalHit;
    Ref<ui::Image> imgHealth;
    Ref<ui::Image> imgSpeed;
    /// The card that presents a hero won at random, and what it shows.
    Ref<Object> randomHeroCard;
    Ref<ui::Image> imgRandomHero;
    Ref<ui::Text> lblRandomHero;

    void btnBackOnClick();
    void btnNextCharacterOnClick() { BrowseBy(1); }
    void btnPreviousCharacterOnClick() { BrowseBy(-1); }
    // The button's place among its siblings serves as the hero's place on the shelf, so the row
    // must keep the order that ItemRow::SetToDefault gives it.
    void OnCharacterButtonClick(Ref<Object> sourceObj) { Browse(sourceObj->siblingIndex()); }
    void btnNextOnClick();
    void btnGetFreeCoinsOrTryThisCharacterOnClick();
    void btnUnlockAllCharactersOnClick() {
        RequestReportedAdvert(AdsRewards::UnlockAllCharactersCharacterSelectionMenu);
    }
    void DisableUnlockAllCharactersButtonAnimator() { DisableUnlockAllAnimator(); }

    // What the adverts pay.
    void Add1000Coins() { AddFreeCoins(); }
    void TryThisCharacter();
    void UnlockRandomCharacter();
    // Reached both from the advert handler and from the Unlock override, so each way of paying
    // gets the same animation and sound.
    void UnlockCharacter(UnlockState state);
    void UnlockAllCharacters();

private:
    void OnCreate() override;
    void OnEnable() override { Open(); }
    void OnBackKey() override { btnBackOnClick(); }

    // Returns a reference to the scene manager's field, so assigning to it changes what other
    // menus see.
    MenuState& caller() const override;
    void ShowItem() override;
    void SaveChoice() const override;
    void SetRewardedAdButtonText(bool isLocked) override;
    void Unlock(UnlockState paidWith) override { UnlockCharacter(paidWith); }

    // The hero being browsed, which may be locked and need not be the player's saved choice.
    const Characters::ShootingCharacter& shown() const;
    void DisplayCharacterInfo(const Characters::ShootingCharacter& character);
    void SetCharacterModel(const Characters::ShootingCharacter& character);
    void ChangeButtonsActiveState(bool setActive) const;
    void StartMission(bool setCurrrentCharacter);
};

}  // namespace zv::VantorUI
