/*
 * Puts guns and heroes behind one `Shelf` interface, so that shop code can list, select, unlock
 * and lend items by index without knowing their kind. The shelves hold no state: items live in the
 * inventories and the trial state in `DataHolder`, which has to exist before a shelf is used. The
 * shared steps at the end, such as counting adverts towards unlocking everything, call back into
 * the overrides of each shelf.
 */
#include "shop/catalogues.h"

#include "engine/render/material.h"
#include "foundation/data_holder.h"
#include "foundation/settings/game_constants.h"
#include "services/analytics/rurevuroz_evadiziza.h"

namespace zv::VantorUI {
namespace {

namespace CharacterConstant = Characters::CharacterConstant;
namespace WeaponsConstants = Weapons::WeaponsConstants;
using Analytics = RurevurozEvadiziza;

class GunShelf : public Shelf {
    static const ShootingWeapon& Gun(int index) { return Armoury().weapons.at(index); }

    int count() const override { return DataHolder::instance->WeaponsCount(); }
    // The lock state is copied at the time of the call, so an `Item` obtained before an unlock
    // still says locked.
    Item at(int index) const override {
        const ShootingWeapon& gun = Gun(index);
        return {gun.weaponGameName, gun.avatar, gun.price, gun.IsLocked()};
    }
    Adverts adverts() const override {
        return {AdsRewards::UnlockWeaponWeaponSelectionMenu, AdsRewards::UnlockAllWeaponsWeaponSelectionMenu,
                AdsRewards::Coins1000WeaponMenu, AdsRewards::TrialWeaponTrialShop};
    }

    // Turns the selected gun's address into its index by its distance from the first: the address
    // of `Gun(3)` gives 3. The selected gun has to be an element of this same list, not a copy.
    int selected() const override { return static_cast<int>(Armoury().GetSelectedWeapon() - &Gun(0)); }
    void Select(int index) const override {
        Armoury().UpdateSelectedWeapon(Gun(index));
        // The gun's material does not follow the selection by itself, so its texture is set along
        // with it.
        ApplyWeaponTexture(Gun(index));
    }
    void Unlock(int index) const override { Armoury().UnlockWeapon(Gun(index).weaponPrefName, true); }
    bool AreAllUnlocked() const override { return WeaponsConstants::IsAllWeaponsUnlocked(Armoury()); }

    // Passes the address of the entry in the armoury's list, so the trial refers to the same gun
    // that the shop shows.
    void SetTrialItem(int index) const override { DataHolder::instance->currentTrailWeapon = &Gun(index); }
    void SetLoanInProgress(bool inProgress) const override {
        DataHolder::instance->SetIsTrailWeaponInProgress(inProgress);
    }

    const AdvertGoal& goal() const override { return kAllWeaponsGoal; }
    void UnlockAllByAdverts() const override {
        // Reports the unlock as paid for by video adverts, since this is reached through the
        // advert goal and not through a purchase.
        Analytics::SendCompleteUnlockedAnalytics(UnlockState::VIDEO_AD,
                                                 "UNLOCK_ALL_WEAPONS_FROM_WEAPON_SELECTION_MENU");
        WeaponsConstants::UnlockAllWeapons(Armoury());
    }

    void ReportUnlockClicked(UnlockState paidWith) const override {
        Analytics::SendWeaponUnlockButtonClickedAnalytics(paidWith);
    }
    void ReportUnlocked(UnlockState paidWith) const override { Analytics::SendWeaponUnlockedAnalytics(paidWith); }
};

// The same shelf for characters. Selecting a hero needs no texture step, and unlocking takes the
// hero itself where the guns go by `weaponPrefName`.
class HeroShelf : public Shelf {
    static const ShootingCharacter& Hero(int index) { return Roster().characters.at(index); }

