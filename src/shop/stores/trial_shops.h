#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "menus/common/screen_controller.h"

namespace zv::ui {
class Scrollbar;
class Text;
}  // namespace zv::ui

namespace zv::Vantor {
class RespawanSplash;
}

namespace zv::VantorUI {

class Shelf;

/// A shelf as cards in the middle of a level. A tap selects what the player owns, and borrows anything else for an
/// advert. Whoever opens the shop listens to `OnCloseActions` and removes it.
class TrailShop : public PopupController {
public:
    TrailShop(PopupStates state, const Shelf& shelf) : PopupController(state), shelf_(&shelf) {}

    /// Switched off. It has a background and a button; child 0 is the picture, and child 1 holds the name and the lock.
    Ref<Object> cardTemplate;
    Ref<Object> cardContainer;
    Ref<ui::Scrollbar> scrollbar;
    ui::Sprite selectedCardSprite;
    Event<> OnCloseActions;
    std::vector<Ref<Object>> cards;

    void OnCardSelected(int index);
    /// Starts the loan.
    void SetTrail();
    void UnSubRewardAd();
    void NoThanksClickListner();
    void BackButtonClickListner();
    virtual void CloseMe() { OnCloseActions(); }

    /// Never draws the last place.
    static void ShuffleChildren(Ref<Object> parent);

protected:
    /// One a frame, so that the level does not stutter.
    Sequence BuildCards();

private:
    void OnBackKey() override { BackButtonClickListner(); }
    void AddCard(int index);

    const Shelf* shelf_;
};

class WeaponTrailShopController : public Behaviour<WeaponTrailShopController, TrailShop> {
public:
    WeaponTrailShopController();

    /// Also puts the chosen gun into the player's hands.
    void CloseMe() override;

private:
    void OnStart() override { StartSequence(BuildCards()); }
};

/// Its choice takes effect when the player next spawns.
class CharacterTrailShopController : public Behaviour<CharacterTrailShopController, TrailShop> {
public:
    CharacterTrailShopController();

    Ref<ui::Text> titleText;

    Sequence SetupScreen();
};

/// Switched on at each death in a team match: opens the two trial shops by turns, and revives the player afterwards.
class TrailShopOpener : public Behaviour<TrailShopOpener> {
public:
    bool hasCreatedPopup = false;
    bool hasOpenedWeaponTrail = false;

private:
    void OnEnable() override;
    void CreatePopUp();
    void OnShopClosed(PopupStates shop);
};

/// On the respawn splash: switches the opener on when the count has ended.
class TrailShopCue : public Behaviour<TrailShopCue> {
public:
    Ref<Vantor::RespawanSplash> respawn;
    Ref<Object> opener;

private:
    void OnUpdate() override;
};

/// The HUD's button that pauses the level for the weapon trial shop.
class TrailWeaponShopButton : public Behaviour<TrailWeaponShopButton> {
public:
    void OnTrialWeaponShopClicked();

private:
    void OnShopClosed();
};

}  // namespace zv::VantorUI