    int count() const override { return DataHolder::instance->CharactersCount(); }
    Item at(int index) const override {
        const ShootingCharacter& hero = Hero(index);
        return {hero.characterGameName, hero.avatar, hero.price, hero.IsLocked()};
    }
    Adverts adverts() const override {
        return {AdsRewards::UnlockCharacterCharacterSelectionMenu,
                AdsRewards::UnlockAllCharactersCharacterSelectionMenu, AdsRewards::Coins1000CharacterMenu,
                AdsRewards::TrialCharacterTrailShop};
    }

    // The same address arithmetic as for guns, so the selected hero has to be an element of
    // `characters`.
    int selected() const override { return static_cast<int>(Roster().GetSelectedCharacter() - &Hero(0)); }
    void Select(int index) const override { Roster().UpdateSelectedCharacter(Hero(index)); }
    void Unlock(int index) const override { Roster().UnlockCharacter(Hero(index), true); }
    bool AreAllUnlocked() const override { return CharacterConstant::IsAllCharactersUnlocked(Roster()); }

    void SetTrialItem(int index) const override { DataHolder::instance->currentTrailCharacter = &Hero(index); }
    void SetLoanInProgress(bool inProgress) const override {
        DataHolder::instance->isTrailCharacterInProgress = inProgress;
    }

    const AdvertGoal& goal() const override { return kAllCharactersGoal; }
    void UnlockAllByAdverts() const override {
        Analytics::SendCompleteUnlockedAnalytics(UnlockState::VIDEO_AD,
                                                 "UNLOCK_ALL_CHARACTERS_FROM_CHARACTER_SELECTION_MENU");
        CharacterConstant::UnlockAllCharacters(Roster());
    }

    void ReportUnlockClicked(UnlockState paidWith) const override {
        Analytics::SendCharacterUnlockButtonClickedAnalytics(paidWith);
    }
    void ReportUnlocked(UnlockState paidWith) const override { Analytics::SendCharacterUnlockedAnalytics(paidWith); }
};

}  // namespace

// Dereferences the holder and its inventory without a test, so both have to be set before the
// first call. Nothing is cached, so a replaced inventory is picked up by the next call.
const Weapons::ShootingWeaponInventory& Armoury() {
    return *DataHolder::instance->weaponInventory;
}
const Characters::ShootingCharacterInventory& Roster() {
    return *DataHolder::instance->characterInventory;
}

bool Shelf::Item::IsAffordable() const {
    // A price equal to the coins counts as affordable: 500 coins are enough for 500.
    return GameConstants::GetTotalCoins() >= price;
}

const Shelf& Shelf::Guns() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. One object serves everybody, because the shelf has no fields.
    static const GunShelf kShelf;
    return kShelf;
}

const Shelf& Shelf::Heroes() {
    static const HeroShelf kShelf;
    return kShelf;
}

void Shelf::StartLoan() const {
    SetLoanInProgress(true);
    // Notes the level count at which the loan began, in one field that both shelves share; a loan
    // from either overwrites it.
    DataHolder::instance->tiralBoughtForMultiplayerNo = DataHolder::instance->levelPlayedNo;
}

bool Shelf::OffersUnlockAll() const {
    // Once everything is unlocked the offer is gone, whatever the advert setting says.
    return !AreAllUnlocked() && DataHolder::ShouldShowAdsButtons();
}

bool Shelf::CountUnlockAllAdvert() const {
    // Each call reports a reward, including those that do not yet reach the goal.
    Analytics::SendRewardAdAwardedAnalytics(ToText(adverts().unlockAll));
    // Counted before the test, so the advert that completes the goal unlocks everything in the
    // same call. If the goal were three adverts, the first two calls would return false and the
    // third true.
    goal().Increment();
    if (!goal().IsReached()) return false;
    UnlockAllByAdverts();
    return true;
}

void ApplyWeaponTexture(const ShootingWeapon& weapon) {
    // The texture is set on the material, not on the gun, so whatever draws with that material
    // changes too. A material named "NoWeapon" keeps its own texture.
    if (weapon.weaponMaterial->name != "NoWeapon") weapon.weaponMaterial->texture = weapon.weaponTexture;
}

}  // namespace zv::VantorUI
